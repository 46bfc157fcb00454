// The building blocks of the benchmarks' seeded networks: a chain of named
// nodes placed by the caller, and a line added with both its cells.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/model.h"

// Appends n new nodes named prefix + i (i from 0) to g's empty chain, calling
// place(i, node) on each in chain order, and sets g's size and fullsize.
template <class Place>
std::vector<node*> chain_nodes(graph* g, int n, const std::string& prefix, Place place) {
    std::vector<node*> nodes;
    nodes.reserve(static_cast<std::size_t>(n));
    node** tail = &g->nodes;
    for (int i = 0; i < n; ++i) {
        node* v = newnode();
        v->name = prefix + std::to_string(i);
        place(i, *v);
        *tail = v;
        tail = &v->next;
        nodes.push_back(v);
    }
    g->size = g->fullsize = static_cast<std::int16_t>(n);
    return nodes;
}

// Adds the line a -> b (a's child cell and b's parent cell, both first in
// their lists) unless it is a loop or a -> b is there already; true when added.
inline bool link_nodes(node* a, node* b) {
    if (a == b || member(b, a->children)) return false;
    a->children = cons(b, a->children);
    b->parents = cons(a, b->parents);
    return true;
}

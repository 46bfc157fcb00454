// Shared by the layout tests: networks made current (built from a description
// or at random), checked when the test ends.
#pragma once

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "model/model.h"
#include "shell/shell.h"
#include "support/netbuild.h"
#include "ui/screen.h"

// Makes g current, the start-up graph released; the next test's reset releases g.
inline graph* make_current(graph* g) {
    current_graph->changed = 0;
    destroy_graph(current_graph);
    current_graph = g;
    return g;
}

inline graph* current(std::string_view description) {
    return make_current(build_net(description));
}

// What a random network has.
struct random_recipe {
    int nodes = 12;
    int lines = 20;
    bool loops = false;  // lines from a node to itself may occur
    int hidden = 0;      // this many nodes hidden
    int types = 3;       // values of field 0
};

// n nodes at random places inside the drawing area, random lines (no line twice).
inline graph* random_current(unsigned seed, const random_recipe& s) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> x(15, 615), y(15, 435), pick(0, s.nodes - 1), type(0, s.types - 1);
    std::string d;
    for (int i = 0; i < s.nodes; ++i)
        d += "n" + std::to_string(i) + " n" + std::to_string(i) + "@" + std::to_string(x(rng)) + "," +
             std::to_string(y(rng)) + " ";
    graph* g = build_net(d);
    std::vector<node*> nodes;
    for (node* v = g->nodes; v; v = v->next) nodes.push_back(v);
    for (int k = 0; k < s.lines; ++k) {
        node* a = nodes[pick(rng)];
        node* b = nodes[pick(rng)];
        if ((a == b && !s.loops) || member(b, a->children)) continue;
        a->children = cons(b, a->children);
        b->parents = cons(a, b->parents);
    }
    for (node* v : nodes) v->type[0] = static_cast<std::int16_t>(type(rng));
    for (int k = 0; k < s.hidden; ++k) takeout(g, nodes[pick(rng)]);
    g->changed = 0;
    return make_current(g);
}

// Fixture: the current network is checked when the test ends.
class layout_test : public testing::Test {
  protected:
    void SetUp() override { set_graph_viewport(); }
    void TearDown() override { EXPECT_TRUE(check_graph(*current_graph)); }
};

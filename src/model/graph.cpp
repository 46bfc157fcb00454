// The network primitives: making an empty network, releasing one (after the
// save question), the deep copy used by the morph, and the save order that
// the readers build.  Every new and delete of graph records is here.
#include "model/model.h"

#include <new>
#include <string_view>
#include <unordered_map>

graph* newgraph() {
    static std::uint32_t graphs_made = 0;  // the serials given so far
    // Out of memory here is fatal like the other model allocations.
    graph* g = new (std::nothrow) graph{};
    if (!g) fatal_alloc("Couldn't allocate space for graph.");
    g->serial = ++graphs_made;
    for (auto& field : g->colours)
        for (int v = 0; v < max_values; ++v) field[v] = static_cast<std::int16_t>(node_colours[v]);
    return g;
}

void destroy_graph(graph* g) {
    if (!g) return;
    if (g->changed && save_question) save_question(g);
    while (g->nodes) {
        node* dead = g->nodes;
        g->nodes = dead->next;
        destroy_node(dead);
    }
    destroy_nl(g->saveorder);
    delete g;  // field names, value names and the name go with it
}

namespace {
// Copies an optional text; out of memory ends the program with message.
void copy_text(std::optional<std::string>& to, const std::optional<std::string>& from, const char* message) {
    try {
        to = from;
    } catch (const std::bad_alloc&) {
        fatal_alloc(message);
    }
}

// Copies every cell of list in order, each redirected to the node of the same
// name in the copy (the first namesake), and returns the new list.
nodelist* copy_lines(const nodelist* list, const node_index& names) {
    nodelist* head = nullptr;
    nodelist** tail = &head;
    for (; list; list = list->next) {
        nodelist* cell = copy_nl_elt(list);
        cell->node = names.find(list->node->name);
        *tail = cell;
        tail = &cell->next;
    }
    return head;
}
}  // namespace

node_index::node_index(const graph* g) : g_(g) {
    try {
        for (node* n = g->nodes; n; n = n->next) first_.emplace(n->name, n);  // keeps the first namesake
    } catch (const std::bad_alloc&) {
        first_.clear();  // no room for the index: walk the chain instead
        walk_ = true;
    }
}

node* node_index::find(std::string_view name) const {
    if (walk_) return findnode(name, g_);
    auto it = first_.find(name);
    return it == first_.end() ? nullptr : it->second;
}

graph* copy_graph(const graph* g) {
    graph* copy = newgraph();
    for (int f = 0; f < max_fields; ++f) {
        copy_text(copy->fieldnames[f], g->fieldnames[f], "Couldn't allocate space for field name.");
        for (int v = 0; v < max_values; ++v)
            copy_text(copy->types[f][v], g->types[f][v], "Couldn't allocate space for a type name.");
    }
    copy->colours = g->colours;
    copy->shapes = g->shapes;

    node** tail = &copy->nodes;
    for (const node* n = g->nodes; n; n = n->next) {
        *tail = copy_node(n);
        tail = &(*tail)->next;
    }
    const node_index names(copy);
    node* c = copy->nodes;
    for (const node* n = g->nodes; n; n = n->next, c = c->next) {
        c->children = copy_lines(n->children, names);
        c->parents = copy_lines(n->parents, names);
    }

    copy_text(copy->name, g->name, "Not enough space to copy the graph name.");
    copy->size = g->size;
    copy->fullsize = g->fullsize;
    copy->colchanged = g->colchanged;
    copy->maxx = g->maxx;
    copy->maxy = g->maxy;
    copy->minx = g->minx;
    copy->miny = g->miny;
    copy->curfield = g->curfield;
    copy->numfields = g->numfields;
    return copy;
}

void build_saveorder(graph* g) {
    destroy_nl(g->saveorder);
    g->saveorder = nullptr;
    nodelist** tail = &g->saveorder;
    for (node* n = g->nodes; n; n = n->next) {
        *tail = cons(n, nullptr);
        tail = &(*tail)->next;
    }
}

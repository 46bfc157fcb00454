// The Modify menu's commands on nodes and lines: add and delete a node, add,
// remove and re-weigh a line, reverse every line, make every line mutual.
// Each changes current_graph's chain, save order, line cells and counts, sets
// `changed` and `components_old` as it goes and redraws.
#include "edit/edit.h"

#include <new>
#include <optional>
#include <string>

#include "draw/draw.h"
#include "edit/edit_internal.h"
#include "interact/interact.h"
#include "model/model.h"
#include "platform/platform.h"
#include "ui/dialog.h"
#include "ui/mouse.h"
#include "ui/screen.h"
#include "ui/status.h"

namespace {

constexpr std::size_t node_name_limit = 99;  // characters of a new node's name

// The cell of from's children for to, or null.
nodelist* child_cell(const node* from, const node* to) {
    for (nodelist* c = from->children; c; c = c->next)
        if (c->node == to) return c;
    return nullptr;
}

// The cell of to's parents for from, or null.
nodelist* parent_cell(const node* to, const node* from) {
    for (nodelist* c = to->parents; c; c = c->next)
        if (c->node == from) return c;
    return nullptr;
}

// Unlinks and releases every cell of *head that refers to n.
void remove_all_cells(nodelist** head, const node* n) {
    while (remove_cell(head, n)) {
    }
}

// Picks the two ends of a line, told what the line is for ("new line", "line to change" ...).
bool pick_line(const std::string& line, node** from, node** to) {
    *from = pick_node("Click on starting node for " + line + " (or hit a key to cancel)");
    if (!*from) return false;
    *to = pick_node("Click on ending node for " + line + " (or hit a key to cancel)");
    return *to != nullptr;
}

// Asks for a new node's name until one is given; none after Escape.
std::optional<std::string> ask_node_name() {
    std::optional<std::string> answer = bargets("Node name:", node_name_limit);
    while (answer && answer->empty())
        answer = bargets("Node name (cannot be a blank string):", node_name_limit);
    return answer;
}

}  // namespace

void add_node() {
    graph* g = current_graph;
    node* n = newnode();
    const std::optional<std::string> name = ask_node_name();
    if (!name) {
        destroy_node(n);
        return;
    }
    try {
        n->name = *name;
    } catch (const std::bad_alloc&) {
        destroy_node(n);
        info_box("Not enough space for node name.");
        return;
    }
    n->next = g->nodes;
    g->nodes = n;
    g->saveorder = cons(n, g->saveorder);
    ++g->size;
    ++g->fullsize;
    g->changed = 1;
    components_old = 1;

    const mstat_t* at = mouse ? mouse->getposition() : nullptr;
    if (!at) {
        // Without a pointer to follow, the node stands at the drawing area's centre.
        set_graph_viewport();
        n->x = curmaxx / 2;
        n->y = curmaxy / 2;
        display_graph(g);
        return;
    }
    n->x = m_to_g_x(at->x);
    n->y = m_to_g_y(at->y);
    // Shown at once under the pointer, before it first moves.
    set_graph_viewport();
    n->draw();
    unset_graph_viewport();
    barmsg("Moving node \"" + n->name + "\"");
    show_pointer();
    move_node(n, -1);
}

void delete_node() {
    if (!mouse) return;
    graph* g = current_graph;
    node* n = pick_node("Click mouse over node to delete (or hit a key to cancel).");
    if (!n) return;
    g->changed = 1;
    for (node** p = &g->nodes; *p; p = &(*p)->next) {
        if (*p == n) {
            *p = n->next;
            break;
        }
    }
    remove_all_cells(&g->saveorder, n);
    // Every cell of every other node that names n goes, not only the first of each.
    for (node* m = g->nodes; m; m = m->next) {
        remove_all_cells(&m->children, n);
        remove_all_cells(&m->parents, n);
    }
    // The extreme nodes would otherwise point at a released node.
    for (node** extreme : {&g->left, &g->top, &g->right, &g->bottom})
        if (*extreme == n) *extreme = nullptr;
    if (n->isin) --g->size;
    --g->fullsize;
    destroy_node(n);
    components_old = 1;
    display_graph(g);
}

void add_line() {
    graph* g = current_graph;
    node *from, *to;
    if (!pick_line("new line", &from, &to)) return;
    if (child_cell(from, to)) {
        info_box("Line already exists.");
        return;
    }
    from->children = cons(to, from->children);
    to->parents = cons(from, to->parents);
    components_old = 1;
    g->changed = 1;
    display_graph(g);
}

void change_line() {
    graph* g = current_graph;
    node *from, *to;
    if (!pick_line("line to change", &from, &to)) return;
    nodelist* cell = child_cell(from, to);
    if (!cell) return;
    hide_pointer();
    set_graph_viewport();
    setcolor(4);
    myline(from, to, cell);
    unset_graph_viewport();
    const std::optional<std::string> answer =
        bargets("New strength for line [" + std::to_string(cell->strength) + "] ");
    std::string_view text = answer ? std::string_view(*answer) : std::string_view();
    int strength = 0;
    if (take_number(&text, &strength) && strength != 0) {
        cell->strength = static_cast<std::int16_t>(strength);
        if (nodelist* back = parent_cell(to, from)) back->strength = cell->strength;
        g->changed = 1;
    }
    display_graph(g);
    show_pointer();
}

void delete_line() {
    graph* g = current_graph;
    node *from, *to;
    if (!pick_line("line to delete", &from, &to)) return;
    remove_cell(&from->children, to);
    remove_cell(&to->parents, from);
    components_old = 1;
    g->changed = 1;
    display_graph(g);
}

void transpose_graph() {
    graph* g = current_graph;
    // A curve travels with its cell: the parents cell holds it mirrored, as drawn from the other end.
    for (node* n = g->nodes; n; n = n->next) std::swap(n->children, n->parents);
    g->changed = 1;
    components_old = 1;
    display_graph(g);
}

void make_symmetric() {
    graph* g = current_graph;
    bool added = false;
    for (node* a = g->nodes; a; a = a->next) {
        for (nodelist* c = a->children; c; c = c->next) {
            node* b = c->node;
            if (child_cell(b, a)) continue;  // the reverse is there already (a line to itself is its own)
            b->children = cons(a, b->children);
            b->children->strength = c->strength;
            a->parents = cons(b, a->parents);
            a->parents->strength = c->strength;
            added = true;
        }
    }
    if (added) {
        g->changed = 1;
        components_old = 1;
    }
    display_graph(g);
}

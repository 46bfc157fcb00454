// The morph (do_morph) and its snapshots (morph_first, morph_second), the map
// from one snapshot's nodes to the other's by name, and the settings dialog.
// Owns morph1, morph2, morph_steps and morph_direction; during a morph the
// current graph is the animated copy, the real one put aside until the end.
#include "draw/morph.h"

#include <string>

#include "draw/draw.h"
#include "model/model.h"
#include "platform/platform.h"
#include "ui/dialog.h"
#include "ui/options.h"

graph* morph1 = nullptr;
graph* morph2 = nullptr;
std::int16_t morph_steps = 50;
std::int16_t morph_direction = 1;
const optstruct morphOptions[1] = {{"Number of steps", &morph_steps, nullptr, opt_int}};

namespace {

constexpr int key_escape = 27;

// Replaces the snapshot in *slot by a copy of the current graph.
void take_snapshot(graph** slot) {
    graph* copy = copy_graph(current_graph);
    destroy_graph(*slot);
    *slot = copy;
}

// Releases a snapshot or the animated copy: nothing in it is the user's to save.
void release(graph* g) {
    if (!g) return;
    g->changed = 0;
    destroy_graph(g);
}

// Appends a new cell for n at *tail and moves tail on.
void append(nodelist*** tail, node* n) {
    **tail = cons(n, nullptr);
    *tail = &(**tail)->next;
}

// The map of first's nodes to second's through second's index.
nodelist* map_list(const graph* first, const node_index& second) {
    nodelist* head = nullptr;
    nodelist** tail = &head;
    for (const node* n = first->nodes; n; n = n->next) append(&tail, second.find(n->name));
    return head;
}

// t's nodes (in s's order) between their places in s and their counterparts'
// in e (the map's cells): the fraction f of the way.  Nodes without a
// counterpart stay where s has them.
void place(graph* t, const graph* s, const nodelist* map, double f) {
    node* tn = t->nodes;
    for (const node* sn = s->nodes; sn && tn && map; sn = sn->next, tn = tn->next, map = map->next) {
        const node* m = map->node;
        if (!m) continue;
        tn->x = to_pixel(sn->x * (1 - f) + m->x * f);
        tn->y = to_pixel(sn->y * (1 - f) + m->y * f);
    }
}

// t takes e's lines: each node's lines are those of its counterpart in e
// between nodes t also has, straight and of strength 1.  A node without a
// counterpart is left without lines, so that every line then shown is e's.
void take_lines(graph* t, const nodelist* map) {
    const node_index names(t);
    for (node* n = t->nodes; n && map; n = n->next, map = map->next) {
        destroy_nl(n->children);
        destroy_nl(n->parents);
        n->children = n->parents = nullptr;
        if (const node* m = map->node) {
            n->children = build_equiv_list(m->children, names);
            n->parents = build_equiv_list(m->parents, names);
        }
    }
}

// Reads the keys typed during the frames; true when Escape was among them.
// Other keys are dropped, as a command that works drops keys typed ahead.
bool escape_typed() {
    bool escape = false;
    while (kbhit()) {
        const int k = getch();
        if (k == 0)
            getch();  // an extended key: its scan code goes with it
        else if (k == key_escape)
            escape = true;
    }
    return escape;
}

}  // namespace

void morph_first() {
    take_snapshot(&morph1);
}

void morph_second() {
    take_snapshot(&morph2);
}

void do_morphOpts() {
    do_optset(morphOptions, 1);
}

nodelist* build_map_list(graph* first, graph* second) {
    return map_list(first, node_index(second));
}

nodelist* build_equiv_list(nodelist* src, graph* g) {
    nodelist* head = nullptr;
    nodelist** tail = &head;
    for (; src; src = src->next)
        if (node* n = findnode(src->node->name, g)) append(&tail, n);
    return head;
}

nodelist* build_equiv_list(const nodelist* src, const node_index& g) {
    nodelist* head = nullptr;
    nodelist** tail = &head;
    for (; src; src = src->next)
        if (node* n = g.find(src->node->name)) append(&tail, n);
    return head;
}

void do_morph() {
    if (morph_steps <= 0) {
        info_box("You must specify a number of steps greater than zero to morph");
        return;
    }
    if (!morph1) {
        info_box("You need to set an initial graph with the 'first' menu item");
        return;
    }
    if (!morph2) {
        info_box("You need to set a final graph with the 'second' menu item");
        return;
    }
    // The start and the end: the snapshots in the order of this run's direction.
    const graph* s = morph_direction ? morph1 : morph2;
    graph* e = morph_direction ? morph2 : morph1;
    nodelist* map = map_list(s, node_index(e));

    graph* real = current_graph;
    graph* t = copy_graph(s);
    current_graph = t;
    const int steps = morph_steps;
    const unsigned long frames_before = frames_presented();
    bool switched = false;
    for (int i = 0; i <= steps; ++i) {
        place(t, s, map, static_cast<double>(i) / steps);
        display_graph(t);
        present_frame();
        if (!switched && (i >= steps / 2.0 || steps == 1)) {
            take_lines(t, map);
            switched = true;
        }
        // Many steps take a while: Escape goes straight to the last frame.
        if (i < steps - 1 && escape_typed()) {
            if (!switched) take_lines(t, map);
            switched = true;
            i = steps - 1;
        }
    }
    current_graph = real;
    release(t);
    destroy_nl(map);
    transcript("frames: " + std::to_string(frames_presented() - frames_before));
    morph_direction = static_cast<std::int16_t>(1 - morph_direction);
}

void reset_morph_state() {
    release(morph1);
    release(morph2);
    morph1 = morph2 = nullptr;
    morph_steps = 50;
    morph_direction = 1;
}

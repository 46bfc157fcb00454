// Hiding and showing nodes: the isolates, the nodes of one type of the
// current field, or all of them, each node through takeout and putin (which
// keep isin, size, changed and components_old).  Owns isolates_hidden.
#include "edit/edit.h"

#include "draw/draw.h"
#include "edit/edit_internal.h"
#include "model/model.h"

int isolates_hidden = 0;

void toggle_isolates() {
    graph* g = current_graph;
    // Each node is judged when it is reached, so hiding one can make a later one an isolate.
    for (node* n = g->nodes; n; n = n->next) {
        if (!is_isolate(n)) continue;
        if (isolates_hidden)
            putin(g, n);
        else
            takeout(g, n);
    }
    isolates_hidden = isolates_hidden ? 0 : 1;
    display_graph(g);
}

void affect_type(int reinstate) {
    graph* g = current_graph;
    const int v = query_type("Type to hide or reinstate:");
    if (v < 0) return;
    const int f = field_in_force(g);
    for (node* n = g->nodes; n; n = n->next) {
        if (n->type[f] != v) continue;
        if (reinstate)
            putin(g, n);
        else
            takeout(g, n);
    }
    display_graph(g);
}

void hide_type() {
    affect_type(0);
}

void reinstate_type() {
    affect_type(1);
}

void show_all() {
    graph* g = current_graph;
    for (node* n = g->nodes; n; n = n->next) putin(g, n);
    display_graph(g);
}

void hide_all() {
    graph* g = current_graph;
    for (node* n = g->nodes; n; n = n->next) takeout(g, n);
    display_graph(g);
}

void reset_edit_state() {
    isolates_hidden = 0;
}

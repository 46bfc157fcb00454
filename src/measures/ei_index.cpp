// The E-I index of the current field: lines between shown nodes of different
// values against those within a value (count_ei), and the command "E-I Index"
// (calc_ei), which draws the external lines in red on a colour screen while it waits.
#include "measures/measures.h"

#include <cstdio>

#include "draw/draw.h"
#include "measures/measures_internal.h"
#include "model/model.h"

namespace {

// An external line along its own course (curved when it has a curve), in the colour set.
void mark_line(node* u, node* w, nodelist* cell) {
    myline(u, w, cell);
}

}  // namespace

ei_counts count_ei(const graph* g, void (*mark)(node* u, node* w, nodelist* cell)) {
    ei_counts counts;
    const int field = g->curfield >= 0 && g->curfield < max_fields ? g->curfield : 0;
    for (node* u = g->nodes; u; u = u->next) {
        if (!u->isin) continue;
        for (nodelist* line = u->children; line; line = line->next) {
            node* w = line->node;
            if (!w->isin) continue;
            if (u->type[field] == w->type[field]) {
                ++counts.internal;
            } else {
                ++counts.external;
                if (mark) mark(u, w, line);
            }
        }
    }
    return counts;
}

void calc_ei() {
    graph* g = current_graph;
    ei_counts counts;
    bool marked = false;
    {
        const red_marking red;
        marked = red.marking();
        counts = count_ei(g, marked ? mark_line : nullptr);
    }
    char msg[120] = "There are no edges.";
    if (counts.internal != 0 || counts.external != 0)
        std::snprintf(msg, sizeof msg, "E-I Index is %.3f (%lld internal, %lld external)",
                      static_cast<double>(counts.external - counts.internal) /
                          static_cast<double>(counts.external + counts.internal),
                      static_cast<long long>(counts.internal), static_cast<long long>(counts.external));
    show_and_wait(msg);
    if (marked) display_graph(g);  // the red lines go
}

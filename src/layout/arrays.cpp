// The drawing as flat arrays for the energy and the annealing: positions,
// half-extents and types of the shown nodes in chain order, the lines between
// them as index pairs with their ends' positions; and the way back onto the
// nodes.  Reads current_graph; write_back writes the nodes' positions.
#include "layout/layout_internal.h"

#include <unordered_map>

#include "layout/layout.h"
#include "model/model.h"

namespace {

bool within_small(std::int32_t v) {
    return v >= -small_limit && v <= small_limit;
}

// Rounds count up to a whole number of blocks: with a block of 8, 9 gives 16, 8 stays 8 and 0
// stays 0.
int padded(int count) {
    return (count + block - 1) / block * block;
}

// The field whose values attract: the graph's current one (a damaged number falls back to field 0).
int type_field(const graph* g) {
    return g->curfield >= 0 && g->curfield < max_fields ? g->curfield : 0;
}

}  // namespace

// Works in a fixed order: the nodes get their indices first, then the lines are stored as pairs of
// those indices, then the lines are listed by node. The candidates are left empty for the caller
// to fill.
void build_arrays(graph* g, layout_arrays& a, bool extents) {
    a = layout_arrays{};
    for (node* v = g->nodes; v; v = v->next)
        if (v->isin) a.nodes.push_back(v);
    a.n = static_cast<int>(a.nodes.size());
    const int np = padded(a.n);
    a.x.assign(np, 0);
    a.y.assign(np, 0);
    a.fx.assign(np, 0);
    a.fy.assign(np, 0);
    a.type.assign(np, -1);
    a.w.assign(np, 0);
    a.h.assign(np, 0);
    a.index.resize(np);
    const int cf = type_field(g);
    for (int i = 0; i < np; ++i) a.index[i] = i;
    for (int i = 0; i < a.n; ++i) {
        node* v = a.nodes[i];
        a.x[i] = v->x;
        a.y[i] = v->y;
        a.fx[i] = static_cast<float>(v->x);
        a.fy[i] = static_cast<float>(v->y);
        // The flag can only fall: one coordinate out of range clears it for the whole drawing.
        a.small = a.small && within_small(v->x) && within_small(v->y);
        a.type[i] = v->type[cf];
        if (extents) {
            a.w[i] = v->width();
            a.h[i] = v->height();
        }
    }

    // Holds shown nodes only, so a failed lookup below means that the line's other end is hidden
    // and the line is left out.
    std::unordered_map<const node*, int> index_of;
    index_of.reserve(a.n);
    for (int i = 0; i < a.n; ++i) index_of.emplace(a.nodes[i], i);

    // Node i's outgoing lines are out_first[i] up to, not including, out_first[i + 1]; in_first
    // cuts up the in list the same way. The extra last entry closes the last node's range.
    a.out_first.assign(a.n + 1, 0);
    a.in_first.assign(a.n + 1, 0);
    for (int i = 0; i < a.n; ++i) {
        a.out_first[i] = static_cast<int>(a.from.size());
        for (const nodelist* c = a.nodes[i]->children; c; c = c->next) {
            const auto end = index_of.find(c->node);
            if (end == index_of.end()) continue;  // hidden
            a.from.push_back(i);
            a.to.push_back(end->second);
        }
        a.in_first[i] = static_cast<int>(a.in.size());
        for (const nodelist* p = a.nodes[i]->parents; p; p = p->next)
            if (const auto start = index_of.find(p->node); start != index_of.end())
                a.in.push_back(start->second);
    }
    // Taken before from and to are padded, so that the closing entries and m count real lines
    // only.
    a.out_first[a.n] = static_cast<int>(a.from.size());
    a.in_first[a.n] = static_cast<int>(a.in.size());
    a.m = static_cast<int>(a.from.size());
    const int mp = padded(a.m);
    a.from.resize(mp, -1);
    a.to.resize(mp, -1);
    a.bx.assign(mp, 0);
    a.by.assign(mp, 0);
    a.ex.assign(mp, 0);
    a.ey.assign(mp, 0);
    a.len.assign(mp, 1);
    for (int l = 0; l < a.m; ++l) {
        const int f = a.from[l], t = a.to[l];
        a.bx[l] = a.fx[t];
        a.by[l] = a.fy[t];
        // The vector points from the line's to end back to its from end.
        a.ex[l] = a.fx[f] - a.fx[t];
        a.ey[l] = a.fy[f] - a.fy[t];
        a.len[l] = distance(a.x[f], a.y[f], a.x[t], a.y[t]);
    }

    // The lines at each node, for moving their ends with it (a loop is listed once).
    a.touching_first.assign(a.n + 1, 0);
    // Each count goes one slot too high, so that the running sum turns counts into starts: nodes
    // touching 2, 1 and 3 lines give 0, 2, 3, 6.
    for (int l = 0; l < a.m; ++l) {
        ++a.touching_first[a.from[l] + 1];
        if (a.to[l] != a.from[l]) ++a.touching_first[a.to[l] + 1];
    }
    for (int i = 0; i < a.n; ++i) a.touching_first[i + 1] += a.touching_first[i];
    a.touching.resize(a.touching_first[a.n]);
    // A write cursor per node, copied so that touching_first keeps the starts; the final total is
    // no node's start and is dropped.
    std::vector<int> fill(a.touching_first.begin(), a.touching_first.end() - 1);
    for (int l = 0; l < a.m; ++l) {
        a.touching[fill[a.from[l]]++] = l;
        if (a.to[l] != a.from[l]) a.touching[fill[a.to[l]]++] = l;
    }
}

void write_back(const layout_arrays& a) {
    for (int i = 0; i < a.n; ++i) {
        a.nodes[i]->x = a.x[i];
        a.nodes[i]->y = a.y[i];
    }
}

// The node's own position must be stored before the loop, which recomputes its lines from the
// position arrays. The node itself keeps its old place until write_back.
void move_node(layout_arrays& a, int i, std::int32_t x, std::int32_t y) {
    a.small = a.small && within_small(x) && within_small(y);
    a.x[i] = x;
    a.y[i] = y;
    a.fx[i] = static_cast<float>(x);
    a.fy[i] = static_cast<float>(y);
    for (int k = a.touching_first[i]; k < a.touching_first[i + 1]; ++k) {
        const int l = a.touching[k];
        const int f = a.from[l], t = a.to[l];
        a.bx[l] = a.fx[t];
        a.by[l] = a.fy[t];
        a.ex[l] = a.fx[f] - a.fx[t];
        a.ey[l] = a.fy[f] - a.fy[t];
        a.len[l] = distance(a.x[f], a.y[f], a.x[t], a.y[t]);
    }
}

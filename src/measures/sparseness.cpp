// Sparseness: the lines beyond a spanning tree of each component, against the
// most a component could have (sparseness), and the command "Sparse" (calc_s).
#include "measures/measures.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <new>
#include <utility>
#include <vector>

#include "measures/measures_internal.h"
#include "model/model.h"
#include "ui/dialog.h"

namespace {

// The pairs of distinct shown nodes joined by a line from the children lists
// of the component's nodes; a pair joined both ways (or twice) counts once.
std::int64_t joined_pairs(const complist* c, std::vector<std::pair<std::uintptr_t, std::uintptr_t>>* pairs) {
    pairs->clear();
    for (const nodelist* m = c->nodes; m; m = m->next) {
        const node* u = m->node;
        for (const nodelist* line = u->children; line; line = line->next) {
            const node* w = line->node;
            if (!w->isin || w == u) continue;
            const auto a = reinterpret_cast<std::uintptr_t>(u), b = reinterpret_cast<std::uintptr_t>(w);
            pairs->emplace_back(std::min(a, b), std::max(a, b));
        }
    }
    std::sort(pairs->begin(), pairs->end());
    return std::unique(pairs->begin(), pairs->end()) - pairs->begin();
}

}  // namespace

std::optional<double> sparseness(graph* g, std::int64_t* total_ex, std::int64_t* max_ex) {
    const complist* cpts = dfs(g);
    if (components_old) return std::nullopt;
    std::int64_t total = 0, possible = 0;
    try {
        std::vector<std::pair<std::uintptr_t, std::uintptr_t>> pairs;
        for (const complist* c = cpts; c; c = c->next) {
            const std::int64_t s = c->size;
            total += joined_pairs(c, &pairs) - (s - 1);
            possible += (s - 1) * (s - 2) / 2;
        }
    } catch (const std::bad_alloc&) {
        info_box("Not enough space for component list.");  // the pairs of a component did not fit
        return std::nullopt;
    }
    *total_ex = total;
    *max_ex = possible;
    if (possible == 0) return 1.0;
    return 1.0 - static_cast<double>(total) / static_cast<double>(possible);
}

void calc_s() {
    graph* g = current_graph;
    if (g->size == 0) return show_and_wait("Graph has no nodes.");
    std::int64_t total = 0, possible = 0;
    const std::optional<double> s = sparseness(g, &total, &possible);
    if (!s) return;
    char msg[120];
    std::snprintf(msg, sizeof msg, "Sparseness = %.2f (%lld extra out of %lld possible)", *s,
                  static_cast<long long>(total), static_cast<long long>(possible));
    show_and_wait(msg);
}

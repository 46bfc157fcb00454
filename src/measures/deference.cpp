// Common deference: the pairs of a component that no shown node has both in
// its reach list (count_deference on the bit sets), the command "Common def"
// (calc_c) and the switch of the sense of a line (toggle_deference).  Owns
// deference and name_deference_item.
#include "measures/measures.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "measures/measures_internal.h"
#include "model/model.h"
#include "ui/status.h"

int deference = 2;
void (*name_deference_item)(int sense) = nullptr;

namespace {

// Whether two sets share a node: a word-wide AND over the words both may
// fill, stopping at the first hit.
bool meet(const std::uint64_t* a, std::uint32_t alo, std::uint32_t ahi, const std::uint64_t* b,
          std::uint32_t blo, std::uint32_t bhi) {
    const std::uint32_t from = std::max(alo, blo), to = std::min(ahi, bhi);
    for (std::uint32_t k = from; k < to; ++k)
        if (a[k] & b[k]) return true;
    return false;
}

void show_progress(int cpt, int count) {
    char msg[40];
    std::snprintf(msg, sizeof msg, "On %d, %d", cpt, count);
    barmsg(msg);
}

}  // namespace

std::optional<deference_counts> count_deference(graph* g, const reach_sets& sets, int sense,
                                                void (*progress)(int cpt, int count)) {
    const complist* cpts = dfs(g);
    if (components_old) return std::nullopt;
    // Some node has x and y in its reach list exactly when what x and what y
    // reach the other way round meet: along lines in sense 2, against them in 1.
    const bool along = sense == 2;
    const std::vector<std::uint64_t>& bits = along ? sets.forward : sets.backward;
    const std::vector<std::uint32_t>& lo = along ? sets.forward_lo : sets.backward_lo;
    const std::vector<std::uint32_t>& hi = along ? sets.forward_hi : sets.backward_hi;
    if (bits.size() < static_cast<std::size_t>(sets.sccs) * sets.words) return std::nullopt;  // not filled
    std::unordered_map<const node*, int> index;
    index.reserve(sets.nodes.size());
    for (int i = 0; i < sets.n; ++i) index.emplace(sets.nodes[i], i);

    deference_counts counts;
    std::vector<int> members;  // the component's nodes' strongly connected components, in list order
    for (const complist* c = cpts; c; c = c->next) {
        ++counts.cpts;
        members.clear();
        for (const nodelist* m = c->nodes; m; m = m->next) {
            const auto at = index.find(m->node);
            if (at != index.end()) members.push_back(sets.scc[at->second]);
        }
        const std::int64_t size = static_cast<std::int64_t>(members.size());
        for (std::size_t p = 0; p < members.size(); ++p) {
            ++counts.nodes;
            if (progress) progress(counts.cpts, counts.nodes);
            const int x = members[p];
            const std::uint64_t* xs = &bits[x * sets.words];
            for (std::size_t q = p + 1; q < members.size(); ++q) {
                const int y = members[q];
                if (y == x) continue;  // one strongly connected component: each reaches the other
                if (!meet(xs, lo[x], hi[x], &bits[y * sets.words], lo[y], hi[y])) ++counts.violations;
            }
        }
        counts.possible += (size - 1) * (size - 2) / 2;
    }
    return counts;
}

void calc_c() {
    graph* g = current_graph;
    if (!g->nodes) return show_and_wait("Graph has no nodes.");
    dfs(g);
    if (components_old) return;
    if (g->size == 0) return;  // every node hidden: nothing to measure, and nothing is said
    oneway = deference;
    const std::unique_ptr<reach_sets> sets = make_reach_sets(g, deference == 2 ? reach_along : reach_against);
    if (!sets) return;
    const std::optional<deference_counts> counts = count_deference(g, *sets, deference, show_progress);
    if (!counts) return;
    char msg[120];
    if (counts->possible == 0)
        std::snprintf(msg, sizeof msg, "No possible violations (%d cpts)", counts->cpts);
    else
        std::snprintf(msg, sizeof msg, "Co = %.2f (%lld violations in %d cpts, %d nodes in total)",
                      1.0 - static_cast<double>(counts->violations) / static_cast<double>(counts->possible),
                      static_cast<long long>(counts->violations), counts->cpts, counts->nodes);
    show_and_wait(msg);
}

void toggle_deference() {
    deference = deference == 1 ? 2 : 1;
    if (name_deference_item) name_deference_item(deference);
}

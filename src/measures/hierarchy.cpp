// Hierarchy: of the pairs of shown nodes one of which reaches the other along
// lines, the share that do not reach each other both ways (count_hierarchy
// on the forward bit sets), and the command "Hier" (calc_h), which marks the
// symmetric pairs in red on a colour screen while it waits.
#include "measures/measures.h"

#include <bit>
#include <cstdio>
#include <vector>

#include "draw/draw.h"
#include "measures/measures_internal.h"
#include "model/model.h"

namespace {

// A symmetric pair joined by a straight line, in the colour set.
void mark_pair(node* u, node* w) {
    myline(u, w, nullptr);
}

}  // namespace

hierarchy_counts count_hierarchy(const reach_sets& sets, void (*mark)(node* u, node* w)) {
    // Of the ordered pairs (u, w), u reaching w, a pair of one strongly
    // connected component stands twice, any other once.
    hierarchy_counts counts;
    if (sets.forward.size() < static_cast<std::size_t>(sets.sccs) * sets.words) return counts;  // not filled
    std::int64_t ordered = 0;
    for (int c = 0; c < sets.sccs; ++c) {
        const std::int64_t size = sets.member_from[c + 1] - sets.member_from[c];
        std::int64_t reached = 0;
        const std::uint64_t* set = &sets.forward[c * sets.words];
        for (std::uint32_t k = sets.forward_lo[c]; k < sets.forward_hi[c]; ++k)
            reached += std::popcount(set[k]);
        ordered += size * (reached - 1);
        counts.symmetric += size * (size - 1) / 2;
    }
    counts.reachable = ordered - counts.symmetric;
    if (!mark) return counts;
    std::vector<int> place(sets.n);  // place[i]: i's position among its component's members
    for (int c = 0; c < sets.sccs; ++c)
        for (int m = sets.member_from[c]; m < sets.member_from[c + 1]; ++m) place[sets.members[m]] = m;
    for (int i = 0; i < sets.n; ++i) {
        const int end = sets.member_from[sets.scc[i] + 1];
        for (int m = place[i] + 1; m < end; ++m) mark(sets.nodes[i], sets.nodes[sets.members[m]]);
    }
    return counts;
}

void calc_h() {
    graph* g = current_graph;
    if (!g->nodes) return show_and_wait("Graph has no nodes.");
    if (g->size == 0) return;  // every node hidden: nothing to measure, and nothing is said
    oneway = 1;
    std::unique_ptr<reach_sets> sets = make_reach_sets(g, reach_along);
    if (!sets) return;
    hierarchy_counts counts;
    {
        const red_marking red;
        counts = count_hierarchy(*sets, red.marking() ? mark_pair : nullptr);
    }
    sets.reset();
    char msg[120] = "There are no reachable pairs";
    if (counts.reachable != 0)
        std::snprintf(msg, sizeof msg, "Hierarchy is %.2f (%lld symmetric out of %lld reachable)",
                      1.0 - static_cast<double>(counts.symmetric) / static_cast<double>(counts.reachable),
                      static_cast<long long>(counts.symmetric), static_cast<long long>(counts.reachable));
    show_and_wait(msg);
    display_graph(g);
}

// The invariant checker of the tests: walks a whole network and reports the
// first broken invariant of the model (chain and counts, save order, the two
// cells of every line, value names, field and value ranges).
#include "support/netbuild.h"

#include <map>
#include <set>
#include <tuple>

namespace {
// A bound on chain walks, so that a cycle is reported instead of looping.
constexpr int walk_limit = 1 << 20;

// The null case lets failure messages be built for a cell whose node pointer is null, where
// reading the name would crash.
std::string label(const node* n) {
    return n ? "'" + n->name + "'" : std::string("null");
}
}  // namespace

// The chain is walked first because its set of nodes is the yardstick for all later steps:
// saveorder cells and line ends are looked up in it. The first broken rule ends the check, so a
// later rule is tested only on a network that passed the earlier ones.
testing::AssertionResult check_graph(const graph& g) {
    std::set<const node*> chain;
    int shown = 0;
    for (const node* n = g.nodes; n; n = n->next) {
        // A cycle brings the walk back to a node already in the set, where insert reports false,
        // so the loop ends with a failure.
        if (!chain.insert(n).second || static_cast<int>(chain.size()) > walk_limit)
            return testing::AssertionFailure() << "node " << label(n) << " is on the chain twice";
        if (n->isin != 0 && n->isin != 1)
            return testing::AssertionFailure() << "node " << label(n) << " has isin " << int(n->isin);
        // The test above allows just 0 and 1, so the plain sum is the number of shown nodes to
        // compare with size.
        shown += n->isin;
        for (int f = 0; f < max_fields; ++f)
            if (n->type[f] < 0 || n->type[f] >= max_values)
                return testing::AssertionFailure()
                       << "node " << label(n) << " has value " << n->type[f] << " in field " << f;
    }
    if (static_cast<int>(chain.size()) != g.fullsize)
        return testing::AssertionFailure()
               << "fullsize " << g.fullsize << " but " << chain.size() << " nodes";
    if (shown != g.size)
        return testing::AssertionFailure() << "size " << g.size << " but " << shown << " shown nodes";

    if (g.saveorder) {
        std::set<const node*> listed;
        // A cell off the chain or a repeated one fails at once, so a cyclic list ends too. The
        // order of the cells is not compared with the chain.
        for (const nodelist* c = g.saveorder; c; c = c->next) {
            if (!chain.count(c->node))
                return testing::AssertionFailure()
                       << "saveorder lists " << label(c->node) << " off the chain";
            if (!listed.insert(c->node).second)
                return testing::AssertionFailure() << "saveorder lists " << label(c->node) << " twice";
            if (c->strength != 1 || c->bez)
                return testing::AssertionFailure()
                       << "saveorder cell of " << label(c->node) << " is not plain";
        }
        // With strangers and repeats ruled out above, equal sizes mean that each chain node is
        // listed exactly once.
        if (listed.size() != chain.size())
            return testing::AssertionFailure()
                   << "saveorder has " << listed.size() << " cells for " << chain.size() << " nodes";
    }

    // Each line from a to b with strength s, counted once from a's children and once from b's parents.
    using line = std::tuple<const node*, const node*, int>;
    // Children cells add one and parents cells take one away, so a sound line ends at 0 and
    // parallel lines of equal strength balance as a group. If a's cell says 3 and b's says 2, (a,
    // b, 3) stays at 1 and (a, b, 2) at -1, and both count as faults.
    std::map<line, int> lines;
    for (const node* n : chain) {
        for (const nodelist* c = n->children; c; c = c->next) {
            if (!chain.count(c->node) || c->strength == 0)
                return testing::AssertionFailure()
                       << "line " << label(n) << " > " << label(c->node) << " has strength " << c->strength
                       << " or leaves the chain";
            ++lines[{n, c->node, c->strength}];
        }
        for (const nodelist* c = n->parents; c; c = c->next) {
            if (!chain.count(c->node) || c->strength == 0)
                return testing::AssertionFailure()
                       << "line " << label(c->node) << " > " << label(n) << " has strength " << c->strength
                       << " or leaves the chain";
            --lines[{c->node, n, c->strength}];
        }
    }
    for (const auto& [l, count] : lines)
        if (count != 0)
            return testing::AssertionFailure()
                   << "line " << label(std::get<0>(l)) << " > " << label(std::get<1>(l)) << " strength "
                   << std::get<2>(l)
                   << (count > 0 ? " is missing from the parents" : " is missing from the children");

    if (g.numfields < 0 || g.numfields > max_fields)
        return testing::AssertionFailure() << "numfields " << g.numfields;
    // This is an index, so it must stay below max_fields, while numfields is a count and may equal
    // it.
    if (g.curfield < 0 || g.curfield >= max_fields)
        return testing::AssertionFailure() << "curfield " << g.curfield;
    for (int f = 0; f < max_fields; ++f) {
        int v = 0;
        while (v < max_values && g.types[f][v]) ++v;
        // The loop above stopped at the first empty slot, so each slot from there on must be
        // empty. With slots 0, 1 and 3 filled, v stops at 2 and the gap is reported before value
        // 3.
        for (; v < max_values; ++v)
            if (g.types[f][v])
                return testing::AssertionFailure() << "field " << f << " has a gap before value " << v;
        // Colours are checked for all slots, including those without a value name.
        for (int v2 = 0; v2 < max_values; ++v2)
            if (g.colours[f][v2] < 0 || g.colours[f][v2] > 15)
                return testing::AssertionFailure() << "colour " << g.colours[f][v2] << " of field " << f;
    }
    return testing::AssertionSuccess();
}

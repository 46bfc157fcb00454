// Hierarchy and common deference count on bit sets; here a plain count that
// follows the measures' own steps with the reach lists (calc_reach, member)
// must agree with them on many seeded random networks: loops, lines both
// ways, hidden nodes, isolates, both senses of deference, and some networks
// past 64 nodes, whose sets take several words.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "measures/measures.h"
#include "model/model.h"
#include "support/netbuild.h"

namespace {

// A random network of 0-40 nodes, or with `wide` 64-163 nodes (sets
// of several words): each ordered pair joined with a density drawn per
// network (loops included), some nodes hidden.
graph* random_network(std::mt19937& rng, bool wide) {
    graph* g = newgraph();
    const int n = static_cast<int>(wide ? 64 + rng() % 100 : rng() % 41);
    const double density = std::uniform_real_distribution<double>(0, wide ? 3.0 / n : 0.15)(rng);
    const double hidden = std::uniform_real_distribution<double>(0, 0.3)(rng);
    std::vector<node*> nodes;
    node** tail = &g->nodes;
    for (int i = 0; i < n; ++i) {
        node* v = newnode();
        v->name = "n" + std::to_string(i);
        *tail = v;
        tail = &v->next;
        nodes.push_back(v);
    }
    g->size = g->fullsize = static_cast<std::int16_t>(n);
    std::bernoulli_distribution joined(density), mutual(0.3);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            if (!joined(rng)) continue;
            if (member(nodes[j], nodes[i]->children)) continue;
            nodes[i]->children = cons(nodes[j], nodes[i]->children);
            nodes[j]->parents = cons(nodes[i], nodes[j]->parents);
            if (i != j && mutual(rng) && !member(nodes[i], nodes[j]->children)) {
                nodes[j]->children = cons(nodes[i], nodes[j]->children);
                nodes[i]->parents = cons(nodes[j], nodes[i]->parents);
            }
        }
    std::bernoulli_distribution hide(hidden);
    for (node* v : nodes)
        if (hide(rng)) takeout(g, v);
    g->changed = 0;
    build_saveorder(g);
    return g;
}

// in[z][x]: shown node x stands in the reach list of shown node z.
std::vector<std::vector<char>> reach_table(graph* g) {
    std::optional<std::vector<owned_nodelist>> lists = calc_reach(g);
    EXPECT_TRUE(lists.has_value());
    std::vector<node*> shown;
    for (node* v = g->nodes; v; v = v->next)
        if (v->isin) shown.push_back(v);
    std::vector<std::vector<char>> in(shown.size(), std::vector<char>(shown.size(), 0));
    for (std::size_t z = 0; z < shown.size(); ++z)
        for (std::size_t x = 0; x < shown.size(); ++x) in[z][x] = member(shown[x], (*lists)[z].get()) != 0;
    return in;
}

// Hierarchy as its steps say: for every pair u, w (u earlier), R when either
// reaches the other along lines, S when both do.
hierarchy_counts plain_hierarchy(graph* g) {
    oneway = 1;
    const std::vector<std::vector<char>> in = reach_table(g);
    hierarchy_counts counts;
    for (std::size_t u = 0; u < in.size(); ++u)
        for (std::size_t w = u + 1; w < in.size(); ++w) {
            if (in[u][w] || in[w][u]) ++counts.reachable;
            if (in[u][w] && in[w][u]) ++counts.symmetric;
        }
    return counts;
}

// Common deference as its steps say: within each component, a pair x, y
// that no shown node's reach list (oneway = sense) holds both is a violation.
deference_counts plain_deference(graph* g, int sense) {
    oneway = sense;
    const std::vector<std::vector<char>> in = reach_table(g);
    std::vector<node*> shown;
    for (node* v = g->nodes; v; v = v->next)
        if (v->isin) shown.push_back(v);
    auto index = [&](const node* v) {
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i] == v) return i;
        ADD_FAILURE() << "a component holds a node that is not shown";
        return std::size_t{0};
    };
    deference_counts counts;
    for (const complist* c = dfs(g); c; c = c->next) {
        ++counts.cpts;
        for (const nodelist* x = c->nodes; x; x = x->next) {
            ++counts.nodes;
            for (const nodelist* y = x->next; y; y = y->next) {
                bool shared = false;
                for (std::size_t z = 0; z < shown.size() && !shared; ++z)
                    shared = in[z][index(x->node)] && in[z][index(y->node)];
                if (!shared) ++counts.violations;
            }
        }
        counts.possible += static_cast<std::int64_t>(c->size - 1) * (c->size - 2) / 2;
    }
    return counts;
}

class counts_equivalence : public net_test {};

TEST_F(counts_equivalence, bit_sets_count_as_the_reach_lists_do) {
    std::mt19937 rng(20240611);
    for (int round = 0; round < 500; ++round) {
        SCOPED_TRACE("network " + std::to_string(round));
        graph* g = keep(random_network(rng, round % 10 == 9));
        components_old = 1;

        const std::unique_ptr<reach_sets> along = make_reach_sets(g, reach_along);
        ASSERT_NE(along, nullptr);
        const hierarchy_counts fast = count_hierarchy(*along);
        const hierarchy_counts plain = plain_hierarchy(g);
        EXPECT_EQ(fast.reachable, plain.reachable);
        EXPECT_EQ(fast.symmetric, plain.symmetric);

        for (int sense : {1, 2}) {
            SCOPED_TRACE("sense " + std::to_string(sense));
            const std::unique_ptr<reach_sets> sets =
                make_reach_sets(g, sense == 2 ? reach_along : reach_against);
            ASSERT_NE(sets, nullptr);
            const std::optional<deference_counts> counted = count_deference(g, *sets, sense);
            ASSERT_TRUE(counted.has_value());
            const deference_counts expected = plain_deference(g, sense);
            EXPECT_EQ(counted->violations, expected.violations);
            EXPECT_EQ(counted->possible, expected.possible);
            EXPECT_EQ(counted->cpts, expected.cpts);
            EXPECT_EQ(counted->nodes, expected.nodes);
        }
        if (HasFailure()) break;  // one network's story is enough
    }
}

// The marking visits exactly the symmetric pairs, each once, the earlier node first.
TEST_F(counts_equivalence, marking_visits_each_symmetric_pair_once) {
    static std::vector<std::pair<std::string, std::string>> marked;
    marked.clear();
    graph* g = net("a b c d e; a>b b>a b>c c>d d>b d>e");
    const std::unique_ptr<reach_sets> sets = make_reach_sets(g, reach_along);
    ASSERT_NE(sets, nullptr);
    const hierarchy_counts counts =
        count_hierarchy(*sets, [](node* u, node* w) { marked.emplace_back(u->name, w->name); });
    EXPECT_EQ(counts.symmetric, 6);
    EXPECT_EQ(counts.reachable, 10);
    const std::vector<std::pair<std::string, std::string>> expected = {{"a", "b"}, {"a", "c"}, {"a", "d"},
                                                                       {"b", "c"}, {"b", "d"}, {"c", "d"}};
    EXPECT_EQ(marked, expected);
}

}  // namespace

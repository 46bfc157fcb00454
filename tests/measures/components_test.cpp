// The searches under the measures: dfsr's order and marks, the cached
// component list and when it is built again, and the reach lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/files.h"
#include "measures/measures.h"
#include "model/model.h"
#include "support/netbuild.h"

namespace {

// The names of a list's nodes in list order, separated by blanks.
std::string names(const nodelist* list) {
    std::string out;
    for (; list; list = list->next) out += (out.empty() ? "" : " ") + list->node->name;
    return out;
}

class components : public net_test {};

struct search_case {
    const char* net;
    const char* start;
    int direction;     // oneway
    const char* list;  // the list dfsr returns, front first
};

// The start node is last; the others stand in reverse order of their first
// visit, children (in list order) before parents.
constexpr search_case search_cases[] = {
    {"a b c d; a>b a>c b>d", "a", 1, "c d b a"},
    {"a b c d; a>b a>c b>d", "d", 2, "a b d"},
    {"a b c d; a>b a>c b>d", "b", 0, "c a d b"},
    {"a b c d; a>b a>c b>d", "c", 1, "c"},  // no children: only the node itself
    {"a b c; !b a>b b>c", "a", 1, "a"},     // a hidden node is not entered
    {"a b c; !b a>b b>c", "b", 0, ""},      // nor started from
    {"a b; a>a a>b b>a", "a", 0, "b a"},    // a loop and a pair both ways: each node once
};

TEST_F(components, dfsr_lists_in_the_order_of_a_recursive_search) {
    for (const search_case& c : search_cases) {
        SCOPED_TRACE(std::string(c.net) + " from " + c.start);
        graph* g = net(c.net);
        oneway = c.direction;
        nodelist* list = dfsr(findnode(c.start, g), nullptr, 3);
        EXPECT_EQ(names(list), c.list);
        for (const nodelist* m = list; m; m = m->next) EXPECT_EQ(m->node->cpt, 3);
        destroy_nl(list);
    }
}

TEST_F(components, dfsr_adds_only_nodes_without_the_mark) {
    graph* g = net("a b c d; a>b c>b c>d");
    oneway = 1;
    nodelist* list = dfsr(findnode("a", g), nullptr, 7);
    list = dfsr(findnode("c", g), list, 7);  // b carries mark 7 already
    EXPECT_EQ(names(list), "d c b a");
    destroy_nl(list);
}

TEST_F(components, a_chain_of_30000_nodes_needs_no_deep_recursion) {
    constexpr int n = 30000;
    graph* g = keep(newgraph());
    node** tail = &g->nodes;
    node* previous = nullptr;
    for (int i = 0; i < n; ++i) {
        node* v = newnode();
        v->name = "n" + std::to_string(i);
        *tail = v;
        tail = &v->next;
        if (previous) {
            previous->children = cons(v, previous->children);
            v->parents = cons(previous, v->parents);
        }
        previous = v;
    }
    g->size = g->fullsize = n;
    build_saveorder(g);
    oneway = 1;
    nodelist* list = dfsr(g->nodes, nullptr, 1);
    EXPECT_EQ(list_length(list), n);
    EXPECT_EQ(list->node, previous);  // the far end was reached last
    destroy_nl(list);
    const complist* cpts = dfs(g);
    ASSERT_NE(cpts, nullptr);
    EXPECT_EQ(cpts->size, n);
    EXPECT_EQ(cpts->next, nullptr);
}

TEST_F(components, the_first_shown_node_is_in_the_last_component) {
    graph* g = net("h a b c d; !h a>b c>d h>c");
    const complist* cpts = dfs(g);
    ASSERT_NE(cpts, nullptr);
    EXPECT_EQ(cpts->size, 2);
    EXPECT_EQ(names(cpts->nodes), "d c");
    ASSERT_NE(cpts->next, nullptr);
    EXPECT_EQ(names(cpts->next->nodes), "b a");
    EXPECT_EQ(cpts->next->next, nullptr);
    EXPECT_EQ(components_old, 0);
    EXPECT_EQ(current_cpts, cpts);
}

TEST_F(components, an_unchanged_network_is_not_searched_again) {
    graph* g = net("a b c; a>b");
    const complist* first = dfs(g);
    findnode("a", g)->cpt = 42;  // a search would set every mark again
    EXPECT_EQ(dfs(g), first);
    EXPECT_EQ(findnode("a", g)->cpt, 42);
}

TEST_F(components, hiding_showing_and_loading_build_the_list_again) {
    graph* g = net("a b c; a>b b>c");
    ASSERT_EQ(list_length(dfs(g)->nodes), 3);
    node* b = findnode("b", g);
    takeout(g, b);
    EXPECT_EQ(components_old, 1);
    const complist* apart = dfs(g);
    ASSERT_NE(apart, nullptr);
    EXPECT_NE(apart->next, nullptr);  // a and c no longer meet
    putin(g, b);
    EXPECT_EQ(components_old, 1);
    EXPECT_EQ(dfs(g)->size, 3);
    g->changed = 0;

    // Loading another network marks the cache out of date; the old list is
    // released when it is built again (LeakSanitizer watches).
    ASSERT_NE(read_vx(VEXLO_SOURCE_DIR "/examples/florentine.vx", 1), nullptr);
    EXPECT_EQ(components_old, 1);
    EXPECT_TRUE(connectedness(current_graph).has_value());
    EXPECT_EQ(length, 2);
}

TEST_F(components, reachability_of_the_edge_cases) {
    struct reach_case {
        const char* net;
        double value;
        int components;
    };
    const reach_case cases[] = {
        {"a b c d e; a>b c>d d>e", 1 - 12.0 / 20, 2},
        {"a b c; a>b b>c", 1, 1},
        {"a b c", 0, 3},
        {"a", 1, 1},
        {"a b h; !h a>h h>b", 0, 2},
    };
    for (const reach_case& c : cases) {
        SCOPED_TRACE(c.net);
        components_old = 1;
        const std::optional<double> r = connectedness(net(c.net));
        ASSERT_TRUE(r.has_value());
        EXPECT_DOUBLE_EQ(*r, c.value);
        EXPECT_EQ(length, c.components);
    }
}

TEST_F(components, reach_lists_of_the_shown_nodes_in_list_order) {
    graph* g = net("a h b c; !h a>b b>c c>a a>h h>c");
    oneway = 1;
    std::optional<std::vector<owned_nodelist>> lists = calc_reach(g);
    ASSERT_TRUE(lists.has_value());
    ASSERT_EQ(lists->size(), 3u);
    EXPECT_EQ(names((*lists)[0].get()), "c b a");
    EXPECT_EQ(names((*lists)[1].get()), "a c b");
    EXPECT_EQ(names((*lists)[2].get()), "b a c");
    oneway = 2;
    lists = calc_reach(g);
    ASSERT_TRUE(lists.has_value());
    EXPECT_EQ(names((*lists)[0].get()), "b c a");
}

}  // namespace

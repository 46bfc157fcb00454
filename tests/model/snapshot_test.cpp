// Snapshots of a network: a network put back from its snapshot is the same
// network, field for field (namesakes kept apart, curves, hidden nodes, the
// save order), both by rebuilding and in place; what same_network sees.
#include <gtest/gtest.h>

#include <string>

#include "model/model.h"
#include "support/netbuild.h"
#include "support/state_text.h"

namespace {

struct round_trip_case {
    const char* what;
    const char* network;
};

const round_trip_case round_trip_cases[] = {
    {"empty", ""},
    {"lines with strengths, a loop and a curve",
     "a b c; a>b:3 b>a:-2 c>c a>c:2~.1,.2,.3,.4; a@10,20 b@@1.5,-2"},
    {"a line to the second of two namesakes", "a a b; b>a#2:4 a#2>b"},
    {"hidden nodes and fields", "fields=sex,age; a b c; !b; a.sex=m b.sex=f c.age=old; name=net"},
};

class snapshot_test : public net_test {};

TEST_F(snapshot_test, a_network_put_back_is_the_same_network) {
    for (const round_trip_case& c : round_trip_cases) {
        graph* g = net(c.network);
        g->left = g->nodes;  // an extreme node, as the last extent found it
        g->colchanged = 1;
        g->colours[1][2] = 13;
        g->shapes[0][1] = 2;
        const std::string before = network_text(*g);
        net_snapshot s;
        ASSERT_TRUE(take_snapshot(*g, &s)) << c.what;

        graph* other = net("x y; x>y y>x:5~");  // everything replaced, nothing of it left
        restore_snapshot(other, s);
        EXPECT_EQ(network_text(*other), before) << c.what;
        EXPECT_TRUE(check_graph(*other)) << c.what;

        net_snapshot again;
        ASSERT_TRUE(take_snapshot(*other, &again));
        EXPECT_TRUE(same_network(s, again)) << c.what;
    }
}

TEST_F(snapshot_test, values_put_back_in_place_keep_the_nodes) {
    graph* g = net("fields=sex; a b c; a>b b>c:2~; a@10,10 b@20,20 c@30,30; a.sex=m");
    net_snapshot before;
    ASSERT_TRUE(take_snapshot(*g, &before));
    const std::string text = network_text(*g);
    node* const first = g->nodes;
    for (node* n = g->nodes; n; n = n->next) {
        n->x += 100;
        n->ux = 7.5f;
        n->type[0] = 0;
    }
    takeout(g, g->nodes->next);
    net_snapshot now;
    ASSERT_TRUE(take_snapshot(*g, &now));
    restore_snapshot(g, before, &now);
    EXPECT_EQ(network_text(*g), text);
    EXPECT_EQ(g->nodes, first) << "the same nodes, not new ones";

    // Where the lines differ, the nodes are built anew whatever `now` says.
    remove_cell(&g->nodes->children, g->nodes->next);
    remove_cell(&g->nodes->next->parents, g->nodes);
    ASSERT_TRUE(take_snapshot(*g, &now));
    restore_snapshot(g, before, &now);
    EXPECT_EQ(network_text(*g), text);
}

TEST_F(snapshot_test, the_extreme_nodes_are_no_part_of_the_network) {
    graph* g = net("a b; a>b");
    net_snapshot s, t;
    ASSERT_TRUE(take_snapshot(*g, &s));
    g->right = g->nodes->next;
    ASSERT_TRUE(take_snapshot(*g, &t));
    EXPECT_TRUE(same_network(s, t));
    g->nodes->ux = -0.0f;  // a different bit pattern, though equal as a number
    ASSERT_TRUE(take_snapshot(*g, &t));
    EXPECT_FALSE(same_network(s, t));
}

}  // namespace

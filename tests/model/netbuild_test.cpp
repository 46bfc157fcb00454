// Tests of the test helper that builds networks from a compact description:
// what each kind of item makes, and that a malformed item is reported.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "model/model.h"
#include "support/netbuild.h"

namespace {

using netbuild = net_test;

TEST_F(netbuild, BuildsNodesLinesAndPositions) {
    graph* g = net("a b c; a>b b>c:3 c>c a>c; a@10,20 b@@1.5,-2; !c");
    node* a = nth_node(g, 1);
    node* b = nth_node(g, 2);
    node* c = nth_node(g, 3);
    EXPECT_EQ(nth_node(g, 4), nullptr);
    EXPECT_EQ(a->name, "a");
    EXPECT_EQ(g->fullsize, 3);
    // "!c" takes c out without deleting it: fullsize still counts all three nodes, size only the
    // two that are in, and c's isin drops to 0.
    EXPECT_EQ(g->size, 2);
    EXPECT_EQ(c->isin, 0);
    EXPECT_EQ(g->changed, 0);
    EXPECT_EQ(a->x, 10);
    EXPECT_EQ(a->y, 20);
    EXPECT_EQ(b->ux, 1.5f);
    EXPECT_EQ(b->uy, -2.0f);
    // The bounds follow the "@@" coordinates (ux, uy), not the "@" ones: maxx is 1.5 from b
    // although a has x 10.
    EXPECT_EQ(g->miny, -2.0);
    EXPECT_EQ(g->maxx, 1.5);
    EXPECT_EQ(line_cell(b, c)->strength, 3);
    EXPECT_EQ(a->children->node, b);  // lines in the order written
    EXPECT_EQ(a->children->next->node, c);
    EXPECT_EQ(c->parents->node, b);
    EXPECT_EQ(member(c, c->children), 1);
    EXPECT_EQ(member(c, c->parents), 2);  // b>c, c>c, a>c
    EXPECT_EQ(line_cell(c, a), nullptr);
    EXPECT_EQ(list_length(g->saveorder), 3);
    EXPECT_EQ(g->saveorder->node, a);
}

TEST_F(netbuild, BuildsFieldsValuesAndNamesakes) {
    // "x#2" is the second node named x, so the node order is x, x#2, y.
    graph* g = net("name=n fields=sex,age; x x y; x#2.sex=m y.sex=f x.age=1; y>x#2");
    EXPECT_EQ(g->name, "n");
    EXPECT_EQ(g->numfields, 2);
    EXPECT_EQ(g->types[0][0], "m");
    EXPECT_EQ(g->types[0][1], "f");
    // A node holds an index into its field's value list, numbered in order of first use: m is 0, f
    // is 1. Each field counts separately, so age "1" is index 0 as well.
    EXPECT_EQ(nth_node(g, 2)->type[0], 0);
    EXPECT_EQ(nth_node(g, 3)->type[0], 1);
    EXPECT_EQ(nth_node(g, 1)->type[1], 0);
    EXPECT_EQ(nth_node(g, 3)->children->node, nth_node(g, 2));
}

TEST_F(netbuild, ReportsMalformedItems) {
    const char* bad[] = {"a; a>zz",  "a; a>a:0",      "a; a>a:x",   "a; a@1", "a; a@@1,2,3",
                         "a; a.f=v", "a; colour=red", "a; a>a~1,2", "a#2",    "a; a#0@1,1"};
    for (const char* description : bad) {
        SCOPED_TRACE(description);
        graph* g = nullptr;
        // Passes only if the call gives exactly one non-fatal failure whose text contains
        // "build_net"; a graph must come back even so.
        EXPECT_NONFATAL_FAILURE(g = build_net(description), "build_net");
        ASSERT_NE(g, nullptr);
        keep(g);
    }
}

}  // namespace

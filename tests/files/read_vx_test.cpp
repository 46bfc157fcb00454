// Building the network a native file describes, and the stem of a file name.
#include <gtest/gtest.h>

#include "files/files.h"
#include "support/netbuild.h"

namespace {

class read_vx_build : public net_test {};

TEST_F(read_vx_build, nodes_lines_and_fields_as_the_file_gives_them) {
    vx_network net;
    ASSERT_EQ(
        parse_vx("3\n1 2 a x\n3 -4 b y\n5 6 c x\n011\n001\n100\nfields = sex\nsex y = red\n", net, nullptr)
            .error,
        vx_error::none);
    graph* g = keep(build_graph(net));
    build_saveorder(g);
    EXPECT_TRUE(check_graph(*g));
    EXPECT_EQ(g->size, 3);
    EXPECT_EQ(g->fullsize, 3);
    EXPECT_EQ(g->changed, 0);
    const node* a = nth_node(g, 1);
    const node* b = nth_node(g, 2);
    const node* c = nth_node(g, 3);
    EXPECT_EQ(a->name, "a");
    EXPECT_EQ(b->uy, -4);
    // Each cell goes in front of its row's list: a's children are c, then b.
    ASSERT_NE(a->children, nullptr);
    EXPECT_EQ(a->children->node, c);
    EXPECT_EQ(a->children->next->node, b);
    // Parents are built from the children in node order: c's parents are b, then a, each put in front.
    ASSERT_NE(c->parents, nullptr);
    EXPECT_EQ(c->parents->node, b);
    EXPECT_EQ(c->parents->next->node, a);
    EXPECT_EQ(g->numfields, 1);
    EXPECT_EQ(g->fieldnames[0], "sex");
    EXPECT_EQ(g->types[0][1], "y");
    EXPECT_FALSE(g->types[0][2].has_value());
    EXPECT_EQ(b->type[0], 1);
    EXPECT_EQ(g->colours[0][1], 4);
    EXPECT_EQ(g->colours[0][0], node_colours[0]);  // not given: the default colour
    EXPECT_EQ(g->colchanged, 1);
    EXPECT_EQ(g->minx, 1);
    EXPECT_EQ(g->maxx, 5);
    EXPECT_EQ(g->miny, -4);
    EXPECT_EQ(g->maxy, 6);
}

struct stem_case {
    const char* name;
    const char* stem;
};

const stem_case stem_cases[] = {
    {"net.vx", "net"},     {"dir/net.vx", "dir/net"},
    {"./net.vx", "./net"}, {"../a.b/net.x.vx", "../a.b/net"},
    {"net", "net"},        {"", ""},
};

TEST(file_stem, cuts_the_file_name_at_its_first_point) {
    for (const stem_case& c : stem_cases) EXPECT_EQ(file_stem(c.name), c.stem) << c.name;
}

}  // namespace

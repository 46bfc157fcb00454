// Reading native files: building the network a file describes, the stem of a
// file name, and whole reads with their notices, warnings and questions, after
// which either the new network is current or the old one is untouched.
#include <gtest/gtest.h>

#include "draw/draw.h"
#include "files/files.h"
#include "files/files_session.h"
#include "shell/shell.h"
#include "support/netbuild.h"
#include "ui/mouse.h"
#include "ui/settings.h"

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

std::string fixture(const char* name) {
    return std::string(VEXLO_SOURCE_DIR) + "/tests/files/fixtures/" + name;
}

int count_lines(const graph* g) {
    int n = 0;
    for (const node* p = g->nodes; p; p = p->next) n += list_length(p->children);
    return n;
}

struct refused_case {
    const char* file;    // fixture
    const char* notice;  // with %s for the path as given
};

const refused_case refused_cases[] = {
    {"matrix_ends_early.vx",
     "Error in file %s, line 5: the line matrix ends early (expecting 2 rows of 2 digits)"},
    {"count_line_missing.vx", "I can't find the number of nodes at the top of the file."},
    {"node_line_blank.vx", "Error in file %s, line 2: not enough node info (expecting 2 nodes)"},
    {"count_negative.vx", "Error in file %s, line 1: the number of nodes (-3) is negative"},
    {"no_such_file.vx", "Can't open file %s"},
    {"", "Can't open file %s"},  // the fixtures directory itself: opens, but can't be read
};

class read_vx_file : public files_session {};

TEST_F(read_vx_file, a_refused_file_leaves_the_current_network) {
    for (const refused_case& c : refused_cases) {
        graph* before = current_graph;
        before->changed = 1;  // no question: nothing is released
        const std::string name = fixture(c.file);
        feed("key Enter");
        EXPECT_EQ(read_vx(name.c_str(), 1), nullptr) << c.file;
        EXPECT_EQ(current_graph, before) << c.file;
        EXPECT_EQ(current_graph->changed, 1) << c.file;
        std::string notice = c.notice;
        if (const auto at = notice.find("%s"); at != std::string::npos) notice.replace(at, 2, name);
        EXPECT_TRUE(was_shown("dialog: " + notice + " | Ok")) << c.file;
        EXPECT_EQ(std::string(cur_file), file_stem(name)) << c.file;  // only the default stem moves on
        before->changed = 0;
    }
}

TEST_F(read_vx_file, reads_the_karate_club_and_replaces_the_network) {
    graph* old = current_graph;
    old->changed = 1;
    save_question = ask_to_save;
    feed("key Enter");  // "Graph has changed - save it?": the default, No
    const std::string name = std::string(VEXLO_SOURCE_DIR) + "/examples/karate.vx";
    graph* g = read_vx(name.c_str(), 1);
    save_question = nullptr;
    ASSERT_NE(g, nullptr);  // current: released by the next test's reset
    EXPECT_TRUE(was_shown("dialog: Graph has changed - save it? | Yes | No"));
    EXPECT_TRUE(was_shown("chose: No"));
    EXPECT_EQ(current_graph, g);
    EXPECT_EQ(g->size, 34);
    EXPECT_EQ(g->fullsize, 34);
    EXPECT_EQ(count_lines(g), 156);
    EXPECT_EQ(g->changed, 0);
    EXPECT_EQ(arrows, 0);  // the trailer's "arrows=n"
    EXPECT_EQ(g->fieldnames[0], "club");
    EXPECT_EQ(g->types[0][0], "Mr_Hi");
    EXPECT_EQ(g->types[0][1], "Officer");
    EXPECT_EQ(g->colours[0][0], 12);
    EXPECT_EQ(g->colours[0][1], 9);
    EXPECT_EQ(std::string(cur_file), std::string(VEXLO_SOURCE_DIR) + "/examples/karate");
    for (const node* n = g->nodes; n; n = n->next) {
        EXPECT_GE(n->x, 0) << n->name;
        EXPECT_LE(n->x, 632) << n->name;
        EXPECT_GE(n->y, 0) << n->name;
        EXPECT_LE(n->y, 451) << n->name;
    }
    // The file's y axis points up: member 17 (file y 430, the largest) is drawn highest.
    const node* top = findnode("17", g);
    for (const node* n = g->nodes; n; n = n->next) EXPECT_GE(n->y, top->y) << n->name;
    build_saveorder(g);
    EXPECT_TRUE(check_graph(*g));
}

TEST_F(read_vx_file, a_file_without_coordinates_asks_how_to_place_the_nodes) {
    feed("key C\nkey Enter");  // "Circle"
    const std::string name = fixture("numbered_without_coordinates.vx");
    graph* g = read_vx(name.c_str(), 1);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(was_shown("dialog: How should I make node coordinates? | MDS | Anneal | Circle | Random"));
    const node* one = nth_node(g, 1);
    EXPECT_EQ(one->name, "1");
    EXPECT_EQ(nth_node(g, 3)->name, "3");
    EXPECT_NE(line_cell(one, nth_node(g, 2)), nullptr);
    EXPECT_NE(line_cell(nth_node(g, 2), nth_node(g, 3)), nullptr);
    EXPECT_NE(line_cell(nth_node(g, 3), one), nullptr);
    EXPECT_EQ(one->x, 316);  // the first node at the top of the circle
    EXPECT_EQ(one->y, 10);
    EXPECT_EQ(g->changed, 0);
}

TEST_F(read_vx_file, warnings_go_to_the_status_line_and_a_notice) {
    feed("key Enter");
    const std::string name = fixture("seventeen_values.vx");
    graph* g = read_vx(name.c_str(), 1);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(was_shown("status: Warning: v16 is too many values for field 0 (only 16 allowed)."));
    EXPECT_TRUE(was_shown("dialog: Warning: v16 is too many values for field 0 (only 16 allowed). | Ok"));
    EXPECT_EQ(nth_node(g, 17)->type[0], 0);
}

TEST_F(read_vx_file, trailer_lines_set_settings_colours_and_shapes) {
    colourp = 0;
    const std::string name = fixture("trailer_styles.vx");
    graph* g = read_vx(name.c_str(), 1);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(arrows, 0);
    EXPECT_EQ(colourp, 1);
    EXPECT_EQ(g->fieldnames[0], "Sex");
    EXPECT_EQ(g->colours[0][0], 4);
    EXPECT_EQ(g->shapes[0][1], shape_diamond);
    EXPECT_EQ(node_shape[1], shape_diamond);
    EXPECT_EQ(g->colchanged, 1);
}

TEST_F(read_vx_file, damaged_but_readable_files) {
    graph* g = read_vx(fixture("first_coordinate_negative.vx").c_str(), 1);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(nth_node(g, 1)->ux, -5);
    graph* h = read_vx(fixture("nul_in_matrix.vx").c_str(), 1);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(count_lines(h), 2);
}

TEST_F(read_vx_file, a_seventeenth_value_typed_in_is_refused) {
    graph* g = net("fields=f; a");
    for (int i = 0; i < 16; ++i) EXPECT_EQ(find_or_add_field(0, "v" + std::to_string(i), g), i);
    EXPECT_EQ(find_or_add_field(0, "v3", g), 3);
    EXPECT_EQ(find_or_add_field(0, "extra", g), 0);
    EXPECT_TRUE(was_shown("status: Warning: extra is too many values for field 0 (only 16 allowed)."));
    EXPECT_FALSE(g->types[0][15] == "extra");
}

}  // namespace

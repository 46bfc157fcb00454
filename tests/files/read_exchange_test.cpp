// Whole reads of the other tools' formats: the network made current and
// drawn with the file's shapes and colours, fitted or placed by the layout
// question, the warnings told once over the new network, the default stem,
// and the CSV node table found beside its edge list.
#include <gtest/gtest.h>

#include <string>

#include "draw/draw.h"
#include "files/files.h"
#include "files/files_session.h"
#include "support/netbuild.h"
#include "ui/settings.h"

namespace {

class read_exchange : public files_session {
  protected:
    void SetUp() override {
        files_session::SetUp();
        enter_scratch();
    }
};

TEST_F(read_exchange, pajek_styles_draw_the_nodes_and_warnings_come_once_after) {
    write("s.net",
          "*Vertices 3\n1 \"a\" 0.1 0.1 diamond ic Yellow\n2 \"b\" 0.9 0.5 box ic Mauve\n3 \"c\" 0.5 0.9\n"
          "*Arcs\n1 2 99999\n2 3 2\n");
    set_text_buffer(cur_file, "before");
    feed("key Enter");  // Ok to the warnings
    load_type = 0;
    graph* g = read_file("s.net", 1);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(current_graph, g);
    EXPECT_TRUE(check_graph(*g));
    EXPECT_STREQ(cur_file, "s");
    EXPECT_EQ(g->changed, 0);
    const node* a = nth_node(g, 1);
    const node* b = nth_node(g, 2);
    const node* c = nth_node(g, 3);
    EXPECT_EQ(node_shape_of(a), shape_diamond);
    EXPECT_EQ(node_colour_of(a), 14);
    EXPECT_EQ(node_shape_of(b), shape_box);
    EXPECT_EQ(g->fieldnames[0], "style");
    EXPECT_EQ(g->types[0][2], "plain");
    // Fitted into the drawing area, y up: c (file y 0.9) above a (0.1), b furthest right.
    EXPECT_LT(c->y, a->y);
    EXPECT_GT(b->x, c->x);
    EXPECT_EQ(line_cell(a, b)->strength, 32767);
    const std::string warnings =
        "dialog: Colours Vexlo does not know are drawn in the value's own: Mauve. / Weight 99999 on line 6 "
        "is "
        "more than a line holds: read as 32767. | Ok";
    EXPECT_TRUE(was_shown("status: Weight 99999 on line 6 is more than a line holds: read as 32767."));
    EXPECT_TRUE(was_shown(warnings));
}

TEST_F(read_exchange, without_positions_the_layout_question_comes) {
    write("n.dl", "dl n=3\nformat=nodelist1\ndata:\n1 2 3\n");
    feed("key r\nkey Enter");  // "Random"
    load_type = 0;
    graph* g = read_file("n.dl", 1);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(was_shown("dialog: How should I make node coordinates? | MDS | Anneal | Circle | Random"));
    EXPECT_TRUE(was_shown("chose: Random"));
    EXPECT_EQ(g->name, "n");
}

TEST_F(read_exchange, a_csv_edge_list_reads_its_node_table_beside_it) {
    write("c.csv", "source,target,weight\nann,bob,2\n");
    write("c.nodes.csv", "id,x,y,sex\nann,0,0,f\nbob,1,1,m\ncid,2,0,m\n");
    for (const char* name : {"c.csv", "c.nodes.csv"}) {
        load_type = 0;
        graph* g = read_file(name, 1);
        ASSERT_NE(g, nullptr) << name;
        EXPECT_EQ(g->fullsize, 3) << name;
        EXPECT_EQ(g->name, "c") << name;
        EXPECT_EQ(g->types[0][1], "m") << name;
        EXPECT_EQ(line_cell(nth_node(g, 1), nth_node(g, 2))->strength, 2) << name;
    }
    std::filesystem::remove("c.csv");
    load_type = 0;  // the table alone: its nodes, placed where it says, without lines
    graph* alone = read_file("c.nodes.csv", 1);
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->fullsize, 3);
    EXPECT_EQ(alone->nodes->children, nullptr);
}

}  // namespace

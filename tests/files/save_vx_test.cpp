// Writing native network files: byte-exact goldens, what a save leaves out
// (hidden nodes), how it keeps the matrix and the words whole, and round trips
// through the reader.
#include <gtest/gtest.h>

#include <string>

#include "draw/draw.h"
#include "files/files.h"
#include "support/netbuild.h"
#include "support/session.h"
#include "ui/settings.h"

namespace {

// Reads a stored expected file whole, starting from VEXLO_SOURCE_DIR rather than the working
// directory. The tests compare it with the complete text from vx_text, so a change to even one
// blank or line end in the output means changing the stored file too.
std::string golden(const char* name) {
    return read_file(std::string(VEXLO_SOURCE_DIR) + "/tests/files/golden/" + name);
}

class save_vx : public net_test {};

TEST_F(save_vx, writes_fields_values_and_colours_byte_for_byte) {
    // The third node covers negative coordinates: y is written as height minus y, so with height
    // 451 the node c at (-5, 500) gets y 451 - 500 = -49.
    graph* g = net(
        "fields=sex,age; a b c; a@10,10 b@200,100 c@-5,500; a.sex=male a.age=young b.sex=female b.age=young "
        "c.sex=male c.age=old; a>b:2 b>c c>a:3");
    // The first index is the field and the second the value within it, so two fields of two values
    // need all four entries set for a predictable text.
    g->colours[0][0] = 12;
    g->colours[0][1] = 1;
    g->colours[1][0] = 2;
    g->colours[1][1] = 14;
    g->colchanged = 1;
    // A global setting, not part of the graph, yet it ends up in the text as the arrows line, so
    // it has to be set before each comparison of whole texts.
    arrows = 1;
    EXPECT_EQ(vx_text(*g, "small.vx", 451, 3), golden("small_with_fields.vx"));
}

TEST_F(save_vx, writes_a_network_without_fields_byte_for_byte) {
    graph* g = net("a b; a@10,10 b@200,100; a>b b>a");
    g->colchanged = 1;  // no fields: no colour lines all the same
    arrows = 0;
    EXPECT_EQ(vx_text(*g, "plain.vx", 451, 3), golden("small_plain.vx"));
}

TEST_F(save_vx, hidden_nodes_are_neither_lines_nor_rows_nor_columns) {
    graph* g = net("a b c; a@1,1 b@2,2 c@3,3 !b; a>b b>c a>c:4");
    arrows = 1;
    // With height 10 the y values 1 and 3 become 9 and 7. The matrix shrinks to two rows of two
    // digits: a>c:4 is the 4 in row a, and the lines a>b and b>c go with b.
    EXPECT_EQ(vx_text(*g, "h.vx", 10, 3), "2 FILE = h.vx\n  1   9 a\n  3   7 c\n04\n00\narrows=y\n");
}

struct name_case {
    // Passed as the last argument of vx_text.
    int mode;
    const char* written;  // the node lines' names, in order
};

const name_case name_cases[] = {
    {3, "Anna Bert"}, {1, "1 2"}, {2, "A B"}, {0, "Anna Bert"},  // no labels on the screen: whole names
};

TEST_F(save_vx, names_as_on_screen_only_with_fields) {
    graph* g = net("fields=f; Anna Bert; Anna.f=x Bert.f=y");
    for (const name_case& c : name_cases) {
        const std::string text = vx_text(*g, "n.vx", 0, c.mode);
        // Declared inside the loop so that each parse starts from an empty network.
        vx_network back;
        ASSERT_EQ(parse_vx(text, back, nullptr).error, vx_error::none);
        EXPECT_EQ(back.nodes[0].name + " " + back.nodes[1].name, c.written) << c.mode;
    }
    graph* plain = net("Anna Bert");
    vx_network back;
    // Mode 1 wrote the numbers 1 and 2 for the network with a field above; here the same mode must
    // leave the names alone.
    ASSERT_EQ(parse_vx(vx_text(*plain, "n.vx", 0, 1), back, nullptr).error, vx_error::none);
    EXPECT_EQ(back.nodes[0].name, "Anna");  // without fields the whole name always
}

TEST_F(save_vx, strengths_beyond_one_digit_keep_the_matrix_in_step) {
    graph* g = net("a b c; a>b:12 b>c:-3 c>a:9");
    // Counts 12 and -3; the 9 still fits in one digit.
    EXPECT_EQ(vx_strengths_out_of_range(*g), 2);
    vx_network back;
    ASSERT_EQ(parse_vx(vx_text(*g, "s.vx", 0, 3), back, nullptr).error, vx_error::none);
    // Must stop the test on failure, since the entries are indexed below. A strength written with
    // two characters would shift the rest of its row and give other lines.
    ASSERT_EQ(back.lines.size(), 3u);
    // Too large a strength is cut to 9, while one below the range becomes 1, so the line survives
    // instead of turning into the 0 that means no line.
    EXPECT_EQ(back.lines[0].strength, 9);  // a>b
    EXPECT_EQ(back.lines[1].strength, 1);  // b>c
    EXPECT_EQ(back.lines[2].strength, 9);  // c>a
}

TEST_F(save_vx, words_with_blanks_or_none_stay_one_word) {
    graph* g = net("fields=f,g; a b; a.f=x");
    g->nodes->name = "Anna Maria";
    g->types[0][0] = "big city";
    // A field without a name is written with a made-up one that carries its index, here 1.
    g->fieldnames[1] = std::nullopt;
    vx_network back;
    ASSERT_EQ(parse_vx(vx_text(*g, "w.vx", 0, 3), back, nullptr).error, vx_error::none);
    EXPECT_EQ(back.nodes[0].name, "Anna_Maria");
    EXPECT_EQ(back.types[0][0], "big_city");
    EXPECT_EQ(back.numfields, 2);
    EXPECT_EQ(back.fieldnames[0], "f");
    EXPECT_EQ(back.fieldnames[1], "Attrib_1");
    EXPECT_EQ(back.types[1][0], "_");  // field g has no value names
}

// Saves g, reads the text back and builds the graph again.
graph* round_trip(const graph& g, int h) {
    vx_network back;
    const vx_result res = parse_vx(vx_text(g, "r.vx", h, 3), back, nullptr);
    // EXPECT rather than ASSERT, because gtest's fatal assertions only work in functions returning
    // void. After a parse error the graph is therefore still built from whatever back holds.
    EXPECT_EQ(res.error, vx_error::none) << vx_notice(res, "r.vx");
    graph* r = build_graph(back);
    build_saveorder(r);
    return r;
}

TEST_F(save_vx, round_trip_keeps_nodes_lines_fields_and_colours) {
    graph* g =
        net("fields=sex,club; p q h r; p@5,6 q@100,7 h@1,1 r@7,300 !h; p.sex=f p.club=x q.sex=m r.sex=f "
            "r.club=y; "
            "p>q:3 q>p:9 q>r r>r:2 h>p p>h");
    g->colours[0][1] = 4;
    g->colchanged = 1;
    graph* r = keep(round_trip(*g, 451));
    EXPECT_TRUE(check_graph(*r));
    // The hidden h is gone, and its lines to and from p with it, so r is now the third node.
    ASSERT_EQ(r->fullsize, 3);
    const node* p = nth_node(r, 1);
    const node* q = nth_node(r, 2);
    const node* rr = nth_node(r, 3);
    EXPECT_EQ(p->name, "p");
    EXPECT_EQ(q->name, "q");
    EXPECT_EQ(rr->name, "r");
    EXPECT_EQ(p->ux, 5);
    // The reader does not turn y back: the graph holds the written value, 451 - 6 = 445.
    EXPECT_EQ(p->uy, 451 - 6);
    // Guards the dereferences that follow.
    ASSERT_NE(line_cell(p, q), nullptr);
    EXPECT_EQ(line_cell(p, q)->strength, 3);
    EXPECT_EQ(line_cell(q, p)->strength, 9);
    EXPECT_EQ(line_cell(q, rr)->strength, 1);
    EXPECT_EQ(line_cell(rr, rr)->strength, 2);
    EXPECT_EQ(line_cell(p, rr), nullptr);
    EXPECT_EQ(r->numfields, 2);
    EXPECT_EQ(r->fieldnames[0], "sex");
    EXPECT_EQ(r->fieldnames[1], "club");
    EXPECT_EQ(r->types[0][0], "f");
    // Values are numbered in the order the nodes bring them: p gives f number 0, q gives m number
    // 1, and r repeats f. The colour set at [0][1] thus belongs to m.
    EXPECT_EQ(r->types[0][1], "m");
    EXPECT_EQ(r->types[1][0], "x");
    EXPECT_EQ(r->types[1][1], "y");
    EXPECT_EQ(q->type[1], 0);  // q had no club: value 0, the first met
    EXPECT_EQ(r->colours[0][1], 4);
    EXPECT_EQ(r->colours[0][0], g->colours[0][0]);
    EXPECT_EQ(r->colchanged, 1);
}

TEST_F(save_vx, round_trip_follows_the_save_order) {
    graph* g = net("a b c; a@1,1 b@2,2 c@3,3; a>c");
    // b, c, a as the save order.
    destroy_nl(g->saveorder);
    // Replaces the list just destroyed; the chain of nodes itself stays a, b, c, so only the save
    // order can explain the result.
    g->saveorder = cons(nth_node(g, 2), cons(nth_node(g, 3), cons(nth_node(g, 1), nullptr)));
    graph* r = keep(round_trip(*g, 0));
    EXPECT_EQ(nth_node(r, 1)->name, "b");
    EXPECT_EQ(nth_node(r, 3)->name, "a");
    // The line a>c has moved with its nodes: a is now third and c second.
    EXPECT_NE(line_cell(nth_node(r, 3), nth_node(r, 2)), nullptr);
}

}  // namespace

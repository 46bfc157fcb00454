// Node drawing: half-extents in every label mode and shape, the inside test,
// and pixel probes of the shapes, their colours and the labels, including the
// clipping of labels at the drawing area's left edge.
#include <gtest/gtest.h>

#include <string>

#include "draw/draw_fixture.h"
#include "ui/screen.h"
#include "ui/settings.h"

namespace {

struct extent_case {
    int shownames, type;
    const char* name;
    int width, height;
};

const extent_case extent_cases[] = {
    {0, box_type, "hello", 4, 4},
    {0, ellipse_type, "hello", 4, 4},
    {0, shapeless_type, "hello", 4, 4},
    {0, diamond_type, "hello", 6, 6},
    {3, box_type, "ab", 11, 7},
    {3, diamond_type, "ab", 16, 10},
    {3, ellipse_type, "abcde", 23, 7},
    {3, shapeless_type, "abcde", 23, 7},
    {2, box_type, "hello", 7, 7},
    {2, diamond_type, "hello", 10, 10},
    {3, box_type, "", 3, 7},
    {7, box_type, "abc", 15, 7},
};

TEST(node_extent, follows_the_label_mode_and_the_shape) {
    for (const extent_case& c : extent_cases) {
        shownames = static_cast<std::int16_t>(c.shownames);
        node* n = add_node(c.name, 100, 100, c.type);
        EXPECT_EQ(n->width(), c.width) << c.shownames << " " << c.type << " " << c.name;
        EXPECT_EQ(n->height(), c.height) << c.shownames << " " << c.type << " " << c.name;
    }
}

TEST(node_extent, numbers_count_hidden_nodes_too) {
    shownames = 1;
    node* first = add_node("first", 10, 10, box_type);
    add_node("second", 20, 20, box_type);
    node* third = add_node("third", 30, 30, box_type);
    for (int i = 4; i <= 12; ++i) add_node("more", 40, 40, box_type);
    node* twelfth = first;
    while (twelfth->next) twelfth = twelfth->next;
    takeout(current_graph, first);
    EXPECT_EQ(third->width(), 7);     // "3"
    EXPECT_EQ(twelfth->width(), 11);  // "12"
}

TEST(node_extent, uses_the_current_field) {
    node* n = add_node("ab", 100, 100, box_type);
    n->type[1] = diamond_type;
    current_graph->numfields = 2;
    current_graph->curfield = 1;
    EXPECT_EQ(n->width(), 16);
    node_shape[diamond_type] = shape_box;  // one shape table for every field
    EXPECT_EQ(n->width(), 11);
}

TEST(node_extent, damaged_values_stay_inside_the_tables) {
    node* n = add_node("ab", 100, 100, 40);  // no such type value: drawn as value 0, shapeless
    EXPECT_EQ(node_type_of(n), 0);
    EXPECT_EQ(node_shape_of(n), shape_shapeless);
    node_shape[box_type] = 9;  // no such shape: a bare label
    n->type[0] = box_type;
    EXPECT_EQ(node_shape_of(n), shape_shapeless);
    current_graph->curfield = 99;  // no such field: field 0
    EXPECT_EQ(node_type_of(n), box_type);
    EXPECT_EQ(n->width(), 11);
}

TEST(node_onscreen, needs_the_whole_shape_strictly_inside) {
    struct onscreen_case {
        int x, y, inside;
    };
    const onscreen_case cases[] = {
        {100, 100, 1}, {4, 100, 0}, {5, 100, 1},   {628, 100, 0}, {627, 100, 1},
        {100, 4, 0},   {100, 5, 1}, {100, 447, 0}, {100, 446, 1}, {-50, 100, 0},
    };
    shownames = 0;  // half-extents 4 by 4
    set_graph_viewport();
    for (const onscreen_case& c : cases) {
        node* n = add_node("n", c.x, c.y, box_type);
        EXPECT_EQ(n->onscreen(), c.inside) << c.x << "," << c.y;
    }
    unset_graph_viewport();
}

using node_pixels = draw_area;

TEST_F(node_pixels, shapes_fill_in_the_type_colour_on_a_colour_display) {
    colourp = 1;
    set_up_colours();  // main_bk 8, main_fore 14
    shownames = 0;
    const int red = node_colours[box_type];
    add_node("b", 100, 100, box_type)->draw();
    // The box fills (96,96)-(104,104) without an outline.
    EXPECT_EQ(count(red, 90, 90, 110, 110), 81);
    EXPECT_EQ(at(96, 96), red);
    EXPECT_EQ(at(95, 100), background);
    EXPECT_EQ(at(105, 100), background);

    const int green = node_colours[ellipse_type];
    add_node("e", 200, 100, ellipse_type)->draw();
    EXPECT_EQ(at(200, 100), green);
    EXPECT_EQ(at(204, 100), green);
    EXPECT_EQ(at(200, 96), green);
    EXPECT_EQ(at(205, 100), background);
    EXPECT_EQ(at(204, 96), background);  // the corner of the bounding box stays free

    const int lightblue = node_colours[diamond_type];
    add_node("d", 300, 100, diamond_type)->draw();  // half-extents 6 by 6
    EXPECT_EQ(at(300, 100), lightblue);
    EXPECT_EQ(at(294, 100), lightblue);
    EXPECT_EQ(at(306, 100), lightblue);
    EXPECT_EQ(at(300, 94), lightblue);
    EXPECT_EQ(at(300, 106), lightblue);
    EXPECT_EQ(at(293, 100), background);
    EXPECT_EQ(at(304, 96), background);  // outside the edge from the right corner to the top

    add_node("s", 400, 100, shapeless_type)->draw();
    EXPECT_EQ(count(background, 390, 90, 410, 110), 21 * 21);  // nothing at all without a label
}

TEST_F(node_pixels, a_box_on_a_monochrome_display_is_outlined) {
    colourp = 0;
    set_up_colours();  // main_bk 15, main_fore 0
    shownames = 0;
    add_node("b", 100, 100, box_type)->draw();
    EXPECT_EQ(frame_region(graph_left + 95, graph_top + 95, 11, 11),
              golden("66666666666", "6.........6", "6.fffffff.6", "6.fffffff.6", "6.fffffff.6", "6.fffffff.6",
                     "6.fffffff.6", "6.fffffff.6", "6.fffffff.6", "6.........6", "66666666666"));
}

TEST_F(node_pixels, labels_are_centred_in_the_label_colour) {
    colourp = 1;
    set_up_colours();
    node* n = add_node("abc", 100, 100, box_type);  // half-extents 15 by 7
    n->draw();
    const int red = node_colours[box_type];
    lit_box text;
    EXPECT_GT(count(main_fore, 85, 93, 115, 107, &text), 10);
    EXPECT_EQ(count(main_fore, 0, 0, 632, 451), count(main_fore, 85, 93, 115, 107));
    // The 24 by 8 text cell of "abc" centred on (100, 100) spans x 88..111, y 96..103.
    EXPECT_GE(text.left, 88);
    EXPECT_LE(text.right, 111);
    EXPECT_GE(text.top, 96);
    EXPECT_LE(text.bottom, 103);
    EXPECT_EQ(at(85, 93), red);
    EXPECT_EQ(at(115, 107), red);

    // The same text written by hand at the same place gives the same pixels.
    const std::string drawn = frame_region(graph_left + 85, graph_top + 93, 31, 15);
    setfillstyle(solid_fill, red);
    bar(85, 93, 115, 107);
    setcolor(main_fore);
    settextjustify(center_text, 1);
    outtextxy(100, 100, "abc");
    EXPECT_EQ(frame_region(graph_left + 85, graph_top + 93, 31, 15), drawn);
}

TEST_F(node_pixels, label_colours_keep_the_label_readable) {
    colourp = 1;
    set_up_colours();  // main_bk 8, main_fore 14
    // A type colour equal to main_fore is filled in it and labelled in main_bk.
    current_graph->colours[0][box_type] = 14;
    node* n = add_node("W", 100, 100, box_type);
    n->draw();
    EXPECT_EQ(at(100 - 7, 100 - 7), 14);
    EXPECT_GT(count(8, 93, 93, 107, 107), 0);
    EXPECT_EQ(count(main_fore, 93, 93, 107, 107) + count(8, 93, 93, 107, 107), 15 * 15);

    // A box in main_bk shows only its label (in main_fore).
    current_graph->colours[0][box_type] = 8;
    node* m = add_node("W", 200, 100, box_type);
    m->draw();
    EXPECT_EQ(at(193, 93), 8);
    EXPECT_GT(count(14, 193, 93, 207, 107), 0);

    // A shapeless node on a colour display writes its label only, in main_fore.
    node* s = add_node("W", 300, 100, shapeless_type);
    s->draw();
    EXPECT_EQ(at(293, 93), background);
    EXPECT_GT(count(14, 293, 93, 307, 107), 0);
    EXPECT_EQ(count(14, 293, 93, 307, 107) + count(background, 293, 93, 307, 107), 15 * 15);
}

TEST_F(node_pixels, labels_starting_left_of_the_area_lose_whole_characters) {
    colourp = 1;
    set_up_colours();
    // Centre x = 10 with a 40-pixel label: the first two characters go, "cde" starts at x = 6.
    add_node("abcde", 10, 100, shapeless_type)->draw();
    const std::string drawn = frame_region(graph_left, graph_top + 90, 60, 20);
    setfillstyle(solid_fill, background);
    bar(0, 0, 100, 200);
    setcolor(main_fore);
    settextjustify(left_text, 1);
    outtextxy(6, 100, "cde");
    EXPECT_EQ(frame_region(graph_left, graph_top + 90, 60, 20), drawn);
    EXPECT_GT(count(main_fore, 6, 90, 30, 110), 0);
    EXPECT_EQ(count(main_fore, 0, 90, 5, 110), 0);
}

TEST_F(node_pixels, a_label_wholly_left_of_the_area_is_not_written) {
    colourp = 1;
    set_up_colours();
    // x + textwidth / 2 = 0: the box (half-width 11) is clipped, the label is left out.
    add_node("ab", -8, 100, box_type)->draw();
    const int red = node_colours[box_type];
    EXPECT_EQ(count(red, 0, 93, 3, 107), 4 * 15);
    EXPECT_EQ(at(4, 100), background);
    EXPECT_EQ(count(main_fore, 0, 0, 632, 451), 0);
    // Outside the drawing area nothing is touched.
    EXPECT_EQ(framebuffer[graph_top + 100][graph_left - 1], background);
}

TEST_F(node_pixels, number_and_initial_labels_replace_the_name_only_while_drawing) {
    colourp = 1;
    set_up_colours();
    shownames = 2;
    node* n = add_node("hello", 100, 100, box_type);
    n->draw();
    EXPECT_EQ(n->name, "hello");
    lit_box text;
    count(main_fore, 90, 90, 110, 110, &text);
    EXPECT_GE(text.left, 96);  // one 8-pixel character centred on 100
    EXPECT_LE(text.right, 103);
    EXPECT_EQ(at(93, 93), node_colours[box_type]);  // half-extents 7 by 7
    EXPECT_EQ(at(92, 100), background);
}

}  // namespace

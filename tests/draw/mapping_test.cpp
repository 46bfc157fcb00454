// The drawing area's viewports, fitting network coordinates into it, mapping
// a rectangle onto it, the colour schemes and the whole-degree sine table.
#include <gtest/gtest.h>

#include <cmath>

#include "draw/draw.h"
#include "model/model.h"
#include "platform/platform.h"
#include "support/graphics.h"
#include "support/netbuild.h"
#include "ui/screen.h"
#include "ui/settings.h"

namespace {

// Expected values are compared with ==, under which 0.0f equals -0.0f, so the sign written on a
// zero in these rows is not checked.
struct trig_case {
    int degrees;
    float sin, cos;
};

// Exact table values: the lookups only pick an entry and its sign.
const trig_case trig_cases[] = {
    {0, 0.0f, 1.0f},   {90, 1.0f, 0.0f},   {180, 0.0f, -1.0f}, {270, -1.0f, -0.0f}, {-90, -1.0f, 0.0f},
    {450, 1.0f, 0.0f}, {-720, 0.0f, 1.0f}, {720, -0.0f, 1.0f}, {-180, 0.0f, -1.0f}, {-360, 0.0f, 1.0f},
};

TEST(qsin_qcos, whole_degrees_follow_the_table_in_every_quadrant) {
    for (const trig_case& c : trig_cases) {
        EXPECT_EQ(qsin(c.degrees), c.sin) << c.degrees;
        EXPECT_EQ(qcos(c.degrees), c.cos) << c.degrees;
    }
    // 360 itself is the fourth quadrant's end: its sine is negative zero.
    EXPECT_EQ(qsin(360), 0.0f);
    // EXPECT_EQ cannot tell negative zero from zero, so the sign bit has to be read separately.
    EXPECT_TRUE(std::signbit(qsin(360)));
    EXPECT_EQ(qcos(360), 1.0f);
    // The range runs more than one full turn to either side of zero. The tolerance leaves room for
    // float rounding and for the table's shortened pi.
    for (int d = -400; d <= 800; ++d) {
        EXPECT_NEAR(qsin(d), std::sin(d * M_PI / 180), 2e-6) << d;
        EXPECT_NEAR(qcos(d), std::cos(d * M_PI / 180), 2e-6) << d;
    }
    // Far-off angles are reduced like near ones.
    EXPECT_EQ(qsin(36000 + 30), qsin(30));
    // 36000 is a hundred full turns, so the reduction has to leave exactly 30 or -30 and hit the
    // same table entry.
    EXPECT_EQ(qsin(-36000 - 30), qsin(-30));
}

TEST(sine_table, is_built_with_the_seven_digit_pi) {
    // The table is computed at compile time; it must equal the library sine rounded to float.
    for (int d = 0; d <= 90; ++d) EXPECT_EQ(sine[d], static_cast<float>(std::sin(d / 180.0 * 3.141593))) << d;
    EXPECT_EQ(sine[0], 0.0f);
    // With the shortened pi the sine of 90 degrees falls short of 1 by only about 1e-14, which the
    // rounding to float removes.
    EXPECT_EQ(sine[90], 1.0f);
}

struct scheme_case {
    int colourp;
    int top_bk, main_bk, top_highlight, top_fore, main_fore, scroll_bk, scroll_fore;
};

// Except for top_fore, which is 0 in both, the two schemes differ in every colour, so a colour
// left over from the first row fails in the second.
const scheme_case scheme_cases[] = {
    {1, 7, 8, 4, 0, 14, 7, 8},
    {0, 15, 15, 0, 0, 0, 15, 0},
};

// The start-up checks must stay ahead of the loop, since set_up_colours overwrites both variables.
TEST(set_up_colours, sets_the_scheme_of_the_display_kind) {
    // The screen colours start black, before any scheme is chosen.
    EXPECT_EQ(main_bk, 0);
    EXPECT_EQ(top_bk, 0);
    for (const scheme_case& c : scheme_cases) {
        colourp = static_cast<std::int16_t>(c.colourp);
        set_up_colours();
        EXPECT_EQ(top_bk, c.top_bk) << c.colourp;
        EXPECT_EQ(main_bk, c.main_bk) << c.colourp;
        EXPECT_EQ(top_highlight, c.top_highlight) << c.colourp;
        EXPECT_EQ(top_fore, c.top_fore) << c.colourp;
        EXPECT_EQ(main_fore, c.main_fore) << c.colourp;
        EXPECT_EQ(scroll_bk, c.scroll_bk) << c.colourp;
        EXPECT_EQ(scroll_fore, c.scroll_fore) << c.colourp;
    }
    EXPECT_STREQ(colormap[0], "black");
    EXPECT_STREQ(colormap[7], "lightgray");
    EXPECT_STREQ(colormap[13], "lightmagenta");
    EXPECT_STREQ(colormap[15], "white");
}

// The extents are the largest coordinates relative to the viewport's corner: 638 - 6 = 632 and 473
// - 22 = 451. Both ends are inclusive, so the area is 633 by 452 pixels.
TEST(viewports, track_the_extents_of_the_area_set_last) {
    set_graph_viewport();
    EXPECT_EQ(curmaxx, 632);
    EXPECT_EQ(curmaxy, 451);
    EXPECT_TRUE(viewport_is(6, 22, 638, 473, 1));
    unset_graph_viewport();
    EXPECT_EQ(curmaxx, 639);
    EXPECT_EQ(curmaxy, 479);
    EXPECT_EQ(viewmaxx(), 639);
    EXPECT_EQ(viewmaxy(), 479);
}

// Out-of-range values stop at the nearest int32 limit and NaN gives 0. A bare cast from double
// would be undefined for these inputs.
TEST(to_pixel, truncates_toward_zero_within_range) {
    EXPECT_EQ(to_pixel(2.9), 2);
    EXPECT_EQ(to_pixel(-2.9), -2);
    EXPECT_EQ(to_pixel(1e12), INT32_MAX);
    EXPECT_EQ(to_pixel(-1e12), INT32_MIN);
    EXPECT_EQ(to_pixel(NAN), 0);
}

}  // namespace

namespace {

// Sets only the network position ux, uy. The pixel position x, y is left for scale_coords to work
// out or for the test to assign.
node* add_user_node(const char* name, float ux, float uy, int type = 1) {
    node* n = newnode();
    n->name = name;
    n->ux = ux;
    n->uy = uy;
    n->type[0] = static_cast<std::int16_t>(type);
    return append_node(current_graph, n);
}

using scale_coords_net = net_test;

// Each margin is the half-extent plus 5, which puts the centres between 4 + 5 = 9 and 632 - 4 - 5
// = 623 across, and between 9 and 451 - 4 - 5 = 442 down. One node may be the extreme on two
// sides, as d is here.
TEST_F(scale_coords_net, puts_the_extreme_shapes_five_pixels_inside_the_area) {
    shownames = 0;  // half-extents 4 by 4
    graph* g = net("a b c d; a@@-3,10 b@@5,-2 c@@1,4 d@@9,30");
    node *a = nth_node(g, 1), *b = nth_node(g, 2), *c = nth_node(g, 3), *d = nth_node(g, 4);
    scale_coords(g);
    EXPECT_EQ(g->left, a);
    EXPECT_EQ(g->right, d);
    EXPECT_EQ(g->top, b);
    EXPECT_EQ(g->bottom, d);
    EXPECT_EQ(a->x, 9);
    EXPECT_EQ(d->x, 623);
    EXPECT_EQ(b->y, 9);
    EXPECT_EQ(d->y, 442);
    // In between: 9 + (1 - -3) * 614 / 12 and 9 + (4 - -2) * 433 / 32, truncated.
    EXPECT_EQ(c->x, 9 + 204);
    EXPECT_EQ(c->y, 9 + 81);
    // The whole screen is the viewport again.
    EXPECT_EQ(curmaxx, 639);
}

// Each side takes its margin from the node that is extreme there, so a large shape on the left
// does not widen the right margin. The diamond's 28.5 is truncated to 28.
TEST(scale_coords, the_shapes_of_the_extreme_nodes_set_the_margins) {
    shownames = 3;
    node* a = add_user_node("abcd", 0, 0, 3);  // a diamond: half-extents (16 + 3) * 1.5 = 28 by 10
    node* b = add_user_node("xy", 10, 10, 1);  // a box: 11 by 7
    scale_coords(current_graph);
    EXPECT_EQ(a->x, 28 + 5);
    EXPECT_EQ(b->x, 632 - 11 - 5);
    EXPECT_EQ(a->y, 10 + 5);
    EXPECT_EQ(b->y, 451 - 7 - 5);
}

// Equal coordinates leave a span of zero to scale by, so that axis uses the middle instead: 632 /
// 2 = 316 or 451 / 2 = 225, truncated. The axes are judged separately, and y is still spread from
// 9 to 442 in the first graph.
TEST_F(scale_coords_net, a_single_coordinate_lands_on_the_centre_line) {
    shownames = 0;
    graph* g = net("a b; a@@2,5 b@@2,7");
    scale_coords(g);
    EXPECT_EQ(nth_node(g, 1)->x, 316);
    EXPECT_EQ(nth_node(g, 2)->x, 316);
    EXPECT_EQ(nth_node(g, 1)->y, 9);
    EXPECT_EQ(nth_node(g, 2)->y, 442);

    graph* one = net("only; only@@7,7");
    scale_coords(one);
    EXPECT_EQ(nth_node(one, 1)->x, 316);
    EXPECT_EQ(nth_node(one, 1)->y, 225);
    EXPECT_EQ(one->left, nth_node(one, 1));
    EXPECT_EQ(one->bottom, nth_node(one, 1));

    graph* empty = net("");
    scale_coords(empty);  // nothing to fit
    EXPECT_EQ(empty->left, nullptr);
}

// Node a is hidden and still becomes the left and top extreme, whereas bounding_box skips hidden
// nodes.
TEST_F(scale_coords_net, the_earliest_of_equal_extremes_wins_and_hidden_nodes_count) {
    shownames = 0;
    graph* g = net("a b c d; a@@0,0 b@@0,0 c@@5,5 d@@5,5 !a");
    scale_coords(g);
    EXPECT_EQ(g->left, nth_node(g, 1));
    EXPECT_EQ(g->top, nth_node(g, 1));
    EXPECT_EQ(g->right, nth_node(g, 3));
    EXPECT_EQ(g->bottom, nth_node(g, 3));
    EXPECT_EQ(nth_node(g, 2)->x, 9);
    EXPECT_EQ(nth_node(g, 4)->x, 623);
}

// A position becomes its offset from the rectangle's left or top, times 627 or 446, divided by the
// rectangle's width or height. In the doubled rectangle y = 101 gives 101 * 446 / 892 = 50.5,
// stored as 50.
TEST(zoom_coords, maps_the_rectangle_onto_the_area) {
    node* a = add_user_node("a", 0, 0);
    node* b = add_user_node("b", 0, 0);
    struct zoom_case {
        std::int32_t l, t, r, b;
        std::int32_t ax, ay, bx, by;      // positions before
        std::int32_t ax2, ay2, bx2, by2;  // and after
    };
    const zoom_case cases[] = {
        {0, 0, 627, 446, 10, 20, 600, 400, 10, 20, 600, 400},      // the area itself: nothing moves
        {100, 100, 100, 300, 10, 20, 600, 400, 10, 20, 600, 400},  // no width: nothing changes
        {100, 100, 300, 100, 10, 20, 600, 400, 10, 20, 600, 400},  // no height
        {100, 100, 727, 546, 100, 100, 727, 546, 0, 0, 627, 446},  // a shifted rectangle
        {0, 0, 1254, 892, 100, 101, 1254, 892, 50, 50, 627, 446},  // twice the size: halved, truncated
        {0, 0, 627, 446, -9, -9, 5000, 5000, -9, -9, 5000, 5000},  // nodes outside stay outside
    };
    for (const zoom_case& c : cases) {
        // The same two nodes serve all cases, so their positions are set afresh before each call.
        a->x = c.ax, a->y = c.ay, b->x = c.bx, b->y = c.by;
        zoom_coords(c.l, c.t, c.r, c.b);
        EXPECT_EQ(a->x, c.ax2) << c.l << "," << c.t << "," << c.r << "," << c.b;
        EXPECT_EQ(a->y, c.ay2) << c.l << "," << c.t << "," << c.r << "," << c.b;
        EXPECT_EQ(b->x, c.bx2) << c.l << "," << c.t << "," << c.r << "," << c.b;
        EXPECT_EQ(b->y, c.by2) << c.l << "," << c.t << "," << c.r << "," << c.b;
    }
    EXPECT_EQ(curmaxx, 639);
    // The last case leaves both nodes outside the area, yet zoomed still reads 0.
    EXPECT_EQ(zoomed, 0);
}

}  // namespace

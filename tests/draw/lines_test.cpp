// Lines, arrowheads, loops and curves: the border geometry, the arrowhead's
// corners, the strength tables, and pixel probes of what myline and
// draw_arrow leave on the frame.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "draw/draw_fixture.h"
#include "interact/interact.h"
#include "platform/platform_internal.h"
#include "ui/mouse.h"
#include "ui/screen.h"
#include "ui/settings.h"

namespace {

TEST(wherehit, crosses_a_vertical_line_or_gives_30000_for_a_vertical_one) {
    struct wherehit_case {
        std::int32_t x1, y1, x2, y2, xl, y;
    };
    const wherehit_case cases[] = {
        {0, 0, 10, 10, 5, 5},         {0, 0, 10, 20, 5, 10},   {10, 0, 0, 20, 5, 10},
        {0, 0, 3, 10, 1, 3},          {0, 0, 3, -10, 1, -3},   {5, 7, 5, 100, 5, 30000},
        {100, 100, 200, 100, 0, 100}, {0, 0, 1000, 1, 999, 0},  // 0.999 truncates toward zero
    };
    for (const wherehit_case& c : cases)
        EXPECT_EQ(wherehit(c.x1, c.y1, c.x2, c.y2, c.xl), c.y)
            << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
}

TEST(diagcross, meets_the_diamond_edge_or_stays_at_the_source_when_parallel) {
    struct diag_case {
        std::int32_t x1, y1, x2, y2, dx, dy, xh, yh;
    };
    const diag_case cases[] = {
        {80, 100, 100, 100, -6, -6, 94, 100},    // from straight left into a 6 by 6 diamond
        {120, 100, 100, 100, 6, -6, 106, 100},   // from straight right
        {100, 60, 100, 100, -6, -10, 100, 90},   // from straight above, half-height 10
        {100, 100, 100, 100, -6, -6, 100, 100},  // the source on the centre: no crossing
        {80, 80, 100, 100, -6, -6, 97, 97},      // along the diagonal, halfway along the edge
    };
    for (const diag_case& c : cases) {
        std::int32_t xh = -1, yh = -1;
        diagcross(c.x1, c.y1, c.x2, c.y2, c.dx, c.dy, &xh, &yh);
        EXPECT_EQ(xh, c.xh) << c.x1 << "," << c.y1;
        EXPECT_EQ(yh, c.yh) << c.x1 << "," << c.y1;
    }
}

TEST(line_val, is_zero_on_the_line_with_opposite_signs_on_its_sides) {
    EXPECT_EQ(line_val(0, 0, 10, 0, 5, 0), 0.0);
    EXPECT_LT(line_val(0, 0, 10, 0, 5, -3) * line_val(0, 0, 10, 0, 5, 3), 0.0);
    EXPECT_EQ(line_val(0, 0, 10, 0, 5, 3), 30.0);
    EXPECT_EQ(line_val(2, 2, 2, 12, 7, 0), -50.0);
}

struct arrow_case {
    std::int32_t x1, y1, xh, yh;
    int degrees;
    std::int32_t corners[6];
};

// Defaults arrowfan 18, arrowlength 10: the sides are 10 cos 18 = 9.5 and 10 sin 18 = 3.1 off the axis.
const arrow_case arrow_cases[] = {
    {0, 100, 100, 100, 0, {100, 100, 90, 97, 90, 103}},         // right
    {100, 0, 100, 100, 90, {100, 100, 103, 90, 97, 90}},        // straight down
    {100, 200, 100, 100, -90, {100, 100, 97, 110, 103, 110}},   // straight up
    {200, 100, 100, 100, -180, {100, 100, 110, 103, 110, 97}},  // straight left
    {100, 100, 100, 100, 90, {100, 100, 103, 90, 97, 90}},      // no length: taken as pointing down
    {0, 0, 100, 100, 45, {100, 100, 95, 91, 91, 95}},           // down and right
};

TEST(arrowhead, corners_follow_the_whole_degree_direction) {
    for (const arrow_case& c : arrow_cases) {
        EXPECT_EQ(arrow_degrees(c.x1, c.y1, c.xh, c.yh), c.degrees) << c.x1 << "," << c.y1;
        std::int32_t corners[6];
        arrowhead_corners(c.x1, c.y1, c.xh, c.yh, corners);
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(corners[i], c.corners[i]) << c.x1 << "," << c.y1 << " corner " << i;
    }
}

// The arctangent rounded through a float to whole degrees, left-pointing
// directions half a turn on: what arrow_degrees must give for every direction.
int degrees_by_atan(std::int64_t dx, std::int64_t dy) {
    constexpr double pi = 3.14159265358979323846;
    float alpha = dx == 0 ? static_cast<float>(pi / 2)
                          : static_cast<float>(std::atan(static_cast<double>(dy) / static_cast<double>(dx)));
    if (dx < 0 || (dx == 0 && dy < 0)) alpha = static_cast<float>(alpha - pi);
    return static_cast<int>(std::floor(alpha * 180 * 0.3183098861837907 + 0.5));
}

TEST(arrowhead, degrees_are_the_rounded_arctangent_in_every_direction) {
    // Every direction across the screen and beyond it, and slopes far from 1.
    for (std::int32_t dx = -700; dx <= 700; ++dx)
        for (std::int32_t dy = -700; dy <= 700; ++dy)
            ASSERT_EQ(arrow_degrees(0, 0, dx, dy), degrees_by_atan(dx, dy)) << dx << "," << dy;
    const std::int32_t far[] = {1, 2, 3, 999, 30000, 65535, 2000000, 2147483647};
    for (std::int32_t a : far)
        for (std::int32_t b : far)
            for (const auto& [sx, sy] : {std::pair{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
                const std::int32_t dx = sx * a, dy = sy * b;
                EXPECT_EQ(arrow_degrees(0, 0, dx, dy), degrees_by_atan(dx, dy)) << dx << "," << dy;
                EXPECT_EQ(arrow_degrees(-a, 0, 0, dy), degrees_by_atan(a, dy)) << a << "," << dy;
            }
}

TEST(strength_tables, index_by_strength_and_hold_strengths_beyond_them) {
    struct strength_case {
        int strength, colour, style, thick;
    };
    const strength_case cases[] = {
        {1, 1, solid_line, norm_width},
        {2, 4, solid_line, thick_width},
        {3, 2, dotted_line, norm_width},
        {5, 7, center_line, norm_width},
        {8, 3, dashed_line, thick_width},
        {10, 14, solid_line, thick_width},
        {11, 14, dotted_line, norm_width},
        {16, 14, dashed_line, thick_width},
        {17, 14, dashed_line, thick_width},  // past the tables: the last entry
        {1000, 14, dashed_line, thick_width},
        {-2, 4, solid_line, thick_width},  // a negative strength: its magnitude
        {-32768, 14, dashed_line, thick_width},
        {0, 1, solid_line, norm_width},  // zero: like strength 1
    };
    for (const strength_case& c : cases) {
        EXPECT_EQ(line_colour_of(c.strength), c.colour) << c.strength;
        EXPECT_EQ(line_style_of(c.strength), c.style) << c.strength;
        EXPECT_EQ(line_thick_of(c.strength), c.thick) << c.strength;
    }
}

TEST(set_hit, finds_the_border_crossing_and_its_side) {
    struct hit_case {
        int names, type;      // label mode and type of the target
        std::int32_t sx, sy;  // source centre; the target sits at (100, 100)
        std::int32_t xh, yh;
        int quad;
    };
    const hit_case cases[] = {
        {0, box_type, 100, 50, 100, 96, 1},       // straight down into a box: the top side
        {0, box_type, 100, 150, 100, 104, 3},     // straight up: the bottom side
        {0, box_type, 50, 100, 96, 100, 4},       // from the left
        {0, box_type, 150, 100, 104, 100, 2},     // from the right
        {3, box_type, 50, 50, 93, 93, 1},         // a box of 11 by 7 from the upper left: the top side
        {3, ellipse_type, 50, 50, 93, 93, 1},     // an ellipse counts as its box
        {3, shapeless_type, 0, 100, 89, 100, 4},  // and so does a bare label
        {0, diamond_type, 80, 100, 94, 100, 4},   // a 6 by 6 diamond from straight left
        {0, diamond_type, 120, 100, 106, 100, 1}, {0, diamond_type, 120, 120, 103, 103, 2},
        {0, diamond_type, 80, 80, 97, 97, 4},     {0, diamond_type, 80, 120, 97, 103, 3},
    };
    for (const hit_case& c : cases) {
        shownames = static_cast<std::int16_t>(c.names);
        node* from = add_node("s", c.sx, c.sy, box_type);
        node* to = add_node("ab", 100, 100, c.type);
        std::int32_t xh = -1, yh = -1;
        int quad = -1;
        set_hit(from, to, nullptr, to->width(), to->height(), &xh, &yh, &quad);
        EXPECT_EQ(xh, c.xh) << c.names << " " << c.type << " from " << c.sx << "," << c.sy;
        EXPECT_EQ(yh, c.yh) << c.names << " " << c.type << " from " << c.sx << "," << c.sy;
        EXPECT_EQ(quad, c.quad) << c.names << " " << c.type << " from " << c.sx << "," << c.sy;
    }
}

TEST(set_hit, a_curve_arrives_from_its_second_control_point) {
    shownames = 0;
    node* a = add_node("a", 100, 100, box_type);
    node* b = add_node("b", 300, 300, box_type);
    nodelist* cell = add_line(a, b);
    bend(cell, 0.5f, 0.5f, 1.0f, 0.0f);  // second control point (300, 100): straight above b
    std::int32_t xh, yh;
    int quad;
    set_hit(a, b, cell, 4, 4, &xh, &yh, &quad);
    EXPECT_EQ(xh, 300);
    EXPECT_EQ(yh, 296);
    EXPECT_EQ(quad, 1);
}

TEST(set_hit, a_loop_hits_far_away_except_on_a_diamond) {
    shownames = 0;
    node* box = add_node("b", 100, 100, box_type);
    node* diamond = add_node("d", 200, 100, diamond_type);
    std::int32_t xh, yh;
    int quad;
    set_hit(box, box, nullptr, 4, 4, &xh, &yh, &quad);
    EXPECT_EQ(xh, 30000);
    set_hit(diamond, diamond, nullptr, 6, 6, &xh, &yh, &quad);
    EXPECT_EQ(xh, 200);
    EXPECT_EQ(yh, 100);
    EXPECT_EQ(arrow_degrees(200, 100, xh, yh), 90);  // so its arrowhead points down
}

TEST(set_bez_pars, clamps_the_control_points_to_the_screen_size) {
    node* a = add_node("a", 100, 100, box_type);
    node* b = add_node("b", 300, 300, box_type);
    nodelist* cell = add_line(a, b);
    bend(cell, 5.0f, -5.0f, 0.5f, 0.5f);  // first control point (1100, -900) becomes (640, 0)
    std::int32_t ax, ay, bx, by, cx, cy;
    set_bez_pars(a, b, cell, &ax, &ay, &bx, &by, &cx, &cy);
    EXPECT_EQ(cx, 1620);
    EXPECT_EQ(cy, -300);
    EXPECT_EQ(bx, -2940);
    EXPECT_EQ(by, 900);
    EXPECT_EQ(ax, 1520);
    EXPECT_EQ(ay, -400);
    // The polynomial still runs from a's centre (t = 0) to b's (t = 1).
    EXPECT_EQ(ax + bx + cx + a->x, b->x);
    EXPECT_EQ(ay + by + cy + a->y, b->y);
}

using line_pixels = draw_area;

TEST_F(line_pixels, straight_lines_run_centre_to_centre_or_stop_at_a_bare_label) {
    shownames = 3;
    setcolor(2);
    node* a = add_node("ab", 100, 100, box_type);
    node* b = add_node("ab", 200, 100, box_type);
    myline(a, b, add_line(a, b));
    EXPECT_EQ(count(2, 100, 100, 200, 100), 101);
    EXPECT_EQ(count_all(2), 101);

    // Bare labels (half-extents 11 by 7) end the line at their box border.
    node* c = add_node("ab", 100, 200, shapeless_type);
    node* d = add_node("ab", 200, 200, shapeless_type);
    setcolor(3);
    myline(c, d, add_line(c, d));
    EXPECT_EQ(count_all(3), 189 - 111 + 1);
    EXPECT_EQ(at(111, 200), 3);
    EXPECT_EQ(at(189, 200), 3);
}

TEST_F(line_pixels, lines_with_an_end_outside_the_area_or_no_length_are_left_out) {
    shownames = 0;
    setcolor(2);
    struct skip_case {
        std::int32_t x1, y1, x2, y2;
    };
    const skip_case cases[] = {
        {0, 100, 200, 100}, {-50, 100, 200, 100}, {100, 100, 632, 100},
        {100, 0, 100, 200}, {100, 100, 100, 451}, {150, 150, 150, 150},
    };
    for (const skip_case& c : cases) {
        node* a = add_node("a", c.x1, c.y1, box_type);
        node* b = add_node("b", c.x2, c.y2, box_type);
        myline(a, b, add_line(a, b));
        EXPECT_EQ(count_all(2), 0) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
    }
    // The arrowhead of a line from outside is still drawn (and clipped).
    setfillstyle(solid_fill, 2);
    node* out = add_node("out", -50, 100, box_type);
    node* in = add_node("in", 100, 100, box_type);
    draw_arrow(out, in, add_line(out, in), 1);
    EXPECT_EQ(at(96, 100), 2);
    EXPECT_EQ(at(90, 100), 2);
}

TEST_F(line_pixels, a_loop_is_two_strokes_and_an_upper_half_circle) {
    shownames = 3;
    setcolor(2);
    node* n = add_node("abcd", 100, 100, box_type);  // half-width 19: strokes 9 pixels off the centre
    myline(n, n, add_line(n, n));
    for (int y = 90; y <= 100; ++y) {
        EXPECT_EQ(at(91, y), 2) << y;
        EXPECT_EQ(at(109, y), 2) << y;
    }
    EXPECT_EQ(at(100, 81), 2);                      // the top of the half circle of radius 9 around (100, 90)
    EXPECT_EQ(count(2, 80, 91, 120, 120), 2 * 10);  // below the strokes' tops only the strokes
    EXPECT_EQ(count(2, 80, 60, 120, 80), 0);
}

TEST_F(line_pixels, strengths_draw_in_their_style_thickness_or_colour) {
    shownames = 0;
    struct style_case {
        int strength;
        std::int32_t lit;  // pixels of a 101-pixel horizontal line
    };
    // Thickness mode as the full redraw sets it: style and thickness of the strength.
    const style_case cases[] = {{1, 101}, {2, 303}, {9, 101}, {10, 303}, {-2, 303}};
    int row = 20;
    for (const style_case& c : cases) {
        setcolor(2);
        setlinestyle(line_style_of(c.strength), 0, line_thick_of(c.strength));
        node* a = add_node("a", 100, row, box_type);
        node* b = add_node("b", 200, row, box_type);
        myline(a, b, add_line(a, b, c.strength));
        EXPECT_EQ(count(2, 90, row - 5, 210, row + 5), c.lit) << c.strength;
        setfillstyle(solid_fill, background);
        bar(0, row - 5, 632, row + 5);
        row += 20;
    }
    // The dashed styles leave gaps, each differently.
    std::string patterns[4];
    for (int strength = 1; strength <= 7; strength += 2) {
        setcolor(2);
        setlinestyle(line_style_of(strength), 0, line_thick_of(strength));
        node* a = add_node("a", 100, 300, box_type);
        node* b = add_node("b", 200, 300, box_type);
        myline(a, b, add_line(a, b, strength));
        patterns[strength / 2] = frame_region(graph_left + 100, graph_top + 300, 101, 1);
        const int lit = count(2, 100, 300, 200, 300);
        if (strength == 1)
            EXPECT_EQ(lit, 101);
        else
            EXPECT_LT(lit, 101) << strength;
        EXPECT_GT(lit, 30) << strength;
        setfillstyle(solid_fill, background);
        bar(0, 290, 632, 310);
    }
    EXPECT_NE(patterns[1], patterns[2]);
    // Strengths past the table look like the last one, 16: dashed and thick.
    std::string past[2];
    for (int i = 0; i < 2; ++i) {
        const int strength = 16 + i;
        setcolor(2);
        setlinestyle(line_style_of(strength), 0, line_thick_of(strength));
        node* a = add_node("a", 100, 300, box_type);
        node* b = add_node("b", 200, 300, box_type);
        myline(a, b, add_line(a, b, strength));
        past[i] = frame_region(graph_left + 90, graph_top + 295, 121, 11);
        setfillstyle(solid_fill, background);
        bar(0, 290, 632, 310);
    }
    EXPECT_EQ(past[0], past[1]);
    EXPECT_NE(patterns[2], patterns[3]);
    EXPECT_NE(patterns[1], patterns[3]);
}

TEST_F(line_pixels, arrowheads_sit_on_the_border_in_the_strength_colour_or_the_callers) {
    shownames = 0;
    node* a = add_node("a", 100, 100, box_type);
    node* b = add_node("b", 200, 100, box_type);
    nodelist* cell = add_line(a, b, 2);
    setcolor(main_fore);
    myline(a, b, cell);
    // Thickness mode: the caller's fill and colour (here 5).
    setcolor(5);
    setfillstyle(solid_fill, 5);
    draw_arrow(a, b, cell, 2);
    EXPECT_EQ(at(196, 100), 5);  // the tip on the left side of b's box
    EXPECT_EQ(at(186, 97), 5);   // the back corners
    EXPECT_EQ(at(186, 103), 5);
    EXPECT_EQ(at(190, 100), 5);  // filled, over the line
    EXPECT_EQ(at(197, 100), main_fore);
    EXPECT_EQ(count(5, 180, 90, 200, 110), count_all(5));

    // Colour mode: the strength's colour, red for strength 2, whatever the caller set.
    linecolour = 1;
    setcolor(5);
    setfillstyle(solid_fill, 5);
    node* c = add_node("c", 100, 200, box_type);
    node* d = add_node("d", 200, 200, box_type);
    draw_arrow(c, d, add_line(c, d, 2), 2);
    EXPECT_EQ(at(196, 200), 4);
    EXPECT_EQ(at(190, 200), 4);
    EXPECT_EQ(getcolor(), 4);
    EXPECT_EQ(count(5, 180, 190, 200, 210), 0);
}

TEST_F(line_pixels, a_loop_shows_an_arrowhead_only_on_a_diamond) {
    shownames = 0;
    setcolor(5);
    setfillstyle(solid_fill, 5);
    node* box = add_node("b", 100, 100, box_type);
    draw_arrow(box, box, add_line(box, box), 1);
    EXPECT_EQ(count_all(5), 0);
    node* diamond = add_node("d", 300, 100, diamond_type);
    draw_arrow(diamond, diamond, add_line(diamond, diamond), 1);
    // Tip at the centre, pointing down: the back corners 10 pixels up.
    EXPECT_EQ(at(300, 100), 5);
    EXPECT_EQ(at(300, 92), 5);
    EXPECT_EQ(count(5, 280, 80, 320, 120), count_all(5));
    EXPECT_EQ(count(5, 280, 101, 320, 120), 0);
}

// Every lit pixel lies within `slack` pixels of the segment (x1, y1)-(x2, y2).
bool all_near_segment(int c, double x1, double y1, double x2, double y2, double slack) {
    for (int y = 0; y <= 451; ++y)
        for (int x = 0; x <= 632; ++x) {
            if (framebuffer[graph_top + y][graph_left + x] != c) continue;
            const double dx = x2 - x1, dy = y2 - y1;
            double t = ((x - x1) * dx + (y - y1) * dy) / (dx * dx + dy * dy);
            t = std::clamp(t, 0.0, 1.0);
            if (std::hypot(x - (x1 + t * dx), y - (y1 + t * dy)) > slack) return false;
        }
    return true;
}

TEST_F(line_pixels, curves_follow_their_control_points_and_end_at_the_centre) {
    shownames = 0;
    setcolor(2);
    node* a = add_node("a", 100, 100, box_type);
    node* b = add_node("b", 300, 200, box_type);
    nodelist* flat = add_line(a, b);
    bend(flat, 0.333f, 0.333f, 0.667f, 0.667f);  // on the straight line
    myline(a, b, flat);
    EXPECT_TRUE(all_near_segment(2, 100, 100, 300, 200, 1.5));
    EXPECT_EQ(at(100, 100), 2);
    EXPECT_EQ(at(300, 200), 2);

    setcolor(3);
    node* c = add_node("c", 100, 250, box_type);
    node* d = add_node("d", 300, 440, box_type);
    nodelist* bent = add_line(c, d);
    bend(bent, 1.0f, 0.0f, 1.0f, 0.0f);  // both control points at (300, 250)
    myline(c, d, bent);
    // Halfway the curve passes (275, 273.75); it starts and ends at the centres.
    EXPECT_GT(count(3, 273, 272, 277, 276), 0);
    EXPECT_EQ(at(100, 250), 3);
    EXPECT_EQ(at(300, 440), 3);
    EXPECT_FALSE(all_near_segment(3, 100, 250, 300, 440, 10));
    EXPECT_EQ(bent->bez->at(0), 1.0f);  // drawing leaves the curve alone
}

TEST_F(line_pixels, drawing_twice_by_exclusive_or_removes_lines_and_curves) {
    shownames = 0;
    node* a = add_node("a", 100, 100, box_type);
    node* b = add_node("b", 300, 300, box_type);
    node* c = add_node("c", 400, 100, box_type);
    nodelist* straight = add_line(a, b);
    nodelist* curved = add_line(b, c);
    bend(curved, 0.2f, 0.9f, 0.5f, 1.3f);
    const std::string before = frame_region(0, 0, 640, 480);
    setcolor(2);
    setwritemode(xor_put);
    for (float step : {0.01f, 0.1f}) {
        c_del = step;
        myline(a, b, straight);
        myline(b, c, curved);
        EXPECT_NE(frame_region(0, 0, 640, 480), before);
        myline(a, b, straight);
        myline(b, c, curved);
        EXPECT_EQ(frame_region(0, 0, 640, 480), before) << step;
    }
    setwritemode(copy_put);
}

TEST_F(line_pixels, a_curved_arrow_meets_the_border_where_the_curve_does) {
    shownames = 0;
    setcolor(5);
    setfillstyle(solid_fill, 5);
    node* a = add_node("a", 100, 100, box_type);
    node* b = add_node("b", 300, 300, box_type);
    nodelist* cell = add_line(a, b);
    bend(cell, 1.0f, 0.0f, 1.0f, 0.0f);  // arrives at b from straight above
    draw_arrow(a, b, cell, 1);
    lit_box arrow;
    EXPECT_GT(count(5, 0, 0, 632, 451, &arrow), 10);
    // Pointing down with its tip on the top side (y 296), its back 10 pixels up.
    EXPECT_EQ(arrow.bottom, 296);
    EXPECT_EQ(arrow.top, 286);
    EXPECT_GE(arrow.left, 295);
    EXPECT_LE(arrow.right, 304);
}

TEST_F(line_pixels, a_curve_that_starts_inside_the_target_gets_no_arrowhead) {
    shownames = 3;
    setcolor(5);
    setfillstyle(solid_fill, 5);
    node* a = add_node("a", 100, 100, box_type);
    node* b = add_node("abcdef", 104, 100, box_type);  // a's centre lies inside b's box
    nodelist* cell = add_line(a, b);
    bend(cell, 0.2f, 0.9f, 0.5f, 1.3f);
    key_push(' ');  // no notice: the key stays unread
    draw_arrow(a, b, cell, 1);
    EXPECT_EQ(count_all(5), 0);
    EXPECT_TRUE(kbhit());
    EXPECT_FALSE(arrow_has_tip(a, b, cell));
    EXPECT_EQ(b->name, "abcdef");
    EXPECT_EQ(cell->bez->at(3), 1.3f);
}

TEST_F(line_pixels, every_drawing_call_gives_the_pointer_back_as_it_found_it) {
    ASSERT_NE(create_mouse(), nullptr);
    mouse->showcursor();
    const int shown = mouse_driver_counter();
    node* a = add_node("a", 100, 100, box_type);
    node* b = add_node("b", 200, 150, diamond_type);
    nodelist* cell = add_line(a, b);
    a->draw();
    myline(a, b, cell);
    myline(a, a, nullptr);
    draw_arrow(a, b, cell, 1);
    bend(cell, 0.2f, 0.9f, 0.5f, 1.3f);
    myline(a, b, cell);
    draw_arrow(a, b, cell, 1);
    EXPECT_EQ(mouse_driver_counter(), shown);
    delete_mouse();
}

}  // namespace

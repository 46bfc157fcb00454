// Filled areas: bar with the fill styles, fillpoly and fillellipse.
#include <gtest/gtest.h>

#include <string>

#include "platform/graphics_golden.h"
#include "platform/platform.h"

TEST(graphics_areas, bar_fills_both_corners_and_has_no_outline) {
    struct bar_case {
        const char* what;
        int l, t, r, b;
        std::string expected;
    };
    // Corners and goldens are in screen coordinates. The viewport shows columns 1 to 4 and rows 1
    // to 2, so the last case, -5 to 100, keeps just those.
    const bar_case cases[] = {
        {"in order", 1, 1, 3, 2, golden(".....", ".444.", ".444.", ".....")},
        {"reversed", 3, 2, 1, 1, golden(".....", ".444.", ".444.", ".....")},
        {"one pixel", 2, 2, 2, 2, golden(".....", ".....", "..4..", ".....")},
        {"clipped by the viewport", -5, -5, 100, 2, golden(".....", ".4444", ".4444", ".....")},
    };
    for (const auto& c : cases) {
        reset_platform_state();
        // Colour 15 differs from the fill colour 4, so an outline would show up as "f" in the
        // golden text.
        setcolor(15);
        setfillstyle(solid_fill, 4);
        setviewport(1, 1, 4, 2, 1);
        // The viewport's origin is at screen (1, 1), hence the 1 taken off each coordinate.
        bar(c.l - 1, c.t - 1, c.r - 1, c.b - 1);
        EXPECT_EQ(frame_region(0, 0, 5, 4), c.expected) << c.what;
    }
}

TEST(graphics_areas, bar_clips_huge_and_reversed_coordinates) {
    setfillstyle(solid_fill, 1);
    bar(2000000000, 2000000000, -2000000000, -2000000000);
    EXPECT_EQ(lit_pixels(), 640 * 480);
}

TEST(graphics_areas, user_patterns_are_fixed_to_the_screen) {
    // The highest bit is the leftmost pixel: 0xaa lights the even columns and 0x55 the odd ones,
    // on alternating rows.
    const char checker[8] = {char(0xaa), 0x55, char(0xaa), 0x55, char(0xaa), 0x55, char(0xaa), 0x55};
    setfillpattern(checker, 2);
    fillsettingstype fs;
    getfillsettings(&fs);
    EXPECT_EQ(fs.pattern, user_fill);
    EXPECT_EQ(fs.color, 2);
    bar(0, 0, 9, 1);
    setviewport(3, 2, 20, 20, 1);
    // The bar covers screen columns 3 to 9 of row 2. That row uses 0xaa, so 4, 6 and 8 light up; a
    // pattern tied to the viewport would light 3 first.
    bar(0, 0, 6, 0);  // starts at screen x 3: the pattern does not move with the viewport
    EXPECT_EQ(frame_region(0, 0, 10, 3), golden("2.2.2.2.2.", ".2.2.2.2.2", "....2.2.2."));
}

TEST(graphics_areas, empty_fill_uses_the_background_colour) {
    setfillstyle(solid_fill, 5);
    bar(0, 0, 3, 0);
    setfillstyle(empty_fill, 5);
    // The colour given with empty_fill is ignored: the two middle pixels go from 5 to 0.
    bar(1, 0, 2, 0);
    EXPECT_EQ(frame_region(0, 0, 4, 1), golden("5..5"));
}

TEST(graphics_areas, fillpoly_fills_a_diamond_and_outlines_it) {
    setcolor(15);
    setfillstyle(solid_fill, 2);
    const int diamond[] = {4, 0, 8, 4, 4, 8, 0, 4};
    // Shifts the diamond by one pixel, so its point at x 0 is lit in column 1 and its point at y 8
    // in row 9.
    setviewport(1, 1, 639, 479, 1);
    fillpoly(4, diamond);
    EXPECT_EQ(frame_region(1, 1, 9, 9),
              golden("....f....", "...f2f...", "..f222f..", ".f22222f.", "f2222222f", ".f22222f.",
                     "..f222f..", "...f2f...", "....f...."));
    EXPECT_EQ(lit_bounds().left, 1);
    EXPECT_EQ(lit_bounds().bottom, 9);
}

TEST(graphics_areas, fillpoly_outline_ignores_exclusive_or) {
    // Fill and outline share colour 15, so an outline drawn by exclusive or over the fill would
    // turn black (15 ^ 15 = 0). The three pixels checked are two corners and the middle of the
    // slanted side.
    setwritemode(xor_put);
    setfillstyle(solid_fill, 15);
    setcolor(15);
    const int triangle[] = {0, 0, 6, 0, 0, 6};
    fillpoly(3, triangle);
    EXPECT_EQ(framebuffer[0][0], 15);
    EXPECT_EQ(framebuffer[0][6], 15);
    EXPECT_EQ(framebuffer[3][3], 15);
}

TEST(graphics_areas, fillpoly_is_clipped_and_survives_wild_points) {
    setfillstyle(solid_fill, 3);
    const int wild[] = {-2000000000, -2000000000, 2000000000, 5, 7, 2000000000};
    fillpoly(3, wild);
    // Counts of zero and below must simply return, even with a usable array behind them.
    fillpoly(0, wild);
    fillpoly(-4, wild);
    const int small[] = {0, 0, 3, 3};
    fillpoly(2, small);  // two points: a line there and back
    EXPECT_GT(lit_pixels(), 0);
}

TEST(graphics_areas, fillellipse_spans_twice_its_radii_plus_one) {
    struct ellipse_case {
        int xr, yr;
    };
    const ellipse_case cases[] = {{10, 6}, {6, 10}, {1, 1}, {0, 5}, {5, 0}, {0, 0}, {40, 3}};
    for (const auto& c : cases) {
        // lit_bounds looks at the whole frame, so each case has to start from an empty one.
        reset_platform_state();
        setcolor(15);
        setfillstyle(solid_fill, 2);
        fillellipse(100, 100, c.xr, c.yr);
        lit_box b = lit_bounds();
        // Both ends are included: radius 10 runs from 90 to 110, 21 pixels. With both radii 0 the
        // single pixel at the centre remains.
        EXPECT_EQ(b.left, 100 - c.xr) << c.xr << "x" << c.yr;
        EXPECT_EQ(b.right, 100 + c.xr) << c.xr << "x" << c.yr;
        EXPECT_EQ(b.top, 100 - c.yr) << c.xr << "x" << c.yr;
        EXPECT_EQ(b.bottom, 100 + c.yr) << c.xr << "x" << c.yr;
        // The outermost points on the axes carry the outline colour 15, not the fill colour 2,
        // even where a radius is 0.
        EXPECT_EQ(framebuffer[100][100 - c.xr], 15);
        EXPECT_EQ(framebuffer[100 - c.yr][100], 15);
    }
}

TEST(graphics_areas, fillellipse_small_golden) {
    setcolor(15);
    setfillstyle(solid_fill, 2);
    fillellipse(3, 2, 3, 2);
    EXPECT_EQ(frame_region(0, 0, 8, 6),
              golden(".fffff..", "f22222f.", "f22222f.", "f22222f.", ".fffff..", "........"));
}

TEST(graphics_areas, fillellipse_is_clipped_and_refuses_negative_radii) {
    setfillstyle(solid_fill, 2);
    fillellipse(5, 5, -3, 4);
    fillellipse(5, 5, 3, -4);
    // Checked before the next ellipse, while the frame must still be empty after the two refused
    // calls.
    EXPECT_EQ(lit_pixels(), 0);
    setviewport(100, 100, 109, 109, 1);
    // Centred on the viewport's corner but far larger than it, the ellipse must fill all 10 by 10
    // visible pixels and nothing beyond.
    fillellipse(0, 0, 2000000000, 2000000000);
    EXPECT_EQ(lit_pixels(), 100);
}

// Arcs and circles: angles counter-clockwise from 3 o'clock with y growing
// downwards on the screen, clipping, thickness and exclusive or.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/graphics_golden.h"
#include "platform/platform.h"

TEST(graphics_curves, arcs_of_radius_three) {
    struct arc_case {
        const char* what;
        int start, end;
        std::string expected;
    };
    // An end angle below the start runs on through 360, so 270 to 90 gives the same pixels as -90
    // to 90. Both end points are drawn: the upper half includes the pixels at 0 and at 180
    // degrees, on the centre row.
    const arc_case cases[] = {
        {"full circle", 0, 360,
         golden("..fff..", ".f...f.", "f.....f", "f.....f", "f.....f", ".f...f.", "..fff..")},
        {"upper half", 0, 180,
         golden("..fff..", ".f...f.", "f.....f", "f.....f", ".......", ".......", ".......")},
        {"upper left quarter", 90, 180,
         golden("..ff...", ".f.....", "f......", "f......", ".......", ".......", ".......")},
        {"right half, through 360", 270, 90,
         golden("...ff..", ".....f.", "......f", "......f", "......f", ".....f.", "...ff..")},
        {"negative angles", -90, 90,
         golden("...ff..", ".....f.", "......f", "......f", "......f", ".....f.", "...ff..")},
    };
    for (const auto& c : cases) {
        reset_platform_state();
        // With centre (3, 3) and radius 3 the curve spans columns and rows 0 to 6, exactly the
        // region compared.
        arc(3, 3, c.start, c.end, 3);
        EXPECT_EQ(frame_region(0, 0, 7, 7), c.expected) << c.what;
    }
}

TEST(graphics_curves, circle_is_the_full_arc_and_spans_its_diameter) {
    circle(100, 100, 20);
    lit_box b = lit_bounds();
    EXPECT_EQ(b.left, 80);
    EXPECT_EQ(b.right, 120);
    EXPECT_EQ(b.top, 80);
    EXPECT_EQ(b.bottom, 120);
    // The centre stays black because a circle is an outline and is not filled.
    EXPECT_EQ(framebuffer[100][100], 0);
}

TEST(graphics_curves, arcs_by_exclusive_or_come_off_again) {
    struct xor_case {
        int start, end, radius, thickness;
    };
    // Besides ordinary arcs, the list has radius 0, where the curve shrinks to a point, and a
    // thick circle of radius 1, where neighbouring strokes overlap and a pixel could easily be set
    // twice.
    const xor_case cases[] = {{0, 180, 7, norm_width},    {0, 360, 12, norm_width}, {0, 180, 7, thick_width},
                              {45, 300, 30, thick_width}, {0, 360, 0, norm_width},  {0, 360, 1, thick_width}};
    for (const auto& c : cases) {
        reset_platform_state();
        setlinestyle(solid_line, 0, c.thickness);
        setwritemode(xor_put);
        arc(50, 50, c.start, c.end, c.radius);  // on black, once must equal a copy
        // Kept aside because the frame is cleared next for the copy. A pixel hit twice by
        // exclusive or would be black here but lit in the copy.
        std::vector<std::uint8_t> once(&framebuffer[0][0], &framebuffer[0][0] + sizeof framebuffer);
        cleardevice();
        setwritemode(copy_put);
        arc(50, 50, c.start, c.end, c.radius);
        EXPECT_EQ(std::memcmp(once.data(), framebuffer, sizeof framebuffer), 0) << c.radius;
        // A varied background over the square that holds every arc; the widest, radius 30 and
        // thick, reaches about 81.
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) framebuffer[y][x] = std::uint8_t((x + 3 * y) & 15);
        std::vector<std::uint8_t> before(&framebuffer[0][0], &framebuffer[0][0] + sizeof framebuffer);
        // The mode is still copy_put from the comparison above; without this switch the second arc
        // could not undo the first.
        setwritemode(xor_put);
        arc(50, 50, c.start, c.end, c.radius);
        arc(50, 50, c.start, c.end, c.radius);
        EXPECT_EQ(std::memcmp(before.data(), framebuffer, sizeof framebuffer), 0) << c.radius;
    }
}

TEST(graphics_curves, arcs_are_clipped_and_refuse_negative_radii) {
    arc(10, 10, 0, 360, -5);
    EXPECT_EQ(lit_pixels(), 0);
    setviewport(100, 100, 140, 140, 1);
    circle(20, 20, 2000000000);  // far outside: nothing, and quickly
    // The centre is the viewport's corner, screen (100, 100), so only the lower right quarter is
    // visible and it ends at 100 + 30 = 130.
    circle(0, 0, 30);
    lit_box b = lit_bounds();
    EXPECT_GE(b.left, 100);
    EXPECT_GE(b.top, 100);
    EXPECT_LE(b.right, 130);
    EXPECT_LE(b.bottom, 130);
    // Needed because an empty frame gives left 640 and right -1, which would pass all four bounds
    // checks.
    EXPECT_GT(lit_pixels(), 0);
}

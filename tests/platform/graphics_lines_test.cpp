// Lines, their styles and thickness, clipping, rectangles and exclusive-or
// drawing (drawing twice must give back the picture exactly).
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/graphics_golden.h"
#include "platform/platform.h"

namespace {

// One line with its expected picture. Coordinates are relative to the viewport, and the same cases
// serve both copy and exclusive-or drawing, where the result on black must be identical.
struct line_case {
    const char* what;
    int x1, y1, x2, y2;
    int style;
    // Matters for userbit_line only; the other styles pass 0. It is read from the highest bit and
    // repeats after 16 pixels, so 0x8001 lights pixels 0, 15 and 16 of an 18 pixel line.
    unsigned pattern;
    int thickness;
    int w, h;  // golden region from (0, 0)
    std::string expected;
};

// The rows follow from rounding to the nearest pixel: from (0, 0) to (5, 2) the exact heights 0,
// 0.4, 0.8, 1.2, 1.6, 2 become 0, 0, 1, 1, 2, 2. A thick line adds one pixel on either side across
// its direction and nothing at its ends.
const line_case line_cases[] = {
    {"shallow, both ends", 0, 0, 5, 2, solid_line, 0, norm_width, 7, 3,
     golden("ff.....", "..ff...", "....ff.")},
    {"the same line backwards", 5, 2, 0, 0, solid_line, 0, norm_width, 7, 3,
     golden("ff.....", "..ff...", "....ff.")},
    {"steep", 1, 0, 2, 3, solid_line, 0, norm_width, 4, 4, golden(".f..", ".f..", "..f.", "..f.")},
    {"diagonal", 0, 3, 3, 0, solid_line, 0, norm_width, 4, 4, golden("...f", "..f.", ".f..", "f...")},
    {"single point", 2, 1, 2, 1, solid_line, 0, norm_width, 4, 3, golden("....", "..f.", "....")},
    {"dotted", 0, 0, 15, 0, dotted_line, 0, norm_width, 16, 1, golden("ff..ff..ff..ff..")},
    {"centre", 0, 0, 15, 0, center_line, 0, norm_width, 16, 1, golden("ffffff...ffff...")},
    {"dashed", 0, 0, 17, 0, dashed_line, 0, norm_width, 18, 1, golden("fffff...fffff...ff")},
    {"user pattern", 0, 0, 17, 0, userbit_line, 0x8001, norm_width, 18, 1, golden("f..............ff.")},
    {"thick horizontal", 1, 1, 5, 1, solid_line, 0, thick_width, 7, 3,
     golden(".fffff.", ".fffff.", ".fffff.")},
    {"thick vertical", 1, 0, 1, 2, solid_line, 0, thick_width, 4, 3, golden("fff.", "fff.", "fff.")},
    {"thick dotted", 0, 1, 5, 1, dotted_line, 0, thick_width, 6, 3, golden("ff..ff", "ff..ff", "ff..ff")},
};

// Sets the line style but not the viewport or write mode, which the caller must choose first.
void draw(const line_case& c) {
    setlinestyle(c.style, c.pattern, c.thickness);
    line(c.x1, c.y1, c.x2, c.y2);
}

// Fills the screen with a picture of all sixteen colours.
void paint_background() {
    for (int y = 0; y < screen_height; ++y)
        for (int x = 0; x < screen_width; ++x) framebuffer[y][x] = std::uint8_t((x * 7 + y * 3 + x / 5) & 15);
}

}  // namespace

TEST(graphics_lines, give_the_hand_checked_pixels) {
    for (const auto& c : line_cases) {
        reset_platform_state();
        setviewport(1, 1, 639, 479, 1);  // one pixel of margin shows the thick lines' outer rows
        draw(c);
        EXPECT_EQ(frame_region(1, 1, c.w, c.h), c.expected) << c.what;
        // This pixel lies just outside the viewport, so a thick line reaching past the edge would
        // light it.
        EXPECT_EQ(frame_region(0, 0, 1, 1), golden(".")) << c.what;
    }
}

TEST(graphics_lines, drawn_by_exclusive_or_touch_each_pixel_once_and_come_off_again) {
    for (const auto& c : line_cases) {
        reset_platform_state();
        setviewport(1, 1, 639, 479, 1);
        setwritemode(xor_put);
        // The frame must be black at this point, since c.expected has only colour 15 on 0; the
        // background is painted afterwards.
        draw(c);  // on black, exclusive or once must look like a copy
        EXPECT_EQ(frame_region(1, 1, c.w, c.h), c.expected) << c.what;
        paint_background();
        std::vector<std::uint8_t> before(&framebuffer[0][0], &framebuffer[0][0] + sizeof framebuffer);
        // The first call changes the picture and the second must restore it. The comparison covers
        // the whole frame, not just the golden region.
        draw(c);
        draw(c);
        EXPECT_EQ(std::memcmp(before.data(), framebuffer, sizeof framebuffer), 0) << c.what;
    }
}

// A clipped line must show exactly the pixels of the whole line that lie in
// the viewport; the whole line is worked out here pixel by pixel.
TEST(graphics_lines, clipping_keeps_exactly_the_visible_pixels_of_the_line) {
    struct clip_case {
        int x1, y1, x2, y2, thickness;
    };
    // Relative to the viewport, so 0 to 99 by 0 to 59 is visible. Some cases show nothing: one
    // starts at x 200, and another ends at (0, 60), one row below the bottom left corner.
    const clip_case cases[] = {
        {-50, 10, 150, 30, norm_width},     {-50, 30, 150, 10, norm_width},   {5, -40, 25, 90, norm_width},
        {25, -40, 5, 90, norm_width},       {-30, -30, 130, 130, norm_width}, {-7, 43, 117, -3, norm_width},
        {0, 0, 99, 0, norm_width},          {-50, 0, 150, 1, thick_width},    {40, -1, 41, 99, thick_width},
        {-300, 200, 300, -200, norm_width}, {200, 10, 300, 20, norm_width},   {-9, 59, 0, 60, norm_width},
    };
    const int left = 100, top = 100, right = 199, bottom = 159;  // the viewport, 100 by 60
    for (const auto& c : cases) {
        reset_platform_state();
        setviewport(left, top, right, bottom, 1);
        // The dots reveal where the pattern starts: it has to count from the line's real
        // beginning, even off screen. A clipper that restarted it at the viewport's edge would
        // shift the dots.
        setlinestyle(dotted_line, 0, c.thickness);
        line(c.x1, c.y1, c.x2, c.y2);

        std::vector<std::string> want(screen_height, std::string(screen_width, '.'));
        long long dx = c.x2 - c.x1, dy = c.y2 - c.y1;
        // The line is stepped along its longer direction, one pixel per step; a tie counts as
        // horizontal.
        bool xmajor = std::llabs(dx) >= std::llabs(dy);
        long long ax = c.x1, ay = c.y1, bx = c.x2, by = c.y2;
        // Puts the end with the smaller stepping coordinate first, so that i only grows. This must
        // come before du and dv are computed, as both take their sign from the order of the ends.
        if (xmajor ? dx < 0 : dy < 0) std::swap(ax, bx), std::swap(ay, by);
        long long du = xmajor ? bx - ax : by - ay, dv = xmajor ? by - ay : bx - ax;
        for (long long i = 0; i <= du; ++i) {
            // 0xcccc is two pixels on and two off, read from the highest bit, the same "ff.." as
            // in the dotted case of line_cases.
            if (!((0xcccc >> (15 - (i & 15))) & 1)) continue;
            // Rounds i * |dv| / du to the nearest integer, halves upwards. With du 200 and dv 20,
            // step 4 gives 360 / 400 = 0 and step 5 gives 400 / 400 = 1. A line of a single point
            // has du 0 and must not divide.
            long long k = du ? (2 * i * std::llabs(dv) + du) / (2 * du) : 0;
            // The sign is applied after rounding, so a falling line is the exact mirror of a
            // rising one.
            long long v = (xmajor ? ay : ax) + (dv < 0 ? -k : k);
            // Thick lines take the offsets -1, 0 and 1 across the stepping direction, thin ones
            // only 0.
            for (int o = c.thickness == thick_width ? -1 : 0; o <= (c.thickness == thick_width ? 1 : 0);
                 ++o) {
                // Swaps the roles back for steep lines and adds the viewport's origin to get
                // screen coordinates.
                long long x = (xmajor ? ax + i : v + o) + left, y = (xmajor ? v + o : ay + i) + top;
                if (x >= left && x <= right && y >= top && y <= bottom) want[y][x] = 'f';
            }
        }
        std::string got_rows, want_rows;
        // Both pictures include two pixels around the viewport, 104 by 64 in all, so anything
        // drawn past an edge shows as a difference.
        for (int y = top - 2; y <= bottom + 2; ++y) {
            want_rows += want[y].substr(left - 2, right - left + 5) + '\n';
        }
        got_rows = frame_region(left - 2, top - 2, right - left + 5, bottom - top + 5);
        EXPECT_EQ(got_rows, want_rows) << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2;
    }
}

TEST(graphics_lines, never_write_outside_the_screen_whatever_the_coordinates) {
    // The distance between two such ends is 4000000000, more than a 32-bit int can hold.
    const int big = 2000000000;
    const int ends[][4] = {
        {-big, -big, big, big}, {big, -big, -big, big}, {-big, 5, big, 7},
        {3, -big, 4, big},      {big, big, big, big},   {-big, 0, -big + 1, 0},
    };
    for (const auto& e : ends) {
        setlinestyle(solid_line, 0, thick_width);
        line(e[0], e[1], e[2], e[3]);
        rectangle(e[0], e[1], e[2], e[3]);
        // From the second entry on clipping is off, and only the edges of the screen are left to
        // stop the lines.
        setviewport(0, 0, 639, 479, 0);
    }
    // The long diagonals cross the whole screen; the flat ones cross it too.
    EXPECT_EQ(framebuffer[0][0], 15);
    // The line from (-big, 5) to (big, 7) is halfway at x 0, so it crosses column 320 on row 6.
    EXPECT_EQ(framebuffer[6][320], 15);
}

TEST(graphics_lines, rectangle_corners_and_sides) {
    struct rect_case {
        const char* what;
        int l, t, r, b, thickness, style;
        int w, h;
        std::string expected;
    };
    // A thick side covers one pixel on either side of its coordinate: corners (2, 2) and (7, 6)
    // fill 1 to 8 by 1 to 7 and leave a hole of two pixels in row 4. In the dotted case the
    // corners belong to the horizontal sides, which is why the top right one is blank, while the
    // vertical pattern still counts from the top row.
    const rect_case cases[] = {
        {"thin", 1, 1, 5, 4, norm_width, solid_line, 7, 6,
         golden(".......", ".fffff.", ".f...f.", ".f...f.", ".fffff.", ".......")},
        {"corners given the other way round", 5, 4, 1, 1, norm_width, solid_line, 7, 6,
         golden(".......", ".fffff.", ".f...f.", ".f...f.", ".fffff.", ".......")},
        {"one pixel", 2, 2, 2, 2, norm_width, solid_line, 4, 4, golden("....", "....", "..f.", "....")},
        {"one row", 1, 1, 4, 1, norm_width, solid_line, 6, 3, golden("......", ".ffff.", "......")},
        {"thick", 2, 2, 7, 6, thick_width, solid_line, 10, 9,
         golden("..........", ".ffffffff.", ".ffffffff.", ".ffffffff.", ".fff..fff.", ".ffffffff.",
                ".ffffffff.", ".ffffffff.", "..........")},
        {"thick and tiny: the sides overlap", 2, 2, 3, 3, thick_width, solid_line, 6, 6,
         golden("......", ".ffff.", ".ffff.", ".ffff.", ".ffff.", "......")},
        {"dotted", 0, 0, 7, 5, norm_width, dotted_line, 8, 6,
         golden("ff..ff..", "f......f", "........", "........", "f......f", "ff..ff..")},
    };
    for (const auto& c : cases) {
        // The order matters: xor_put comes last and stays set for the two rectangles drawn over
        // the background below, which would not cancel out in copy mode.
        for (int mode : {copy_put, xor_put}) {
            reset_platform_state();
            setviewport(1, 1, 639, 479, 1);
            setwritemode(mode);  // on black, exclusive or shows whether a pixel was set twice
            setlinestyle(c.style, 0, c.thickness);
            rectangle(c.l, c.t, c.r, c.b);
            EXPECT_EQ(frame_region(1, 1, c.w, c.h), c.expected) << c.what << " mode " << mode;
        }
        paint_background();
        std::vector<std::uint8_t> before(&framebuffer[0][0], &framebuffer[0][0] + sizeof framebuffer);
        rectangle(c.l, c.t, c.r, c.b);
        rectangle(c.l, c.t, c.r, c.b);
        EXPECT_EQ(std::memcmp(before.data(), framebuffer, sizeof framebuffer), 0) << c.what;
    }
}

TEST(graphics_lines, rectangle_is_clipped_at_the_viewport_edges) {
    setviewport(2, 2, 6, 5, 1);
    // The visible area is 5 by 4 pixels. The sides at x -1 and 10 must vanish rather than be moved
    // to the edge, leaving the top and bottom on screen rows 3 and 5, from column 2 to 6.
    rectangle(-1, 1, 10, 3);  // both sides lie outside
    EXPECT_EQ(frame_region(0, 0, 9, 7), golden(".........", ".........", ".........", "..fffff..",
                                               ".........", "..fffff..", "........."));
}

TEST(graphics_lines, drawpoly_joins_the_points_as_given) {
    const int pts[] = {0, 0, 3, 0, 3, 2};
    // The count is in points, not in ints. The figure is not closed: three points give two lines,
    // and none leads from (3, 2) back to (0, 0).
    drawpoly(3, pts);
    EXPECT_EQ(frame_region(0, 0, 5, 3), golden("ffff.", "...f.", "...f."));
}

// Start-up state, viewports, the current position and single pixels.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/graphics_golden.h"
#include "platform/platform.h"
#include "support/graphics.h"

// The tests set drawing state through the graphics calls, then check the results in framebuffer,
// indexed [y][x], or through the matching getters. Coordinates given to the drawing calls are
// relative to the viewport's top left corner, while framebuffer and frame_region use screen
// coordinates. The tests share one global screen and state and expect the start-up values when
// they begin.
TEST(graphics_state, starts_with_the_whole_screen_and_white_solid_drawing) {
    EXPECT_TRUE(viewport_is(0, 0, 639, 479, 1));
    EXPECT_EQ(getmaxx(), 639);
    EXPECT_EQ(getmaxy(), 479);
    EXPECT_EQ(getcolor(), 15);
    linesettingstype ls;
    getlinesettings(&ls);
    EXPECT_EQ(ls.linestyle, solid_line);
    EXPECT_EQ(ls.thickness, norm_width);
    fillsettingstype fs;
    getfillsettings(&fs);
    EXPECT_EQ(fs.pattern, solid_fill);
    EXPECT_EQ(getwritemode(), copy_put);
    EXPECT_EQ(lit_pixels(), 0);
}

TEST(graphics_state, initgraph_succeeds_and_starts_from_a_clear_default_screen) {
    EXPECT_GE(registerfarbgidriver(), 0);
    EXPECT_GE(registerfarbgifont(), 0);
    // A stray pixel, another colour and a moved palette entry are left behind first, so that
    // initgraph has something to undo.
    framebuffer[5][5] = 3;
    setcolor(4);
    setpalette(1, 4);
    int driver = 0, mode = 0;
    initgraph(&driver, &mode, "");
    EXPECT_EQ(graphresult(), gr_ok);
    EXPECT_EQ(mode, 18);
    EXPECT_EQ(getcolor(), 15);
    EXPECT_EQ(lit_pixels(), 0);
    palettetype p;
    getpalette(&p);
    EXPECT_EQ(p.colors[1], 1);
    EXPECT_STREQ(grapherrormsg(gr_ok), "No error");
    EXPECT_STRNE(grapherrormsg(gr_invalid_font), "");
}

TEST(graphics_state, graphresult_reports_once_then_resets) {
    // A refused font gives no return value; the error waits for graphresult. Reading it clears it,
    // so a caller that needs the code twice must keep it.
    settextstyle(7, 0, 1);
    EXPECT_EQ(graphresult(), gr_invalid_font);
    EXPECT_EQ(graphresult(), gr_ok);
}

TEST(graphics_state, drawing_is_relative_to_the_viewport_and_clipped) {
    // Both corners belong to the viewport: it is 5 by 3 pixels, and (4, 2) is its last pixel, at
    // screen (14, 22).
    setviewport(10, 20, 14, 22, 1);
    putpixel(0, 0, 5);
    putpixel(4, 2, 6);
    putpixel(5, 2, 7);   // right of the viewport
    putpixel(-1, 0, 7);  // left of it
    EXPECT_EQ(framebuffer[20][10], 5);
    EXPECT_EQ(framebuffer[22][14], 6);
    EXPECT_EQ(lit_pixels(), 2);
    EXPECT_EQ(getpixel(0, 0), 5);
    // This names screen (0, 0), which lies outside the viewport.
    EXPECT_EQ(getpixel(-10, -20), 0);
    EXPECT_EQ(getpixel(100000, 5), 0);
    EXPECT_TRUE(frame_changed);
}

TEST(graphics_state, a_viewport_without_clipping_draws_outside_it_but_never_off_the_screen) {
    // With the last argument 0 only the screen edges limit drawing: (30, 0) lands at screen (40,
    // 10), while (-11, 0) would be column -1 and is dropped.
    setviewport(10, 10, 20, 20, 0);
    putpixel(30, 0, 9);
    putpixel(-11, 0, 9);
    putpixel(2000000000, 2000000000, 9);
    putpixel(-2000000000, -2000000000, 9);
    EXPECT_EQ(framebuffer[10][40], 9);
    EXPECT_EQ(lit_pixels(), 1);
}

TEST(graphics_state, a_viewport_off_the_screen_or_reversed_is_refused) {
    struct viewport_case {
        int left, top, right, bottom;
    };
    // One case for each rule: no negative edge, right at most 639, bottom at most 479, left not
    // beyond right, top not beyond bottom.
    constexpr viewport_case refused[] = {
        {-1, 0, 10, 10}, {0, 0, 640, 10}, {0, 0, 10, 480}, {10, 0, 5, 10}, {0, 10, 10, 5},
    };
    for (const auto& c : refused) {
        // A valid viewport goes in first, because a refused call has to leave the previous one in
        // force.
        setviewport(5, 6, 7, 8, 1);
        setviewport(c.left, c.top, c.right, c.bottom, 1);
        viewporttype vp;
        getviewsettings(&vp);
        EXPECT_EQ(vp.left, 5) << c.left << "," << c.top << "," << c.right << "," << c.bottom;
        EXPECT_EQ(vp.bottom, 8);
    }
}

TEST(graphics_state, current_position_moves_and_setviewport_resets_it) {
    moveto(10, 20);
    moverel(-3, 5);
    EXPECT_EQ(getx(), 7);
    EXPECT_EQ(gety(), 25);
    lineto(9, 25);
    EXPECT_EQ(getx(), 9);
    linerel(0, 2);
    EXPECT_EQ(gety(), 27);
    // The region starts at column 6, row 25. Lines include both end points: columns 7 to 9 on row
    // 25, then column 9 down to row 27. The digits are hexadecimal colours, f being 15.
    EXPECT_EQ(frame_region(6, 25, 5, 3), golden(".fff.", "...f.", "...f."));
    setviewport(1, 1, 50, 50, 1);
    EXPECT_EQ(getx(), 0);
    EXPECT_EQ(gety(), 0);
}

TEST(graphics_state, cleardevice_blanks_everything_and_restores_the_whole_screen) {
    setviewport(10, 10, 20, 20, 1);
    bar(0, 0, 5, 5);
    moveto(3, 3);
    cleardevice();
    viewporttype vp;
    getviewsettings(&vp);
    EXPECT_EQ(vp.left, 0);
    EXPECT_EQ(vp.right, 639);
    EXPECT_EQ(getx(), 0);
    EXPECT_EQ(lit_pixels(), 0);
}

TEST(graphics_state, clearviewport_blanks_only_the_viewport) {
    setfillstyle(solid_fill, 2);
    bar(0, 0, 9, 2);
    // Columns 2 to 4 and rows 0 to 1, edges included, so a hole of 3 by 2 pixels is cut in the
    // bar.
    setviewport(2, 0, 4, 1, 1);
    clearviewport();
    EXPECT_EQ(frame_region(0, 0, 10, 3), golden("22...22222", "22...22222", "2222222222"));
}

TEST(graphics_state, colours_are_kept_to_the_sixteen_palette_numbers) {
    // Only the low four bits count: 18 becomes 2, and 0x1f becomes 15.
    setcolor(18);
    EXPECT_EQ(getcolor(), 2);
    putpixel(0, 0, 0x1f);
    EXPECT_EQ(getpixel(0, 0), 15);
}

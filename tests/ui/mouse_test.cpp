// The mouse wrapper: program units by video mode, press counts, the
// out-of-limits rule of setposition, and the drawing-area conversions.
#include <gtest/gtest.h>

#include "interact/interact.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "ui/mouse.h"

namespace {
// Drives msmouse through the platform's driver hooks: a test moves the pointer or clicks a button,
// then reads the outcome from mstat, from the record a call returns, or from the driver's cursor
// counter. Tests that depend on units or limits set the video mode before constructing msmouse,
// since the record is filled from the mode at that moment. The module-owned mouse and the
// drawing-area offsets are checked last.
struct position_case {
    int mode, cx, dx, x, y;
};

// Text cells divide by the cell size and add 1. In mode 3, driver position 8, 8 gives 8/8 + 1 = 2
// on both axes; in mode 0, 32/16 + 1 = 3 across but 16/8 + 1 = 3 down.
constexpr position_case position_cases[] = {
    {18, 639, 479, 639, 479},                     // graphics: pixels
    {18, 0, 0, 0, 0},         {3, 8, 8, 2, 2},    // text: character cells counted from 1
    {3, 0, 0, 1, 1},          {0, 32, 16, 3, 3},  // 40-column text: 16 driver units a cell
    {4, 100, 50, 50, 50},                         // 320x200 graphics
    {10, 123, 45, 123, 45},                       // no row of its own: the program's screen
};

TEST(msmouse, position_in_program_units_by_video_mode) {
    for (const position_case& c : position_cases) {
        set_video_mode(c.mode);
        msmouse m;
        ASSERT_TRUE(m.initok());
        EXPECT_EQ(m.mstat.crtmode, c.mode);
        mouse_driver_move(c.cx, c.dx);
        mstat_t* s = m.getposition();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->x, c.x) << "mode " << c.mode;
        EXPECT_EQ(s->y, c.y) << "mode " << c.mode;
    }
}

TEST(msmouse, reset_fills_the_record_from_the_mode) {
    set_video_mode(18);
    msmouse m;
    EXPECT_EQ(m.mstat.verify, 1);
    EXPECT_EQ(m.mstat.cursoron, -1);
    EXPECT_EQ(m.mstat.maxx, 639);
    EXPECT_EQ(m.mstat.maxy, 479);
    EXPECT_EQ(m.mstat.crtpage, 0);
    // Limits follow the new mode only after reset() is called again.
    set_video_mode(3);
    m.reset();
    EXPECT_EQ(m.mstat.maxy, 199);
}

TEST(msmouse, getbutton_twice_after_one_click_gives_one_then_zero) {
    set_video_mode(18);
    msmouse m;
    mouse_driver_move(100, 200);
    mouse_driver_button(0, true);
    mouse_driver_button(0, false);
    mstat_t* s = m.getbutton(0);
    EXPECT_EQ(s->numpress, 1);
    EXPECT_EQ(s->x, 100);
    EXPECT_EQ(s->y, 200);
    // Reading a count clears it, and presses and releases are counted apart, so the release is
    // still there afterwards.
    EXPECT_EQ(m.getbutton(0)->numpress, 0);
    EXPECT_EQ(m.releasebutton(0)->numpress, 1);
    EXPECT_EQ(m.releasebutton(0)->numpress, 0);
}

TEST(msmouse, setposition_outside_the_limits_goes_to_the_corner) {
    set_video_mode(18);
    msmouse m;
    m.setposition(300, 200);
    EXPECT_EQ(m.mstat.x, 300);
    EXPECT_EQ(m.getposition()->y, 200);
    m.setposition(640, 10);
    EXPECT_EQ(m.mstat.x, 0);
    EXPECT_EQ(m.mstat.y, 0);
    EXPECT_EQ(m.getposition()->x, 0);
    m.setposition(-1, 10);  // below the limit, as an unsigned word too
    EXPECT_EQ(m.getposition()->y, 0);
    // The record falls back to 0 while the driver holds the pointer at 100, so the two differ
    // until getposition() is called.
    m.zonex(100, 200);
    m.setposition(50, 10);
    EXPECT_EQ(m.mstat.x, 0);
    EXPECT_EQ(m.getposition()->x, 100);  // the driver keeps its own limits
}

TEST(msmouse, without_a_driver_nothing_happens) {
    msmouse m;
    // Clearing verify stands for a missing driver: getters return null and showcursor() leaves the
    // counter at -1.
    m.mstat.verify = 0;
    EXPECT_FALSE(m.initok());
    EXPECT_EQ(m.getposition(), nullptr);
    EXPECT_EQ(m.getbutton(0), nullptr);
    EXPECT_EQ(m.releasebutton(1), nullptr);
    m.showcursor();
    EXPECT_EQ(mouse_driver_counter(), -1);
}

TEST(msmouse, cursor_calls_reach_the_driver_counter) {
    msmouse m;
    m.showcursor();
    EXPECT_EQ(mouse_driver_counter(), 0);
    m.hidecursor();
    EXPECT_EQ(mouse_driver_counter(), -1);
    EXPECT_EQ(m.mstat.cursoron, -1);
}

TEST(msmouse, the_program_mouse_is_owned_by_the_module) {
    EXPECT_EQ(mouse, nullptr);
    msmouse* m = create_mouse();
    EXPECT_EQ(mouse, m);
    mouse->showcursor();
    delete_mouse();
    EXPECT_EQ(mouse, nullptr);
    EXPECT_EQ(mouse_driver_counter(), -1);  // the destructor reset the driver
}

TEST(msmouse, drawing_area_coordinates) {
    EXPECT_EQ(m_to_g_x(6), 0);
    EXPECT_EQ(m_to_g_y(22), 0);
    // Results left of the drawing area stay negative; they are not clamped to 0.
    EXPECT_EQ(m_to_g_x(0), -6);
}
}  // namespace

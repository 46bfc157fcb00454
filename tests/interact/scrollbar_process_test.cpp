// Presses on the scroll bars: 50-pixel steps beside the thumb on either bar,
// thumb drags scrolling in proportion, drags that end where they began, the
// thumb's own ends, and hidden nodes moving with the shown ones.
#include <gtest/gtest.h>

#include <string>

#include "draw/view_fixture.h"
#include "interact/canvas_fixture.h"
#include "model/model.h"
#include "shell/shell.h"
#include "ui/mouse.h"
#include "ui/screen.h"
#include "ui/settings.h"

namespace {

enum where { before_thumb, after_thumb, thumb_start, thumb_end, thumb_middle };

struct bar_case {
    const char* what;
    int vertical;  // 0 the horizontal bar, 1 the vertical one
    where at;      // where the press falls
    int drag;      // pixels the pointer travels along the bar before the release (the press on the thumb)
    int back;      // 1: the pointer comes back to the press point before the release
    long dx, dy;   // how far every node moves
};

// The network spans screen x -604..1304+6 (three times the bar) and y -504..1004+22.
const bar_case bar_cases[] = {
    {"left of the horizontal thumb", 0, before_thumb, 0, 0, 50, 0},
    {"right of the horizontal thumb", 0, after_thumb, 0, 0, -50, 0},
    {"above the vertical thumb", 1, before_thumb, 0, 0, 0, 50},
    {"below the vertical thumb", 1, after_thumb, 0, 0, 0, -50},
    {"horizontal thumb dragged 10 right", 0, thumb_middle, 10, 0, -30, 0},  // trunc(1908 / 629 * -10)
    {"horizontal thumb dragged 20 left", 0, thumb_middle, -20, 0, 60, 0},   // trunc(1908 / 629 * 20)
    {"vertical thumb dragged 10 down", 1, thumb_middle, 10, 0, 0, -33},     // trunc(1508 / 448 * -10)
    {"a drag that comes back", 0, thumb_middle, 40, 1, 0, 0},
    {"a press on blockstart drags", 0, thumb_start, 0, 0, 0, 0},
    {"a press on blockend drags", 1, thumb_end, 0, 0, 0, 0},
};

TEST_F(canvas_test, scroll_bar_presses_step_or_drag) {
    for (const bar_case& c : bar_cases) {
        reset_program_state();
        colourp = 1;
        set_up_colours();
        net n({{-600, 100}, {1300, 300}, {100, -500}, {100, 1000}, {50, 50, false}});
        zoomed = 1;
        display_graph(current_graph);
        scrollbar* bar = c.vertical ? vert : horiz;
        ASSERT_LT(bar->blockstart, bar->blockend) << c.what;
        int along = 0;
        switch (c.at) {
            case before_thumb:
                along = bar->blockstart - 1;
                break;
            case after_thumb:
                along = bar->blockend + 1;
                break;
            case thumb_start:
                along = bar->blockstart;
                break;
            case thumb_end:
                along = bar->blockend;
                break;
            case thumb_middle:
                along = (bar->blockstart + bar->blockend) / 2;
                break;
        }
        const int x = c.vertical ? 2 : along, y = c.vertical ? along : 477;
        auto at = [&](int d) {
            return c.vertical ? std::to_string(x) + " " + std::to_string(y + d)
                              : std::to_string(x + d) + " " + std::to_string(y);
        };
        std::string script = "wait\n";
        if (c.drag != 0) script += "move " + at(c.drag / 2) + "\nmove " + at(c.drag) + "\n";
        if (c.back) script += "move " + at(0) + "\n";
        script += "release left\n";
        // A mark in the drawing area shows whether the picture was drawn again.
        framebuffer[300][320] = 13;
        feed(x, y, script, 0);
        bar->process(x, y, 0);
        const std::int32_t xs[] = {-600, 1300, 100, 100, 50}, ys[] = {100, 300, -500, 1000, 50};
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(n.at(i)->x, xs[i] + c.dx) << c.what << " node " << i;
            EXPECT_EQ(n.at(i)->y, ys[i] + c.dy) << c.what << " node " << i;
        }
        EXPECT_EQ(framebuffer[300][320] == 13, c.dx == 0 && c.dy == 0) << c.what;
        EXPECT_EQ(zoomed, 1) << c.what;
        EXPECT_EQ(current_graph->changed, 0) << c.what;
        delete_mouse();
    }
}

TEST_F(canvas_test, a_thumb_drag_without_shown_nodes_moves_nothing) {
    net n({{100, 100, false}});
    zoomed = 1;
    init_bars();
    horiz->blockstart = 100;
    horiz->blockend = 200;
    feed(150, 477, "wait\nmove 170 477\nrelease left", 0);
    horiz->process(150, 477, 0);
    EXPECT_EQ(n.at(0)->x, 100);
}

}  // namespace

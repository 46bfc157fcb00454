// The scroll bars as drawn: plain strips while not zoomed, thumbs measured
// against the network's extent while zoomed, kept values where no thumb is
// drawn, the monochrome look, and the hit test.
#include <gtest/gtest.h>

#include "draw/draw.h"
#include "draw/view_fixture.h"
#include "interact/interact.h"
#include "model/model.h"
#include "platform/platform.h"
#include "ui/screen.h"
#include "ui/settings.h"

namespace {

void colour_screen() {
    colourp = 1;
    set_up_colours();  // scroll_bk 7, scroll_fore 8
}

TEST(scrollbar, plain_strips_while_not_zoomed) {
    colour_screen();
    net n({{-600, 100}, {1300, 100}});
    fix_extremes(n);
    init_bars();
    show_bars();
    for (int x = 10; x <= 639; ++x) ASSERT_EQ(framebuffer[477][x], scroll_bk) << x;
    for (int y = 22; y <= 470; ++y) ASSERT_EQ(framebuffer[y][2], scroll_bk) << y;
    EXPECT_EQ(horiz->blockstart, 0);
    EXPECT_EQ(horiz->blockend, 0);
}

TEST(scrollbar, thumb_shows_the_visible_third_of_a_wide_network) {
    colour_screen();
    // The network spans screen x -598 to 1310, three times the bar's 629 pixels.
    net n({{-600, 100}, {1300, 300}});
    fix_extremes(n);
    zoomed = 1;
    init_bars();
    vert->blockstart = 33;
    vert->blockend = 44;
    show_bars();
    EXPECT_EQ(horiz->blockstart, 207);
    EXPECT_EQ(horiz->blockend, 414);
    EXPECT_EQ(framebuffer[477][206], scroll_bk);
    EXPECT_EQ(framebuffer[477][207], scroll_fore);
    EXPECT_EQ(framebuffer[475][414], scroll_fore);
    EXPECT_EQ(framebuffer[479][415], scroll_bk);
    // Vertically the network lies within the bar: no thumb, values kept.
    EXPECT_EQ(vert->blockstart, 33);
    EXPECT_EQ(vert->blockend, 44);
    for (int y = 22; y <= 470; ++y) ASSERT_EQ(framebuffer[y][2], scroll_bk) << y;
}

TEST(scrollbar, vertical_thumb_of_a_tall_network) {
    colour_screen();
    // Screen y -1982 to 426: the view is the lower part; the thumb's end is
    // measured as far as the screen, past the bar's own end (470).
    net n({{100, -2000}, {100, 400}});
    fix_extremes(n);
    zoomed = 1;
    init_bars();
    show_bars();
    EXPECT_EQ(vert->blockstart, 391);
    EXPECT_EQ(vert->blockend, 474);
    EXPECT_EQ(framebuffer[390][3], scroll_bk);
    EXPECT_EQ(framebuffer[391][3], scroll_fore);
    EXPECT_EQ(framebuffer[474][3], scroll_fore);
}

TEST(scrollbar, a_thumb_wholly_off_the_screen_is_not_drawn) {
    colour_screen();
    // The whole network lies far below the view: the thumb would end above the screen.
    net n({{100, 1000}, {100, 1480}});
    fix_extremes(n);
    zoomed = 1;
    init_bars();
    show_bars();
    EXPECT_LT(vert->blockend, 0);
    for (int y = 0; y <= 470; ++y) ASSERT_NE(framebuffer[y][3], scroll_fore) << y;
}

TEST(scrollbar, monochrome_bar_is_a_checkerboard_with_a_black_thumb) {
    colourp = 0;
    set_up_colours();
    net n({{-600, 100}, {1300, 300}});
    fix_extremes(n);
    zoomed = 1;
    init_bars();
    show_bars();
    EXPECT_NE(framebuffer[477][100], framebuffer[477][101]);
    EXPECT_NE(framebuffer[477][100], framebuffer[478][100]);
    for (int x = 207; x <= 414; ++x) ASSERT_EQ(framebuffer[477][x], 0) << x;
}

TEST(scrollbar, stale_extreme_nodes_draw_no_thumb) {
    colour_screen();
    // The extreme nodes swapped places since they were found: no extent to measure.
    net n({{1300, 100}, {-600, 300}});
    n.g->left = n.at(0);
    n.g->right = n.at(1);
    n.g->top = n.g->bottom = n.at(0);
    zoomed = 1;
    init_bars();
    show_bars();
    for (int x = 10; x <= 639; ++x) ASSERT_EQ(framebuffer[477][x], scroll_bk) << x;
}

TEST(overbar, edges_belong_to_the_bar) {
    init_bars();
    struct hit_case {
        int x, y, on_horiz, on_vert;
    };
    constexpr hit_case cases[] = {
        {10, 475, 1, 0}, {639, 479, 1, 0}, {9, 477, 0, 0}, {300, 474, 0, 0},
        {0, 22, 0, 1},   {5, 470, 0, 1},   {6, 100, 0, 0}, {3, 471, 0, 0},
    };
    for (const hit_case& c : cases) {
        EXPECT_EQ(overbar(c.x, c.y, horiz), c.on_horiz) << c.x << "," << c.y;
        EXPECT_EQ(overbar(c.x, c.y, vert), c.on_vert) << c.x << "," << c.y;
    }
}

}  // namespace

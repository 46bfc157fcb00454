// The flips, the rotation, the network's own coordinates, the circle and the
// random placement: positions, which nodes they touch, and the common ending.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "draw/draw.h"
#include "draw/view_fixture.h"
#include "model/model.h"
#include "platform/platform_internal.h"
#include "shell/shell.h"
#include "ui/screen.h"

namespace {

// Queues the whole answer and its Enter before the call under test, because do_rotate takes its
// keys from this queue while it runs; without the final 13 the answer would not be ended.
void type_answer(const std::string& text) {
    for (char c : text) key_push(static_cast<unsigned char>(c));
    key_push(13);
}

struct flip_case {
    const char* what;
    void (*flip)();
    std::int32_t x, y;  // where the first node (100, 50) goes
    int leftmost;       // the node that is the graph's left afterwards
};

// A flip mirrors within the 632 by 451 area: x becomes 632 - 100 = 532, y becomes 451 - 50 = 401.
// The second node starts outside the area, so the flips must neither clip nor refit it, or the
// second flip could not bring it back.
TEST(flips, mirror_shown_nodes_and_twice_give_them_back) {
    const flip_case cases[] = {
        {"left - right", do_lr, 532, 50, 0},
        {"up - down", do_ud, 100, 401, 1},
    };
    for (const flip_case& c : cases) {
        net n({{100, 50}, {-20, 700}, {300, 200, false}});
        c.flip();
        EXPECT_EQ(n.at(0)->x, c.x) << c.what;
        EXPECT_EQ(n.at(0)->y, c.y) << c.what;
        EXPECT_EQ(n.at(2)->x, 300) << c.what;  // hidden nodes keep their places
        EXPECT_EQ(n.at(2)->y, 200) << c.what;
        EXPECT_EQ(n.g->changed, 1) << c.what;
        // Left to right sends x = -20 to 652, so the first node at 532 becomes the leftmost; up
        // and down leaves x alone, so the second node stays it. The hidden node at 300 does not
        // count.
        EXPECT_EQ(n.g->left, n.at(c.leftmost)) << c.what;  // the extent was recomputed
        c.flip();
        EXPECT_EQ(n.at(0)->x, 100) << c.what;
        EXPECT_EQ(n.at(0)->y, 50) << c.what;
        EXPECT_EQ(n.at(1)->x, -20) << c.what;
        EXPECT_EQ(n.at(1)->y, 700) << c.what;
    }
}

struct rotate_case {
    const char* answer;
    std::int32_t x, y;  // where (416, 225) goes
};

// The centre is (316, 225) and y grows downward, so a point 100 to the right goes to 100 below at
// 90 degrees. Leading blanks and trailing letters around the number are ignored, and an answer
// without a number turns by 0.
TEST(do_rotate, turns_clockwise_about_the_centre) {
    const rotate_case cases[] = {
        {"90", 316, 325}, {"180", 216, 225}, {" -90xyz", 316, 125},
        {"0", 416, 225},  {"abc", 416, 225}, {"", 416, 225},
    };
    for (const rotate_case& c : cases) {
        reset_program_state();
        net n({{416, 225}, {316, 225}, {30, 30, false}});
        type_answer(c.answer);
        do_rotate();
        EXPECT_EQ(n.at(0)->x, c.x) << c.answer;
        EXPECT_EQ(n.at(0)->y, c.y) << c.answer;
        EXPECT_EQ(n.at(1)->x, 316) << c.answer;
        EXPECT_EQ(n.at(2)->x, 30) << c.answer;  // hidden, and no refit
    }
}

TEST(do_rotate, escape_changes_nothing) {
    net n({{416, 225}});
    key_push(27);
    do_rotate();
    EXPECT_EQ(n.at(0)->x, 416);
    // The position alone could not tell a cancelled rotation from one by 0 degrees.
    EXPECT_EQ(n.g->changed, 0);
}

// With half-extents of 4, the node at x = 4 touches the left edge, which brings on the refit even
// for a turn of 0. Shown nodes alone set the box to be scaled, so the hidden one at y = 100 lies
// above it and lands far outside the area. Results are cut toward zero, not rounded.
TEST(do_rotate, near_the_edges_refits_everything_and_clears_zoomed) {
    net n({{4, 225}, {600, 230}, {300, 100, false}});
    zoomed = 1;
    type_answer("0");
    do_rotate();
    EXPECT_EQ(zoomed, 0);
    EXPECT_EQ(n.g->changed, 1);
    // (l - 5, t - 5)-(r + 5, b + 5) = (-5, 216)-(609, 239) onto (0,0)-(627,446).
    EXPECT_EQ(n.at(0)->x, 9);      // (4 + 5) * 627 / 614 = 9.19
    EXPECT_EQ(n.at(1)->x, 617);    // (600 + 5) * 627 / 614 = 617.8
    EXPECT_EQ(n.at(0)->y, 174);    // (225 - 216) * 446 / 23 = 174.5
    EXPECT_EQ(n.at(1)->y, 271);    // (230 - 216) * 446 / 23 = 271.5
    EXPECT_EQ(n.at(2)->x, 311);    // the refit moves hidden nodes too: 305 * 627 / 614
    EXPECT_EQ(n.at(2)->y, -2249);  // (100 - 216) * 446 / 23 = -2249.4
}

struct circle_case {
    int shown;
    std::vector<std::pair<std::int32_t, std::int32_t>> places;
};

// The radius is 215 about (316, 225), so the top is 225 - 215 = 10. Exact quarter turns would
// reach 531 and 440; the expected 530 and 439 are such values cut to whole pixels.
TEST(do_circle, first_at_the_top_then_clockwise) {
    const circle_case cases[] = {
        {1, {{316, 10}}},
        {4, {{316, 10}, {530, 225}, {315, 439}, {101, 224}}},
    };
    for (const circle_case& c : cases) {
        std::vector<spot> spots;
        for (int i = 0; i < c.shown; ++i) {
            spots.push_back({i * 7, i * 3});
            // Counting these would halve the step between shown nodes from 90 to 45 degrees in the
            // case of four.
            spots.push_back({77, 88, false});  // hidden nodes are skipped and not counted
        }
        net n(spots);
        do_circle();
        for (int i = 0; i < c.shown; ++i) {
            EXPECT_EQ(n.at(2 * i)->x, c.places[i].first) << c.shown << " " << i;
            EXPECT_EQ(n.at(2 * i)->y, c.places[i].second) << c.shown << " " << i;
            EXPECT_EQ(n.at(2 * i + 1)->x, 77);
        }
        EXPECT_EQ(n.g->changed, 1);
    }
}

TEST(do_circle, without_shown_nodes_does_nothing_harmful) {
    net n({{5, 6, false}});
    do_circle();
    EXPECT_EQ(n.at(0)->x, 5);
}

TEST(do_rand, every_shape_lands_wholly_inside_the_area) {
    shownames = 3;  // labels of several widths, diamonds 1.5 times larger
    std::vector<spot> spots;
    // Every tenth node is hidden, which leaves 180 to place, and the types 1 to 3 take turns.
    for (int i = 0; i < 200; ++i) spots.push_back({0, 0, i % 10 != 0, 1 + i % 3, "node" + std::to_string(i)});
    net n(spots);
    vx_srand(12345);
    do_rand();
    int moved = 0;
    for (int i = 0; i < 200; ++i) {
        node* nd = n.at(i);
        if (!nd->isin) {
            EXPECT_EQ(nd->x, 0);
            continue;
        }
        moved += nd->x != 0;
        EXPECT_GE(nd->x - nd->width(), 0) << i;
        EXPECT_LE(nd->x + nd->width(), 632) << i;
        EXPECT_GE(nd->y - nd->height(), 0) << i;
        EXPECT_LE(nd->y + nd->height(), 451) << i;
    }
    EXPECT_GT(moved, 150);
    // The same seed gives the same places.
    std::vector<std::int32_t> first;
    // The places are copied first because the second run overwrites them.
    for (int i = 0; i < 200; ++i) first.push_back(n.at(i)->x);
    vx_srand(12345);
    do_rand();
    for (int i = 0; i < 200; ++i) EXPECT_EQ(n.at(i)->x, first[i]);
}

// The equal uy values leave a range of zero, which cannot be scaled, so the nodes go to the centre
// line instead. The hidden node's ux lies between the other two and cannot widen the range.
TEST(do_user, network_y_grows_upward) {
    net n({{0, 0}, {0, 0}, {0, 0, false}});
    n.at(0)->ux = 1;
    n.at(1)->ux = 5;
    n.at(2)->ux = 3;
    for (int i = 0; i < 3; ++i) n.at(i)->uy = 2;  // one uy for all: the centre line, flipped
    do_user();
    for (int i = 0; i < 2; ++i) EXPECT_EQ(n.at(i)->y, 451 - 225) << i;
    // The smallest and the largest ux end 9 pixels from their edges: 632 - 9 = 623.
    EXPECT_EQ(n.at(0)->x, 9);
    EXPECT_EQ(n.at(1)->x, 623);
    EXPECT_EQ(n.g->changed, 1);
}

}  // namespace

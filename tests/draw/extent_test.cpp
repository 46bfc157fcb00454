// The drawing's extent and the view moves: ties and the empty box of
// bounding_box, how scaling and scrolling set and clear zoomed, and the margin
// unzoom leaves.
#include <gtest/gtest.h>

#include "draw/draw.h"
#include "draw/view_fixture.h"
#include "model/model.h"
#include "ui/screen.h"

namespace {

struct box_case {
    const char* what;
    std::vector<spot> nodes;  // positions; every node 9 by 9 (no labels)
    std::int32_t left, top, right, bottom;
    int lefti, topi, righti, bottomi;  // which node became each extreme (index), -1 untouched
};

TEST(bounding_box, extent_and_extreme_nodes) {
    const box_case cases[] = {
        {"one node", {{100, 50}}, 96, 46, 104, 54, 0, 0, 0, 0},
        {"ties go to the first in the chain",
         {{10, 20}, {10, 20}, {30, 40}, {30, 40}},
         6,
         16,
         34,
         44,
         0,
         0,
         2,
         2},
        {"hidden nodes do not count",
         {{10, 20, false}, {50, 60}, {500, 400, false}},
         46,
         56,
         54,
         64,
         1,
         1,
         1,
         1},
        {"no shown node: the empty box", {{10, 20, false}}, 99999, 99999, -99999, -99999, -1, -1, -1, -1},
    };
    for (const box_case& c : cases) {
        net n(c.nodes);
        node* sentinel = n.g->nodes;  // extreme nodes set before, to see them kept
        n.g->left = n.g->top = n.g->right = n.g->bottom = sentinel;
        std::int32_t l, t, r, b;
        bounding_box(&l, &t, &r, &b, n.g);
        EXPECT_EQ(l, c.left) << c.what;
        EXPECT_EQ(t, c.top) << c.what;
        EXPECT_EQ(r, c.right) << c.what;
        EXPECT_EQ(b, c.bottom) << c.what;
        EXPECT_EQ(n.g->left, c.lefti < 0 ? sentinel : n.at(c.lefti)) << c.what;
        EXPECT_EQ(n.g->top, c.topi < 0 ? sentinel : n.at(c.topi)) << c.what;
        EXPECT_EQ(n.g->right, c.righti < 0 ? sentinel : n.at(c.righti)) << c.what;
        EXPECT_EQ(n.g->bottom, c.bottomi < 0 ? sentinel : n.at(c.bottomi)) << c.what;
    }
}

// A drawing that fills the drawing area: corners just inside it.
std::vector<spot> filling() {
    return {{9, 9}, {623, 9}, {9, 442}, {623, 442}, {316, 225}};
}

struct zoom_case {
    const char* what;
    int zoomed_before;
    float factor;
    int zoomed_after;
};

TEST(transform_graph, only_xfactor_decides_the_zoom_state) {
    const zoom_case cases[] = {
        {"enlarging pushes the corners out", 0, 1.1f, 1},
        {"enlarging while zoomed keeps it", 1, 1.1f, 1},
        {"shrinking an unzoomed drawing keeps it", 0, 0.9f, 0},
        {"shrinking brings all corners strictly inside", 1, 0.9f, 0},
        {"factor 1 changes nothing", 1, 1.0f, 1},
    };
    for (const zoom_case& c : cases) {
        net n(filling());
        fix_extremes(n);
        zoomed = static_cast<std::int16_t>(c.zoomed_before);
        transform_graph(316, 225, c.factor, c.factor);
        EXPECT_EQ(zoomed, c.zoomed_after) << c.what;
    }
}

TEST(transform_graph, scales_shown_nodes_about_the_centre_truncating) {
    net n({{416, 125}, {217, 326}, {100, 100, false}});
    fix_extremes(n);
    transform_graph(316, 225, 1.5f, 0.5f);
    EXPECT_EQ(n.at(0)->x, 466);  // 316 + 100 * 1.5
    EXPECT_EQ(n.at(0)->y, 175);  // 225 - 100 * 0.5
    EXPECT_EQ(n.at(1)->x, 167);  // 316 - 99 * 1.5 = 167.5, toward zero
    EXPECT_EQ(n.at(1)->y, 275);  // 225 + 101 * 0.5 = 275.5
    EXPECT_EQ(n.at(2)->x, 100);  // hidden: kept
    EXPECT_EQ(n.at(2)->y, 100);
}

TEST(transform_graph, repeated_enlarging_never_overflows_a_position) {
    net n({{100000000, -100000000}, {0, 0}});
    fix_extremes(n);
    for (int i = 0; i < 5; ++i) transform_graph(316, 225, 10.0f, 10.0f);
    EXPECT_GT(n.at(0)->x, 0);
    EXPECT_LT(n.at(0)->y, 0);
}

TEST(scroll_graph, sets_zoomed_while_a_centre_is_outside_and_clears_it_after) {
    net n(filling());
    fix_extremes(n);
    scroll_graph(50, 0);  // the rightmost centre passes curmaxx (632)
    EXPECT_EQ(zoomed, 1);
    EXPECT_EQ(n.at(1)->x, 673);
    scroll_graph(-50, 0);
    EXPECT_EQ(zoomed, 0);
    scroll_graph(0, -10);  // top centres at y = -1
    EXPECT_EQ(zoomed, 1);
    scroll_graph(0, 1);  // on the edge itself: neither outside nor strictly inside
    EXPECT_EQ(zoomed, 0);
}

TEST(scroll_graph, moves_only_shown_nodes_and_keeps_zoomed_without_extremes) {
    net n({{100, 100}, {200, 200, false}});
    zoomed = 1;
    scroll_graph(-50, 30);
    EXPECT_EQ(n.at(0)->x, 50);
    EXPECT_EQ(n.at(0)->y, 130);
    EXPECT_EQ(n.at(1)->x, 200);
    EXPECT_EQ(zoomed, 1);  // no extreme nodes yet: the state is not judged
}

TEST(unzoom, leaves_three_pixels_around_the_boxes_and_clears_zoomed) {
    // Chosen so that the widened extent is exactly the area's 627 by 446: the
    // scale is 1 and the margins are exact (other scales move the centres but
    // not the box sizes, so the margin is then only near 3).
    net n({{-100, -50}, {513, 382}, {200, 100}});
    zoomed = 1;
    unzoom();
    EXPECT_EQ(zoomed, 0);
    std::int32_t l, t, r, b;
    bounding_box(&l, &t, &r, &b, n.g);
    EXPECT_EQ(l, 3);
    EXPECT_EQ(t, 3);
    EXPECT_EQ(r, 627 - 3);
    EXPECT_EQ(b, 446 - 3);
}

TEST(unzoom, without_shown_nodes_changes_nothing) {
    net n({{-300, -100, false}, {900, 40, false}});
    zoomed = 1;
    unzoom();
    EXPECT_EQ(zoomed, 1);
    EXPECT_EQ(n.at(0)->x, -300);
    EXPECT_EQ(n.at(1)->y, 40);
}

}  // namespace

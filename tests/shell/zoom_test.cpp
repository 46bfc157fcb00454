// The zoom and view commands: shrinking and enlarging with the zoom state, a
// swept rectangle in either direction or without height, fitting on Enter,
// a typed width and height, centring after a scroll, and the empty cases.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "shell/menus.h"
#include "shell/shell_fixture.h"
#include "ui/mouse.h"
#include "ui/screen.h"
#include "ui/settings.h"

namespace {

struct position {
    std::int32_t x, y;
    bool operator==(const position&) const = default;
};

std::vector<position> positions() {
    std::vector<position> p;
    for (node* n = current_graph->nodes; n; n = n->next) p.push_back({n->x, n->y});
    return p;
}

struct extent {
    std::int32_t l, t, r, b;
};

extent extent_now() {
    extent e;
    bounding_box(&e.l, &e.t, &e.r, &e.b, current_graph);
    return e;
}

class zoom_test : public shell_test {
  protected:
    void SetUp() override {
        shell_test::SetUp();
        start_event_loop();
        set_graph_viewport();
    }
    // Three nodes whose extreme centres are symmetric about the drawing area's centre (316, 225).
    static void centred_net() {
        place_node("a", 216, 125);
        place_node("b", 300, 240);
        place_node("c", 416, 325);
        extent_now();
    }
};

TEST_F(zoom_test, enlarging_sets_zoomed_and_shrinking_clears_it_only_when_inside) {
    place_node("a", 4, 4);
    place_node("b", 628, 447);
    extent_now();
    feed("key >");
    run_keys();
    EXPECT_EQ(zoomed, 1);  // 4 -> 316 - 312 * 1.1 < 0
    EXPECT_LT(current_graph->nodes->x, 0);
    feed("key <");
    run_keys();
    EXPECT_EQ(zoomed, 0);  // back at about 1.6: strictly inside again
    EXPECT_GT(current_graph->nodes->x, 0);
    feed("key >\nkey >\nkey <");
    run_keys();
    EXPECT_EQ(zoomed, 1);  // one shrink after two enlargements leaves the corners outside
}

TEST_F(zoom_test, a_rectangle_zooms_the_same_whichever_way_it_is_dragged) {
    centred_net();
    const std::vector<position> before = positions();
    feed("move 206 122\npress left\nmove 300 200\nmove 406 272\nrelease left");
    do_zoom();
    const std::vector<position> forward = positions();
    EXPECT_EQ(zoomed, 1);
    EXPECT_NE(forward, before);
    // The rectangle (200,100)-(400,250) of the drawing area now fills it.
    EXPECT_NEAR(current_graph->nodes->x, (216 - 200) * 627 / 200, 2);
    EXPECT_NEAR(current_graph->nodes->y, (125 - 100) * 446 / 150, 2);

    reset_program_state();
    shell_test::SetUp();
    set_graph_viewport();
    centred_net();
    feed("move 406 272\npress left\nmove 250 150\nmove 206 122\nrelease left");
    do_zoom();
    EXPECT_EQ(positions(), forward);
    EXPECT_EQ(zoomed, 1);
}

// The palette entry shown at screen (x, y) of a screenshot, or -1.
int entry_at(const std::string& path, int x, int y) {
    const std::vector<int> entries = screenshot_entries(path);
    return entries.empty() ? -1 : entries[static_cast<std::size_t>(y) * screen_width + x];
}

TEST_F(zoom_test, the_band_runs_from_the_press_to_the_pointer_in_its_own_colour) {
    struct band_case {
        const char* what;
        std::int16_t colour_screen;
        int band;  // the palette entry the band is drawn in
    };
    const band_case cases[] = {
        {"colour screen: red", 1, 4},
        {"monochrome screen: main_fore", 0, main_fore},
    };
    for (const band_case& c : cases) {
        reset_program_state();
        shell_test::SetUp();
        set_graph_viewport();
        colourp = c.colour_screen;
        centred_net();
        display_graph(current_graph);
        const std::string shot = log_path + ".png";
        // The pointer has moved on before the band starts: the band still starts at the press.
        feed("move 206 122\npress left\nmove 300 200\nmove 406 272\nscreenshot " + shot + "\nrelease left");
        do_zoom();
        // Drawn over the saved strips, not combined with what lies under it.
        EXPECT_EQ(entry_at(shot, 260, 122), c.band) << c.what << ": top edge";
        EXPECT_EQ(entry_at(shot, 206, 180), c.band) << c.what << ": left edge";
        EXPECT_EQ(entry_at(shot, 406, 180), c.band) << c.what << ": right edge";
        EXPECT_EQ(entry_at(shot, 360, 272), c.band) << c.what << ": bottom edge";
        EXPECT_EQ(entry_at(shot, 300, 240), main_bk) << c.what << ": nothing from where the pointer was";
        EXPECT_EQ(zoomed, 1) << c.what;
        std::filesystem::remove(shot);
    }
}

TEST_F(zoom_test, a_rectangle_without_height_or_width_changes_nothing) {
    const char* sweeps[] = {
        "move 206 122\npress left\nmove 406 122\nrelease left\nkey x",  // zero height
        "move 206 122\npress left\nmove 206 300\nrelease left\nkey x",  // zero width
        "move 206 122\npress left\nrelease left\nkey x",                // a click
    };
    centred_net();
    const std::vector<position> before = positions();
    for (const char* sweep : sweeps) {
        reset_transcript_state();
        ASSERT_TRUE(transcript_open(log_path.c_str()));
        feed(sweep);
        do_zoom();
        EXPECT_NE(log().find("status: Oops, zero dimension zoom rectangle\n"), std::string::npos) << sweep;
        EXPECT_EQ(positions(), before) << sweep;
        EXPECT_EQ(zoomed, 0) << sweep;
        EXPECT_FALSE(kbhit()) << sweep << ": the key after the notice was read";
    }
}

TEST_F(zoom_test, a_typed_width_and_height_scale_the_extent_about_the_centre) {
    centred_net();
    feed("key x\ntype 300 200\nkey Enter");
    do_zoom();
    const extent e = extent_now();
    const int w = current_graph->nodes->width(), h = current_graph->nodes->height();
    // Node boxes keep their size, so the extent is 300 by 200 up to one box.
    EXPECT_NEAR(e.r - e.l, 300, 2 * w + 2);
    EXPECT_NEAR(e.b - e.t, 200, 2 * h + 2);
    EXPECT_NEAR((e.l + e.r) / 2, 316, 2);
    EXPECT_NEAR((e.t + e.b) / 2, 225, 2);
}

TEST_F(zoom_test, answers_that_are_not_two_positive_integers_change_nothing) {
    const char* answers[] = {
        "key x\ntype abc\nkey Enter",
        "key x\ntype 300\nkey Enter",
        "key x\ntype 300 x\nkey Enter",
        "key x\ntype 0 200\nkey Enter",
        "key x\ntype -300 200\nkey Enter",
        "key x\ntype 99999999999999999999 5\nkey Enter",
        "key x\ntype 300 200\nkey Esc",
        "key Esc",
        "key Left\nkey Esc",
    };
    centred_net();
    const std::vector<position> before = positions();
    for (const char* answer : answers) {
        feed(answer);
        do_zoom();
        EXPECT_EQ(positions(), before) << answer;
        EXPECT_FALSE(kbhit()) << answer;
    }
}

TEST_F(zoom_test, enter_fits_the_drawing_with_3_pixels_to_spare) {
    centred_net();
    zoomed = 1;
    feed("key Enter");
    do_zoom();
    const extent e = extent_now();
    EXPECT_NEAR(e.l, 3, 2);
    EXPECT_NEAR(e.t, 3, 2);
    EXPECT_NEAR(e.r, 627 - 3, 2);  // the mapping keeps 5 pixels free at the right and bottom
    EXPECT_NEAR(e.b, 446 - 3, 2);
    EXPECT_EQ(zoomed, 0);
}

TEST_F(zoom_test, alt_c_after_a_scroll_puts_the_drawing_back_in_the_middle) {
    centred_net();
    const std::vector<position> before = positions();
    feed("key Right\nkey Down\nkey Down\nkey Alt+C");
    run_keys();
    const std::vector<position> after = positions();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].x, before[i].x);
        EXPECT_NEAR(after[i].y, before[i].y, 1);  // the area is 451 high: its centre is half a pixel off
    }
}

TEST_F(zoom_test, without_shown_nodes_nothing_moves_and_nothing_divides_by_zero) {
    place_node("a", 100, 100)->isin = 0;
    --current_graph->size;
    feed("key Alt+C\nkey <\nkey >");
    run_keys();
    feed("key Enter");
    do_zoom();
    feed("key x\ntype 300 200\nkey Enter");
    do_zoom();
    EXPECT_EQ(current_graph->nodes->x, 100);
    EXPECT_EQ(current_graph->nodes->y, 100);
    EXPECT_EQ(zoomed, 0);
}

TEST_F(zoom_test, centring_ignores_a_node_hidden_since_the_last_extent) {
    node* a = place_node("a", 216, 125);
    place_node("b", 416, 325);
    node* far = place_node("far", 600, 400);
    extent_now();  // far is the right and bottom extreme
    takeout(current_graph, far);
    a->x += 20;  // the shown midpoint is now 10 right of centre
    do_centre();
    EXPECT_EQ(a->x, 226);
    EXPECT_EQ(far->x, 600);  // hidden nodes keep their places
}

}  // namespace

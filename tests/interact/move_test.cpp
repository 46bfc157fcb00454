// Dragging nodes and blocks: where the movers land (grab offset, drops outside
// the drawing area), the reordering of the node chain, how a block move ends,
// the missing pointer, and the rubber-band rectangle restoring the screen;
// mid-drag screenshots read back show the bands, the moved node and a line
// inside a block that exclusive or hides.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "draw/view_fixture.h"
#include "interact/canvas_fixture.h"
#include "model/model.h"
#include "shell/shell.h"
#include "ui/mouse.h"
#include "ui/screen.h"
#include "ui/settings.h"

namespace {

std::vector<std::string> chain_names() {
    std::vector<std::string> names;
    for (const node* n = current_graph->nodes; n; n = n->next) names.push_back(n->name);
    return names;
}

struct drag_case {
    const char* what;
    int px, py;          // the pointer when the drag starts (screen)
    const char* script;  // what the mouse does until the release
    int x, y;            // where the node lands (drawing area)
};

// Node n0 stands at (100, 100), screen (106, 122).
const drag_case drag_cases[] = {
    {"release in place", 106, 122, "release left", 100, 100},
    {"grab offset kept", 108, 124, "wait\nmove 208 174\nmove 308 224\nrelease left", 300, 200},
    {"dropped beyond the top-left corner", 106, 122, "wait\nmove 50 50\nmove 0 0\nrelease left", -6, -22},
    {"dropped on the bottom scroll bar", 106, 122, "wait\nmove 639 479\nrelease left", 633, 457},
};

TEST_F(canvas_test, a_dragged_node_lands_under_the_pointer_and_goes_last) {
    for (const drag_case& c : drag_cases) {
        reset_program_state();
        colourp = 1;
        set_up_colours();
        net n({{100, 100}, {300, 300}, {400, 100}});
        n.link(0, 1);
        n.link(2, 0, 3);
        feed(c.px, c.py, c.script, 0);
        move_node(n.at(0), 0);
        EXPECT_EQ(n.at(0)->x, c.x) << c.what;
        EXPECT_EQ(n.at(0)->y, c.y) << c.what;
        EXPECT_EQ(chain_names(), (std::vector<std::string>{"n1", "n2", "n0"})) << c.what;
        EXPECT_EQ(n.at(1)->x, 300) << c.what;  // the others stay
        EXPECT_FLOAT_EQ(c_del, 0.01f) << c.what;
        EXPECT_EQ(getwritemode(), copy_put) << c.what;
        EXPECT_TRUE(check_graph(*current_graph)) << c.what;
    }
}

TEST_F(canvas_test, a_drag_with_arrows_curves_and_colours_ends_in_a_clean_redraw) {
    for (int colour_lines : {0, 1}) {
        reset_program_state();
        colourp = 1;
        set_up_colours();
        arrows = 1;
        linecolour = static_cast<std::int16_t>(colour_lines);
        net n({{100, 100}, {300, 300}, {400, 100}, {200, 380}});
        n.link(0, 1, 2);
        n.link(1, 0, 4);
        nodelist* curved = n.link(2, 0, 3);
        curved->bez = std::make_unique<bezier>(bezier{0.3f, 0.1f, 0.7f, 0.2f});
        n.at(0)->parents->bez = std::make_unique<bezier>(bezier{0.8f, 0.9f, 0.7f, 0.3f});
        n.link(0, 0);
        n.link(3, 3);
        display_graph(current_graph);
        feed(106, 122, "wait\nmove 150 160\nmove 250 260\nmove 251 260\nrelease left", 0);
        move_node(n.at(0), 0);
        EXPECT_EQ(n.at(0)->x, 245);
        EXPECT_EQ(n.at(0)->y, 238);
        // What the drag leaves on the screen is exactly a fresh picture of the result.
        std::vector<std::uint8_t> after(&framebuffer[0][0],
                                        &framebuffer[0][0] + screen_width * screen_height);
        display_graph(current_graph);
        EXPECT_EQ(std::memcmp(after.data(), framebuffer, after.size()), 0) << colour_lines;
    }
}

TEST_F(canvas_test, a_block_ends_at_its_press_in_reverse_order) {
    struct block_case {
        const char* script;
    };
    const block_case cases[] = {
        {"wait\nmove 150 150\npress left\nrelease left"},
        {"wait\nmove 150 150\npress right\nrelease right"},  // either button ends the move
    };
    for (const block_case& c : cases) {
        reset_program_state();
        net n({{100, 100}, {300, 300}, {200, 100}});
        // A sweep lists its nodes in reverse chain order: n2 first, the reference.
        nodelist* block = cons(n.at(0), nullptr);
        block = cons(n.at(2), block);
        feed(206, 122, c.script);
        move_node_list(block, -1);
        destroy_nl(block);
        EXPECT_EQ(n.at(2)->x, 144) << c.script;  // the press at (150, 150)
        EXPECT_EQ(n.at(2)->y, 128) << c.script;
        EXPECT_EQ(n.at(0)->x, 44) << c.script;  // moved by the same amount
        EXPECT_EQ(n.at(0)->y, 128) << c.script;
        EXPECT_EQ(n.at(1)->x, 300) << c.script;
        EXPECT_EQ(chain_names(), (std::vector<std::string>{"n1", "n2", "n0"})) << c.script;
        // The press's release was waited for and taken.
        EXPECT_EQ(mouse->releasebutton(0)->numpress, 0) << c.script;
        EXPECT_EQ(mouse->releasebutton(1)->numpress, 0) << c.script;
    }
}

TEST_F(canvas_test, without_a_pointer_nothing_moves) {
    net n({{100, 100}, {300, 300}});
    record();
    feed(106, 122, "key Enter");
    delete_mouse();
    move_node(n.at(0), 0);
    EXPECT_EQ(n.at(0)->x, 100);
    EXPECT_EQ(chain_names(), (std::vector<std::string>{"n0", "n1"}));
    const std::vector<std::string> lines = recorded();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "dialog: Can't find the mouse position | Ok");
}

TEST_F(canvas_test, an_empty_mover_list_does_nothing) {
    feed(10, 10, "");
    move_node_list(nullptr, 0);  // no wait: the empty script would end the test
    SUCCEED();
}

struct band_case {
    const char* what;
    int sx, sy;
    const char* script;
};

const band_case band_cases[] = {
    {"down and right", 100, 100, "wait\nmove 200 150\nmove 300 400\nrelease left"},
    {"up and left", 300, 300, "wait\nmove 200 150\nmove 10 30\nrelease left"},
    {"back to the start", 100, 100, "wait\nmove 200 150\nmove 100 100\nrelease left"},
    {"along the start row", 100, 100, "wait\nmove 300 100\nrelease left"},
    {"along the start column", 100, 100, "wait\nmove 100 300\nrelease left"},
    {"from the screen's last pixel", 639, 479, "wait\nmove 600 400\nmove 0 0\nrelease left"},
    {"no movement", 50, 60, "release left"},
    {"beyond the screen's edges", 700, -20, "wait\nmove 600 400\nrelease left"},
};

TEST_F(canvas_test, the_rubber_band_leaves_the_screen_as_it_was) {
    for (const band_case& c : band_cases) {
        // A screen with something on it: stripes of every colour.
        for (int y = 0; y < screen_height; ++y)
            for (int x = 0; x < screen_width; ++x)
                framebuffer[y][x] = static_cast<std::uint8_t>((x / 7 + y / 5) % 16);
        std::vector<std::uint8_t> before(&framebuffer[0][0],
                                         &framebuffer[0][0] + screen_width * screen_height);
        feed(std::min(c.sx, 639), std::max(c.sy, 0), c.script, 0);
        if (c.sx < screen_width && c.sy >= 0)
            rubberband(0, 15);  // from the pointer
        else
            rubberband_from(c.sx, c.sy, 0, 15);
        EXPECT_EQ(std::memcmp(before.data(), framebuffer, before.size()), 0) << c.what;
        delete_mouse();
    }
}

}  // namespace

namespace {

// Palette entries are unique in the start-up palette, so a screenshot maps back to them.
int entry_at(const std::vector<int>& shot, int x, int y) {
    return shot.at(static_cast<std::size_t>(y) * screen_width + x);
}

TEST_F(canvas_test, mid_drag_the_node_and_its_rubber_bands_follow_the_pointer) {
    net n({{100, 100}, {300, 300}});
    n.link(0, 1);
    display_graph(current_graph);
    const std::string shot = testing::TempDir() + "mid_drag.png";
    feed(106, 122, "wait\nmove 206 172\nwait\nscreenshot " + shot + "\nrelease left", 0);
    move_node(n.at(0), 0);
    const std::vector<int> pixels = screenshot_entries(shot);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(screen_width * screen_height));
    const int band = 2 ^ main_bk;  // green combined with the background by exclusive or
    EXPECT_EQ(entry_at(pixels, 6 + 197, 22 + 150), node_colour_of(n.at(0)));  // the node at its new place
    EXPECT_EQ(entry_at(pixels, 6 + 100, 22 + 100), main_bk);                  // and gone from the old one
    EXPECT_EQ(entry_at(pixels, 6 + 150, 22 + 150), main_bk);                  // so is its old line
    int on_band = 0;  // the band from (200, 150) to (300, 300) passes (250, 225)
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) on_band += entry_at(pixels, 6 + 250 + dx, 22 + 225 + dy) == band;
    EXPECT_GT(on_band, 0);
    EXPECT_EQ(n.at(0)->x, 200);  // the release where the pointer was
}

TEST_F(canvas_test, mid_sweep_the_rectangle_shows_in_its_colour) {
    setfillstyle(solid_fill, 1);
    bar(0, 0, 639, 479);
    const std::string shot = testing::TempDir() + "mid_sweep.png";
    feed(100, 100, "wait\nmove 200 150\nwait\nscreenshot " + shot + "\nmove 300 200\nrelease left", 0);
    rubberband(0, 15);
    const std::vector<int> pixels = screenshot_entries(shot);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(screen_width * screen_height));
    for (auto [x, y] : {std::pair{150, 100}, {100, 125}, {200, 125}, {150, 150}, {100, 100}, {200, 150}})
        EXPECT_EQ(entry_at(pixels, x, y), 15) << x << "," << y;
    EXPECT_EQ(entry_at(pixels, 150, 125), 1);
    EXPECT_EQ(entry_at(pixels, 201, 125), 1);
    EXPECT_EQ(framebuffer[150][150], 1);  // and all gone at the end
}

TEST_F(canvas_test, mid_carry_a_line_inside_the_block_cannot_be_seen) {
    net n({{100, 100}, {200, 100}, {150, 300}});
    n.link(0, 1);
    n.link(2, 0);
    display_graph(current_graph);
    nodelist* block = cons(n.at(0), nullptr);
    block = cons(n.at(1), block);
    const std::string shot = testing::TempDir() + "mid_carry.png";
    feed(206, 122, "wait\nmove 216 152\nwait\nscreenshot " + shot + "\npress left\nrelease left");
    move_node_list(block, -1);
    destroy_nl(block);
    const std::vector<int> pixels = screenshot_entries(shot);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(screen_width * screen_height));
    EXPECT_EQ(entry_at(pixels, 6 + 150, 22 + 100), main_bk);  // the line's old place
    EXPECT_EQ(entry_at(pixels, 6 + 160, 22 + 130), main_bk);  // drawn twice by exclusive or: not there
    int on_band = 0;  // the band from n2 (150, 300) to n0 at (110, 130) passes (130, 215)
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            on_band += entry_at(pixels, 6 + 130 + dx, 22 + 215 + dy) == (2 ^ main_bk);
    EXPECT_GT(on_band, 0);
}

}  // namespace

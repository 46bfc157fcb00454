// The empty frame and the full redraw read back from the frame: lines under
// nodes, arrowheads over lines, hidden ends, the two line modes, the overview
// while zoomed, and the isolate test.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "draw/draw.h"
#include "draw/view_fixture.h"
#include "interact/interact.h"
#include "model/model.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "shell/shell.h"
#include "support/graphics.h"
#include "support/session.h"
#include "ui/screen.h"
#include "ui/settings.h"
#include "ui/status.h"

namespace {

// The colour at a drawing-area position.
int at(int x, int y) {
    return framebuffer[y + 22][x + 6];
}

void colour_screen() {
    colourp = 1;
    set_up_colours();  // main_bk 8, main_fore 14, scroll_bk 7, scroll_fore 8
}

TEST(initscreen, fills_and_frames_the_drawing_area) {
    colour_screen();
    std::memset(framebuffer, 5, sizeof framebuffer);
    initscreen();
    EXPECT_EQ(framebuffer[19][100], 5);          // the top strip is not touched
    EXPECT_EQ(framebuffer[20][100], main_bk);    // the fill starts at y 20
    EXPECT_EQ(framebuffer[21][100], main_fore);  // the frame's top edge
    EXPECT_EQ(framebuffer[472][1], main_fore);   // left edge, below the vertical bar
    EXPECT_EQ(framebuffer[300][639], main_fore);
    EXPECT_EQ(framebuffer[479][5], main_fore);    // bottom edge, left of the horizontal bar
    EXPECT_EQ(framebuffer[475][0], 5);            // column 0 is the vertical bar's only
    EXPECT_EQ(framebuffer[300][1], scroll_bk);    // the vertical bar covers the frame
    EXPECT_EQ(framebuffer[477][300], scroll_bk);  // the horizontal bar
    EXPECT_EQ(framebuffer[200][300], main_bk);
}

TEST(display_graph, lines_run_under_the_nodes) {
    colour_screen();
    arrows = 0;
    net n({{100, 100}, {200, 100}});
    n.link(0, 1);
    display_graph(n.g);
    EXPECT_EQ(at(100, 100), 4);  // the red box covers the line's end
    EXPECT_EQ(at(104, 100), 4);
    EXPECT_EQ(at(105, 100), main_fore);
    EXPECT_EQ(at(150, 100), main_fore);
    EXPECT_EQ(at(150, 99), main_bk);
}

TEST(display_graph, arrowheads_are_drawn_over_every_line) {
    colour_screen();
    linecolour = 1;
    // A -> B, blue, its arrowhead reaching back from B's border (196) to x 186;
    // C -> D, red, drawn later, crosses it at x 190.
    net n({{100, 100}, {200, 100}, {190, 40}, {190, 160}});
    n.link(0, 1, 1);
    n.link(2, 3, 2);
    display_graph(n.g);
    EXPECT_EQ(at(150, 100), 1);
    EXPECT_EQ(at(190, 60), 4);
    EXPECT_EQ(at(190, 100), 1);  // the arrowhead over the red line
    EXPECT_EQ(at(190, 152), 4);  // C -> D's own arrowhead above D
}

TEST(display_graph, a_line_with_a_hidden_end_is_not_drawn) {
    colour_screen();
    struct hidden_case {
        const char* what;
        bool first_shown, second_shown;
    };
    const hidden_case cases[] = {{"hidden target", true, false}, {"hidden source", false, true}};
    for (const hidden_case& c : cases) {
        reset_program_state();
        colour_screen();
        net n({{100, 100, c.first_shown}, {200, 100, c.second_shown}});
        n.link(0, 1);
        display_graph(n.g);
        EXPECT_EQ(at(150, 100), main_bk) << c.what;
        EXPECT_EQ(at(187, 102), main_bk) << c.what;  // where the arrowhead would be
        EXPECT_EQ(at(100, 100), c.first_shown ? 4 : main_bk) << c.what;
        EXPECT_EQ(at(200, 100), c.second_shown ? 4 : main_bk) << c.what;
    }
}

struct mode_case {
    const char* what;
    int linecolour, arrows, strength;
    int on_line, beside_line, in_arrowhead;  // colours at (150,100), (150,99), (187,102)
    bool dotted;
};

TEST(display_graph, strengths_show_as_thickness_style_or_colour) {
    const mode_case cases[] = {
        {"thin solid", 0, 1, 1, 14, 8, 14, false},         {"thick solid", 0, 1, 2, 14, 14, 14, false},
        {"thin dotted", 0, 1, 3, -1, 8, 14, true},         {"no arrows, thickness", 0, 0, 1, 14, 8, 8, false},
        {"colour of strength 2", 1, 1, 2, 4, 8, 4, false}, {"colour of strength 1", 1, 1, 1, 1, 8, 1, false},
        {"no arrows, colour", 1, 0, 2, 4, 8, 8, false},
    };
    for (const mode_case& c : cases) {
        reset_program_state();
        colour_screen();
        linecolour = static_cast<std::int16_t>(c.linecolour);
        arrows = static_cast<std::int16_t>(c.arrows);
        net n({{100, 100}, {200, 100}});
        n.link(0, 1, c.strength);
        display_graph(n.g);
        if (c.on_line >= 0) {
            for (int x = 110; x <= 180; ++x) ASSERT_EQ(at(x, 100), c.on_line) << c.what << " x " << x;
        }
        if (c.dotted) {
            int on = 0;
            for (int x = 110; x <= 180; ++x) on += at(x, 100) == main_fore;
            EXPECT_GT(on, 10) << c.what;
            EXPECT_LT(on, 60) << c.what;
        }
        EXPECT_EQ(at(150, 99), c.beside_line) << c.what;
        EXPECT_EQ(at(187, 102), c.in_arrowhead) << c.what;
    }
}

TEST(display_graph, keeps_line_settings_and_leaves_the_whole_screen) {
    colour_screen();
    net n({{100, 100}, {200, 100}});
    n.link(0, 1, 2);
    setlinestyle(dashed_line, 0, norm_width);
    display_graph(n.g);
    linesettingstype ls;
    getlinesettings(&ls);
    EXPECT_EQ(ls.linestyle, dashed_line);
    EXPECT_EQ(ls.thickness, norm_width);
    EXPECT_TRUE(viewport_is(0, 0, 639, 479));
}

TEST(display_graph, leaves_out_the_arrowhead_of_a_curve_without_a_tip_and_waits_for_nothing) {
    colour_screen();
    const std::string log = testing::TempDir() + "transcript_display_graph_no_tip.txt";
    ASSERT_TRUE(transcript_open(log.c_str()));
    // 0 -> 1 is a curve that starts inside its target's box, so its bisection
    // finds no tip; 2 -> 3 and the nodes come after.  A key typed ahead stays
    // unread through two redraws (the test's empty script would end a wait).
    net n({{100, 100}, {102, 100}, {300, 200}, {400, 200}});
    nodelist* cell = n.link(0, 1);
    cell->bez = std::make_unique<bezier>(bezier{0.2f, 0.9f, 0.5f, 1.3f});
    n.link(2, 3);
    EXPECT_FALSE(arrow_has_tip(n.at(0), n.at(1), cell));
    EXPECT_TRUE(arrow_has_tip(n.at(2), n.at(3), n.at(2)->children));
    key_push(' ');
    for (int pass = 0; pass < 2; ++pass) {
        display_graph(n.g);
        EXPECT_TRUE(kbhit()) << pass;
        EXPECT_EQ(at(400, 200), 4) << pass;          // node 3's red box where it belongs
        EXPECT_EQ(at(387, 202), main_fore) << pass;  // 2 -> 3's arrowhead, in the redraw's fill
        EXPECT_EQ(at(387, 205), main_bk) << pass;
        EXPECT_TRUE(viewport_is(0, 0, 639, 479)) << pass;
    }
    EXPECT_EQ(getch(), ' ');
    transcript_open("/dev/null");
    EXPECT_TRUE(read_lines(log).empty());  // no "No good values" on the status line
}

bool red_in_overview() {
    for (int y = 21; y <= 74; ++y)
        for (int x = 540; x <= 639; ++x)
            if (framebuffer[y][x] == 4) return true;
    return false;
}

TEST(display_graph, overview_frames_the_visible_part_while_zoomed) {
    colour_screen();
    // Extent (-104, -54)-(804, 504): scales 99/908 and 74/558; the frame of the
    // visible part is (551, 9)-(621, 70).
    net n({{-100, -50}, {800, 500}});
    std::memset(framebuffer, 5, sizeof framebuffer);
    display_graph(n.g);
    EXPECT_FALSE(red_in_overview());
    EXPECT_EQ(framebuffer[30][600], main_bk);
    EXPECT_EQ(framebuffer[10][600], 5);  // the top strip is left alone

    zoomed = 1;
    display_graph(n.g);
    for (int y = 9; y <= 70; ++y) {
        EXPECT_EQ(framebuffer[y][551], 4) << y;
        EXPECT_EQ(framebuffer[y][621], 4) << y;
    }
    for (int x = 551; x <= 621; ++x) {
        EXPECT_EQ(framebuffer[9][x], 4) << x;
        EXPECT_EQ(framebuffer[70][x], 4) << x;
    }
    EXPECT_EQ(framebuffer[30][545], 0);  // black background
    EXPECT_EQ(framebuffer[30][600], 0);
    EXPECT_EQ(framebuffer[74][560], 0);
    EXPECT_EQ(framebuffer[75][639], main_fore);  // the frame's right edge goes on below
    EXPECT_EQ(framebuffer[0][540], 4);           // the first node's dot, in its type colour
    EXPECT_EQ(framebuffer[73][638], 4);          // the second one's

    // A message now leaves the overview in place.
    barmsg("Zoomed");
    EXPECT_EQ(framebuffer[5][600], 0);
    EXPECT_EQ(framebuffer[5][539], top_bk);
}

TEST(display_graph, overview_without_shown_nodes_is_empty) {
    colour_screen();
    net n({{100, 100, false}});
    zoomed = 1;
    display_graph(n.g);
    for (int y = 0; y <= 74; ++y)
        for (int x = 540; x <= 639; ++x) ASSERT_EQ(framebuffer[y][x], 0) << x << "," << y;
}

struct isolate_case {
    const char* what;
    std::vector<spot> nodes;
    std::vector<std::pair<int, int>> lines;
    int isolate_of_first;
    int count;
};

TEST(is_isolate, only_lines_to_other_shown_nodes_count) {
    const isolate_case cases[] = {
        {"no lines", {{1, 1}, {2, 2}}, {}, 1, 2},
        {"a line to a hidden node", {{1, 1}, {2, 2, false}}, {{0, 1}}, 1, 1},
        {"a line from a hidden node", {{1, 1}, {2, 2, false}}, {{1, 0}}, 1, 1},
        {"a loop", {{1, 1}, {2, 2}}, {{0, 0}}, 1, 2},
        {"a line from a shown node", {{1, 1}, {2, 2}}, {{1, 0}}, 0, 0},
        {"a line to a shown node", {{1, 1}, {2, 2}, {3, 3}}, {{0, 2}}, 0, 1},
        {"all hidden", {{1, 1, false}, {2, 2, false}}, {}, 1, 0},
    };
    for (const isolate_case& c : cases) {
        net n(c.nodes);
        for (auto [i, j] : c.lines) n.link(i, j);
        EXPECT_EQ(is_isolate(n.at(0)), c.isolate_of_first) << c.what;
        EXPECT_EQ(num_isolates(n.g), c.count) << c.what;
    }
}

}  // namespace

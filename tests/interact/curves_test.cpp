// The curve editor: the curve a line gets (default fractions, clamped handles,
// a vertical line's offsets, dragged handles) and the mirrored reverse cell;
// which handle a press grabs; Escape making both cells straight; a key while
// picking, a missing line; and the "No good values" notice told once.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "draw/view_fixture.h"
#include "interact/canvas_fixture.h"
#include "model/model.h"
#include "shell/shell.h"
#include "support/netbuild.h"
#include "ui/settings.h"
#include "ui/status.h"

namespace {

// Screen position of a drawing-area position.
std::string at(int x, int y) {
    return std::to_string(x + 6) + " " + std::to_string(y + 22);
}

// The clicks on the line's two ends, each followed by a barrier.
std::string pick(int x1, int y1, int x2, int y2) {
    return "click left " + at(x1, y1) + "\nwait\nclick left " + at(x2, y2) + "\nwait\n";
}

// A drag of the left button from one drawing-area position to another.
std::string drag(int x1, int y1, int x2, int y2) {
    return "move " + at(x1, y1) + "\nwait\npress left\nwait\nmove " + at(x2, y2) +
           "\nwait\nrelease left\nwait\n";
}

using fractions = std::array<float, 4>;

struct curve_case {
    const char* what;
    int x1, y1, x2, y2;  // the line's ends, drawing area
    const char* after;   // what the user does once the handles show
    fractions bez;       // the curve afterwards
};

// Handles are truncated to pixels, so a curve is what its handles make of it:
// from (100, 100) to (400, 250) the default handles are (239, 149) and (340, 200).
const curve_case curve_cases[] = {
    {"a key at once keeps the default curve",
     100,
     100,
     400,
     250,
     "key Enter",
     {139 / 300.f, 49 / 150.f, 240 / 300.f, 100 / 150.f}},
    {"a dragged first handle",
     100,
     100,
     400,
     250,
     "DRAG 239 149 250 100\nkey x",
     {150 / 300.f, 0 / 150.f, 240 / 300.f, 100 / 150.f}},
    {"a dragged second handle",
     100,
     100,
     400,
     250,
     "DRAG 340 200 400 100\nkey Enter",
     {139 / 300.f, 49 / 150.f, 300 / 300.f, 0 / 150.f}},
    // Far to the right the default handles leave the screen: clamped to x 640.
    {"handles clamped to the screen",
     600,
     100,
     610,
     400,
     "key Enter",
     {40 / 10.f, 99 / 300.f, 40 / 10.f, 200 / 300.f}},
    // A vertical line keeps its handles on it; a drag sideways stores a plain offset.
    {"a vertical line",
     200,
     100,
     200,
     300,
     "DRAG 200 166 230 180\nkey Enter",
     {30, 80 / 200.f, 0, 133 / 200.f}},
    {"a press beside both handles grabs nothing",
     100,
     100,
     400,
     250,
     "DRAG 300 60 350 30\nkey Enter",
     {139 / 300.f, 49 / 150.f, 240 / 300.f, 100 / 150.f}},
    // From (100, 100) to (130, 100) the handles are (149, 100) and (160, 100): a press near both takes the
    // first.
    {"handles within reach of each other",
     100,
     100,
     130,
     100,
     "DRAG 155 100 155 150\nkey Enter",
     {55 / 30.f, 50, 60 / 30.f, 0}},
};

class curves : public canvas_test {
  protected:
    // The nodes a and b at the line's ends, a line a -> b of strength 2 and b -> a back.
    void make(int x1, int y1, int x2, int y2) {
        n = std::make_unique<net>(std::vector<spot>{{x1, y1}, {x2, y2}});
        there = n->link(0, 1, 2);
        back = n->at(1)->parents;
        n->link(1, 0);
    }
    // Runs the editor over a script; the transcript goes to recorded().
    void edit(const std::string& script) {
        record();
        feed(0, 0, script);
        do_curves();
    }
    std::unique_ptr<net> n;
    nodelist* there = nullptr;  // a's cell for b
    nodelist* back = nullptr;   // b's parents cell for a
};

// The script with "DRAG x1 y1 x2 y2" lines written out.
std::string expand(const std::string& after) {
    std::string out;
    std::size_t from = 0;
    while (from < after.size()) {
        std::size_t end = after.find('\n', from);
        if (end == std::string::npos) end = after.size();
        const std::string line = after.substr(from, end - from);
        int a, b, c, d;
        if (std::sscanf(line.c_str(), "DRAG %d %d %d %d", &a, &b, &c, &d) == 4)
            out += drag(a, b, c, d);
        else
            out += line + "\n";
        from = end + 1;
    }
    return out;
}

TEST_F(curves, the_handles_make_the_curve_and_the_reverse_cell_mirrors_it) {
    for (const curve_case& c : curve_cases) {
        reset_program_state();
        SetUp();
        make(c.x1, c.y1, c.x2, c.y2);
        edit(pick(c.x1, c.y1, c.x2, c.y2) + expand(c.after));
        ASSERT_TRUE(there->bez) << c.what;
        for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ((*there->bez)[i], c.bez[i]) << c.what << " " << i;
        ASSERT_TRUE(back->bez) << c.what;
        const bezier& b = *there->bez;
        EXPECT_EQ(*back->bez, (bezier{1 - b[2], 1 - b[3], 1 - b[0], 1 - b[1]})) << c.what;
        EXPECT_FALSE(n->at(1)->children->bez) << c.what;  // the line back is another line
        EXPECT_EQ(current_graph->changed, 0) << c.what;
        EXPECT_EQ(getwritemode(), copy_put) << c.what;
        EXPECT_TRUE(check_graph(*current_graph)) << c.what;
    }
}

TEST_F(curves, a_curve_on_a_vertical_line_is_drawn_on_it) {
    make(200, 100, 200, 300);
    there->strength = back->strength = 1;  // thin
    edit(pick(200, 100, 200, 300) + drag(200, 166, 260, 180) + "key Enter\n");
    ASSERT_TRUE(there->bez);
    EXPECT_FLOAT_EQ((*there->bez)[0], 60);
    int beside = 0, on = 0;
    for (int y = 120; y <= 280; ++y)  // between the arrowheads
        for (int x = 150; x <= 300; ++x) {
            if (framebuffer[y + 22][x + 6] != main_fore) continue;
            (x == 200 ? on : beside) += 1;
        }
    EXPECT_EQ(beside, 0);
    EXPECT_GT(on, 150);
}

TEST_F(curves, escape_makes_both_cells_straight) {
    make(100, 100, 400, 250);
    there->bez = std::make_unique<bezier>(bezier{0.2f, 0.4f, 0.6f, 0.8f});
    back->bez = std::make_unique<bezier>(bezier{0.4f, 0.2f, 0.8f, 0.6f});
    edit(pick(100, 100, 400, 250) + drag(160, 160, 200, 200) + "key Esc\n");
    EXPECT_FALSE(there->bez);
    EXPECT_FALSE(back->bez);
    EXPECT_EQ(current_graph->changed, 0);
}

TEST_F(curves, the_ends_clicked_the_other_way_round_edit_the_line_back) {
    make(100, 100, 400, 250);
    edit(pick(400, 250, 100, 100) + "key Enter\n");
    EXPECT_FALSE(there->bez);
    EXPECT_TRUE(n->at(1)->children->bez);  // b -> a
    EXPECT_TRUE(n->at(0)->parents->bez);   // and its reverse cell
}

struct cancel_case {
    const char* what;
    const char* script;
    std::vector<std::string> transcript;
};

TEST_F(curves, a_key_while_picking_or_a_missing_line_changes_nothing) {
    const cancel_case cases[] = {
        {"a key before the first node", "key x", {"status: Click on starting node for line."}},
        {"an extended key before the second node",
         "click left 106 122\nwait\nkey F5\nkey y",
         {"status: Click on starting node for line.", "status: Click on ending node for line."}},
        {"a press on empty canvas, then a key",
         "click left 300 300\nwait\nkey x",
         {"status: Click on starting node for line."}},
        {"no line from the first to the second node",
         "click left 106 122\nwait\nclick left 106 122\nwait\nkey Enter",
         {"status: Click on starting node for line.", "status: Click on ending node for line.",
          "dialog: Line must already exist to add curves. | Ok", "chose: Ok"}},
    };
    for (const cancel_case& c : cases) {
        reset_program_state();
        SetUp();
        make(100, 100, 400, 250);
        edit(c.script);
        EXPECT_EQ(recorded(), c.transcript) << c.what;
        EXPECT_FALSE(there->bez) << c.what;
        EXPECT_FALSE(back->bez) << c.what;
        if (std::string(c.what).find("extended") != std::string::npos) {
            EXPECT_TRUE(kbhit()) << c.what;  // the scan code went with its key; y is left
            EXPECT_EQ(getch(), 'y') << c.what;
        }
    }
}

TEST_F(curves, a_curve_left_inside_its_target_is_told_once_after_the_redraw) {
    // b's wide label box holds a's centre: no curve from a can cross b's border.
    n = std::make_unique<net>(std::vector<spot>{{100, 100}, {104, 100, true, 1, "abcdefgh"}});
    shownames = 3;
    there = n->link(0, 1);
    edit(pick(100, 100, 130, 100) + "key Enter\nkey q\nkey z");
    const std::vector<std::string> lines = recorded();
    int told = 0;
    for (const std::string& l : lines) told += l == "status: No good values";
    EXPECT_EQ(told, 1);
    EXPECT_EQ(lines.back(), "status: No good values");
    ASSERT_TRUE(kbhit());  // the notice took q; z is left
    EXPECT_EQ(getch(), 'z');
    EXPECT_TRUE(there->bez);
}

}  // namespace

// The mouse dispatch: the menu bar's edge at y = 20, choosing and not choosing
// items with the mouse, help mode, the overview and the scroll bars only while
// zoomed, pressing on nodes, sweeping blocks (edges, nothing touched), and the
// hit tests over_node, clicked_node and overlap.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "draw/view_fixture.h"
#include "interact/canvas_fixture.h"
#include "model/model.h"
#include "shell/menus.h"
#include "shell/shell.h"
#include "ui/mouse.h"
#include "ui/screen.h"
#include "ui/settings.h"

namespace {

int ran = 0;  // how often the test item's command ran
void count_run() {
    ++ran;
}

menu_item sub_items[] = {{"Inner", nullptr, count_run, "an inner item", nullptr}};
menu sub_menu = {1, nullptr, sub_items};
menu_item bar_items[] = {
    {"Alpha", nullptr, count_run, "runs the counter", nullptr},
    {"Beta", &sub_menu, nullptr, "opens the inner menu", nullptr},
};
menu bar_menu = {2, nullptr, bar_items};

// Screen x inside the bar cell of item i of bar_menu.
int cell_x(int i) {
    menu_font_fit fit(&bar_menu);
    setmyfont();
    int x = 10;
    for (int k = 0; k < i; ++k) x += textwidth(bar_items[k].name) + 20;
    return x + 5;
}

std::vector<std::string> chain_names() {
    std::vector<std::string> names;
    for (const node* n = current_graph->nodes; n; n = n->next) names.push_back(n->name);
    return names;
}

class dispatch : public canvas_test {
  protected:
    void SetUp() override {
        canvas_test::SetUp();
        ran = 0;
    }
    // One press of button at (x, y), then the script; returns the menu to show next.
    menu* press(int button, int x, int y, const std::string& script, int* help = nullptr) {
        int no_help = 0;
        feed(x, y, script, button);
        return process_mouse(&bar_menu, button, x, y, help ? help : &no_help);
    }
};

struct bar_case {
    const char* what;
    int item;            // the cell pressed: 0 Alpha, 1 Beta
    int y;               // the press's y
    const char* script;  // until the release
    int help;            // help mode on before
    int ran;             // Alpha's command ran
    bool opened;         // the inner menu came back
    int help_after;
};

const bar_case bar_cases[] = {
    {"a click on Alpha at y 19", 0, 19, "release left", 0, 1, false, 0},
    {"a click at y 20 is on the canvas", 0, 20, "release left", 0, 0, false, 0},
    {"a click on Beta opens its menu", 1, 0, "release left", 0, 0, true, 0},
    {"dragged off every item", 0, 5, "wait\nmove 300 10\nmove 630 10\nrelease left", 0, 0, false, 0},
    {"dragged from Alpha to Beta", 0, 5, "wait\nmove {A} 10\nmove {B} 10\nrelease left", 0, 0, true, 0},
    {"help mode: Alpha runs nothing and help ends", 0, 10, "release left", 1, 0, false, 0},
    {"help mode: Beta still opens, help stays", 1, 10, "release left", 1, 0, true, 1},
};

TEST_F(dispatch, the_menu_bar_chooses_the_item_under_the_release) {
    for (const bar_case& c : bar_cases) {
        ran = 0;
        int help = c.help;
        std::string script = c.script;
        for (const auto& [mark, item] : {std::pair{"{A}", 0}, std::pair{"{B}", 1}})
            if (std::size_t at = script.find(mark); at != std::string::npos)
                script.replace(at, 3, std::to_string(cell_x(item) + 3));
        menu* next = press(0, cell_x(c.item), c.y, script, &help);
        EXPECT_EQ(ran, c.ran) << c.what;
        EXPECT_EQ(next == &sub_menu, c.opened) << c.what;
        if (!c.opened) {
            EXPECT_EQ(next, &bar_menu) << c.what;
        }
        EXPECT_EQ(help, c.help_after) << c.what;
        if (c.ran) {
            EXPECT_EQ(cur_item, &bar_items[0]) << c.what;
        }
        delete_mouse();
    }
}

TEST_F(dispatch, the_overview_takes_presses_only_while_zoomed) {
    net n({{100, 100}, {2000, 100}});
    // Not zoomed: y 10 is the menu bar (beside every item), y 40 the canvas (a sweep over nothing).
    EXPECT_EQ(press(0, 600, 10, "release left"), &bar_menu);
    EXPECT_EQ(press(0, 600, 40, "wait\nmove 610 50\nrelease left"), &bar_menu);
    zoomed = 1;
    EXPECT_EQ(press(0, 600, 10, "release left"), &bar_menu);
    EXPECT_EQ(n.at(0)->x, 100);
    EXPECT_EQ(current_graph->changed, 0);
    EXPECT_EQ(ran, 0);
}

TEST_F(dispatch, the_scroll_bars_take_presses_only_while_zoomed) {
    net n({{-600, 100}, {1300, 300}});
    display_graph(current_graph);
    // Not zoomed: a press on the bottom strip is a sweep on the canvas that touches nothing.
    press(0, 20, 477, "release left");
    EXPECT_EQ(n.at(0)->x, -600);
    zoomed = 1;
    display_graph(current_graph);
    press(0, horiz->blockstart - 1, 477, "release left");
    EXPECT_EQ(n.at(0)->x, -550);
    EXPECT_EQ(current_graph->changed, 0);
}

TEST_F(dispatch, a_left_click_on_a_node_moves_it_last_and_marks_the_change) {
    net n({{100, 100}, {300, 300}, {400, 100}});
    press(0, 306, 322, "release left");
    EXPECT_EQ(chain_names(), (std::vector<std::string>{"n0", "n2", "n1"}));
    EXPECT_EQ(n.at(1)->x, 300);
    EXPECT_EQ(n.at(1)->y, 300);
    EXPECT_EQ(current_graph->changed, 1);
}

TEST_F(dispatch, a_left_drag_on_a_node_moves_it) {
    net n({{100, 100}, {300, 300}});
    press(0, 106, 122, "wait\nmove 150 150\nmove 200 180\nrelease left");
    EXPECT_EQ(n.at(0)->x, 194);
    EXPECT_EQ(n.at(0)->y, 158);
    EXPECT_EQ(current_graph->changed, 1);
}

TEST_F(dispatch, a_right_press_opens_the_inspector_on_a_node_and_nothing_elsewhere) {
    net n({{100, 100}, {300, 300}});
    record();
    press(1, 106, 122, "release right");
    press(1, 206, 222, "release right");
    const std::vector<std::string> lines = recorded();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "dialog: | Name: n0 | In degree: 0 | Out degree: 0");
    EXPECT_EQ(n.at(0)->x, 100);
    EXPECT_EQ(current_graph->changed, 0);
}

struct sweep_case {
    const char* what;
    int x1, y1, x2, y2;  // the swept rectangle, screen
    std::vector<std::string> order;
    int changed;
};

// Nodes (9 by 9 boxes): n0 at (100, 100), n1 at (204, 150), n2 at (205, 150), n3 at (150, 150).
const sweep_case sweep_cases[] = {
    {"n1's box touches the right edge, n2's does not", 66, 82, 206, 222, {"n2", "n3", "n1", "n0"}, 1},
    {"swept from the bottom right", 206, 222, 66, 82, {"n2", "n3", "n1", "n0"}, 1},
    {"touching nothing", 300, 300, 400, 400, {"n0", "n1", "n2", "n3"}, 0},
    {"a zero-width sweep through n3 alone", 156, 100, 156, 300, {"n0", "n1", "n2", "n3"}, 1},
};

TEST_F(dispatch, a_sweep_carries_the_nodes_it_touches) {
    for (const sweep_case& c : sweep_cases) {
        reset_program_state();
        colourp = 1;
        set_up_colours();
        net n({{100, 100}, {204, 150}, {205, 150}, {150, 150}});
        // The sweep; then a block is carried 10 pixels right and dropped by a click.
        std::string script =
            "wait\nmove " + std::to_string(c.x2) + " " + std::to_string(c.y2) + "\nrelease left";
        if (c.changed)
            script += "\nwait\nmove " + std::to_string(c.x2 + 10) + " " + std::to_string(c.y2) +
                      "\npress left\nrelease left";
        press(0, c.x1, c.y1, script);
        EXPECT_EQ(chain_names(), c.order) << c.what;
        EXPECT_EQ(current_graph->changed, c.changed) << c.what;
        EXPECT_EQ(n.at(3)->x, c.changed ? 160 : 150) << c.what;
        delete_mouse();
    }
}

TEST_F(canvas_test, over_node_finds_the_earlier_of_overlapping_nodes) {
    net n({{100, 100}, {104, 104}, {300, 300, false}});
    EXPECT_EQ(over_node(106 + 3, 122 + 3), n.at(0));
    EXPECT_EQ(over_node(106 + 8, 122 + 8), n.at(1));  // only n1 reaches there
    EXPECT_EQ(over_node(106 - 4, 122 - 4), n.at(0));  // the box's corner counts
    EXPECT_EQ(over_node(106 - 5, 122), nullptr);
    EXPECT_EQ(over_node(306, 322), nullptr);  // hidden nodes are not hit
}

struct clicked_case {
    const char* what;
    int button;
    int clear;
    const char* script;  // after the pointer is at (106, 122)
    int found;           // index of the node found, -1 for none
};

const clicked_case clicked_cases[] = {
    {"no press", -1, 0, "", -1},
    {"left press on n0", 0, 0, "press left\nrelease left", 0},
    {"right press on n0", 1, 0, "press right\nrelease right", 0},
    {"released on n1", 0, 1, "press left\nwait\nmove 306 322\nrelease left", 1},
    {"pressed on n0, released beside", 0, 1, "press left\nwait\nmove 200 200\nrelease left", -1},
};

TEST_F(canvas_test, clicked_node_takes_the_press_or_the_release) {
    for (const clicked_case& c : clicked_cases) {
        reset_program_state();
        net n({{100, 100}, {300, 300}});
        feed(106, 122, c.script);
        if (c.button >= 0) {
            mouse->getposition();  // the press arrives before the command looks
        }
        node* got = clicked_node(c.clear);
        EXPECT_EQ(got, c.found < 0 ? nullptr : n.at(c.found)) << c.what;
        delete_mouse();
    }
}

struct overlap_case {
    long a1, a2, b1, b2;
    int result;
};

constexpr overlap_case overlap_cases[] = {
    {0, 10, 5, 15, 1},   {0, 10, 10, 20, 1},  {0, 10, 11, 20, 0}, {10, 0, 20, 10, 1},  // either order
    {0, 100, 40, 60, 1}, {40, 60, 0, 100, 1}, {5, 5, 5, 5, 1},    {-10, -5, -4, 0, 0},
};

TEST(overlap, closed_intervals_in_either_order) {
    for (const overlap_case& c : overlap_cases)
        EXPECT_EQ(overlap(c.a1, c.a2, c.b1, c.b2), c.result)
            << c.a1 << " " << c.a2 << " " << c.b1 << " " << c.b2;
}

std::int16_t dxsize_seen = 0;  // the bar's horizontal divisor while the wide menu's command ran
void note_bar_size() {
    dxsize_seen = menu_font::dxsize;
}

TEST_F(dispatch, a_squeezed_bar_is_back_to_its_size_when_the_command_runs) {
    std::vector<menu_item> items(12, menu_item{"Averyverylongname", nullptr, note_bar_size, "wide", nullptr});
    menu wide = {static_cast<int>(items.size()), nullptr, items.data()};
    const std::int16_t before = menu_font::dxsize;
    feed(15, 10, "release left", 0);
    int help = 0;
    process_mouse(&wide, 0, 15, 10, &help);
    EXPECT_EQ(dxsize_seen, before);
    EXPECT_EQ(menu_font::dxsize, before);
}

}  // namespace

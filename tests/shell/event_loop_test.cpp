// The loop's key dispatch (parent menu, help mode, first letters, arrow keys,
// hot keys) and the typed command line, driven by keys fed through the
// headless runner and read back from the menu state and the transcript.
#include <gtest/gtest.h>

#include <string>

#include "shell/menus.h"
#include "shell/shell_fixture.h"
#include "ui/mouse.h"
#include "ui/settings.h"

namespace {

// Feeds scripted keys and clicks to the event loop and reads the outcome from shared state:
// cur_menu, cur_item, help_mode, the settings, framebuffer and the transcript. A test sets its
// starting state, queues a script with feed, then lets run_keys, event_step or dispatch_key
// consume it. SetUp prepares the shell_test fixture before it starts the loop. The cases of a
// table share one fixture, so a round sets again whatever its checks depend on.
class event_loop_test : public shell_test {
  protected:
    void SetUp() override {
        shell_test::SetUp();
        // The capture begins after the base set-up, so the check covers the output of
        // start_event_loop alone.
        testing::internal::CaptureStderr();
        start_event_loop();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // every named hot key found its item
    }
};

// Pixels in top_fore left of where the bar's first name starts.
int fore_pixels_left_of_the_bar() {
    // The comparison adds 1 for a matching pixel. Names start at x 20, so the bar alone gives 0 in
    // columns 0 to 17, and a larger count means that a mark stands there.
    int n = 0;
    for (int y = 0; y <= 20; ++y)
        for (int x = 0; x < 18; ++x) n += framebuffer[y][x] == top_fore;
    return n;
}

struct key_case {
    const char* name;
    menu* start;
    // Lines for feed, separated by newlines: "key" gives one named key, "type" one key for each
    // character.
    const char* script;
    menu* end;
};

// Setting cur_menu directly tests a menu without the keys that lead to it. In "f then l", f opens
// File from the top menu, and l is then matched against File's own items, which gives load_menu.
TEST_F(event_loop_test, keys_move_through_the_tree) {
    const key_case cases[] = {
        {"Escape in top", &top_menu, "key Esc", &top_menu},
        {"Enter in top", &top_menu, "key Enter", &top_menu},
        {"Escape in fcols", &fcols_menu, "key Esc", &colours_menu},
        {"Escape in colours", &colours_menu, "key Esc", &style_menu},
        {"Enter in fcols", &fcols_menu, "key Enter", &colours_menu},
        {"line feed in save", &save_menu, "key Ctrl+J", &file_menu},
        {"m opens Modify", &top_menu, "key m", &modify_menu},
        {"M opens Modify, never Morph", &top_menu, "key M", &modify_menu},
        {"f then l", &top_menu, "type fl", &load_menu},
        {"s in file opens save", &file_menu, "key s", &save_menu},
        {"a letter no item has", &display_menu, "key q", &display_menu},
        {"Backspace goes home", &fcols_menu, "key Backspace", &top_menu},
        {"Alt+H goes home", &temp_menu, "key Alt+H", &top_menu},
        {"Ctrl+H goes home", &orient_menu, "key Ctrl+H", &top_menu},
        {"Ctrl+F opens the picker, Escape closes it, menu stays", &analyze_menu, "key Ctrl+F\nkey Esc",
         &analyze_menu},
    };
    for (const key_case& c : cases) {
        cur_menu = c.start;
        feed(c.script);
        run_keys();
        EXPECT_EQ(cur_menu, c.end) << c.name;
    }
}

TEST_F(event_loop_test, a_press_goes_to_the_canvas_and_the_bar_is_drawn_for_its_menu) {
    feed("click left 30 10\nkey x");  // on "File"; the key only keeps the script going
    // The click may need more than one step to take effect. The loop stops as soon as the menu
    // changes, and the limit of five makes a lost click fail instead of running on.
    for (int round = 0; round < 5 && cur_menu == &top_menu; ++round) event_step();
    EXPECT_EQ(cur_menu, &file_menu);
    // cur_menu alone would not show that the bar was drawn again; its transcript line does.
    EXPECT_NE(log().find("menu: Load | File menu"), std::string::npos) << log();
}

TEST_F(event_loop_test, a_digit_in_fcols_chooses_its_colour_item) {
    cur_menu = &fcols_menu;
    feed("key 3\nkey Esc");  // the colour chooser's dialog, cancelled
    run_keys();
    // Key 3 stands for index 2. This is an ASSERT because cur_item is dereferenced next.
    ASSERT_EQ(cur_item, &fcols_menu.items[2]);
    EXPECT_STREQ(cur_item->data, "top highlight");
    EXPECT_EQ(cur_menu, &fcols_menu);
}

TEST_F(event_loop_test, help_mode_shows_one_help_text_then_ends) {
    // Read in turn: ? turns help mode on, the first f asks for File's help, x ends the wait after
    // it, and the last f is an ordinary key again.
    feed("key ?\nkey f\nkey x\nkey f");
    ASSERT_EQ(fore_pixels_left_of_the_bar(), 0);
    // One key at a time, because run_keys would go past the moment when help_mode is 1.
    dispatch_key(getch());
    EXPECT_EQ(help_mode, 1);
    EXPECT_GT(fore_pixels_left_of_the_bar(), 0) << "the ? mark at the left end";
    dispatch_key(getch());  // shows the help of File and waits for x
    EXPECT_EQ(help_mode, 0);
    EXPECT_EQ(cur_menu, &top_menu);
    EXPECT_NE(log().find("status: File commands and \"Quit\"\n"), std::string::npos) << log();
    run_keys();  // the next f opens file
    EXPECT_EQ(cur_menu, &file_menu);
}

TEST_F(event_loop_test, a_second_question_mark_blanks_the_mark) {
    // Draws the bar before the copy is taken, so the comparison is with a bar that has no mark.
    writemenu(&top_menu);
    std::uint8_t before[21][20];
    for (int y = 0; y <= 20; ++y)
        for (int x = 0; x < 20; ++x) before[y][x] = framebuffer[y][x];
    feed("type ??");
    run_keys();
    EXPECT_EQ(help_mode, 0);
    for (int y = 0; y <= 20; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(framebuffer[y][x], before[y][x]) << x << "," << y;
}

TEST_F(event_loop_test, a_hot_key_follows_its_item_through_a_rename) {
    // The Arrows item belongs to the style menu, so this also shows that a hot key works from
    // another menu and leaves cur_menu alone.
    cur_menu = &file_menu;
    feed("key Ctrl+A");
    run_keys();
    EXPECT_EQ(cur_item, &style_menu.items[0]);
    EXPECT_EQ(cur_menu, &file_menu);
    // toggle_arrows has renamed its item: the hot key keeps choosing it.
    EXPECT_EQ(arrows, 0);
    EXPECT_STREQ(style_menu.items[0].name, "Arrows: off");
    // Cleared so that the second press has to set it; otherwise the pointer left by the first
    // would pass the check.
    cur_item = nullptr;
    feed("key Ctrl+A");
    run_keys();
    EXPECT_EQ(cur_item, &style_menu.items[0]);
    EXPECT_EQ(arrows, 1);
    EXPECT_STREQ(style_menu.items[0].name, "Arrows: on");
    EXPECT_NE(log().find("menu: Load | File menu"), std::string::npos);
}

TEST_F(event_loop_test, the_arrow_keys_scroll_by_50_and_redraw_the_bar) {
    node* a = place_node("a", 100, 100);
    node* b = place_node("b", 300, 200);
    struct arrow_case {
        const char* key;
        int dx, dy;
    };
    const arrow_case cases[] = {{"Left", -50, 0}, {"Right", 50, 0}, {"Up", 0, -50}, {"Down", 0, 50}};
    for (const arrow_case& c : cases) {
        // Read again in each round because the nodes stay where the last key moved them: Right
        // starts 50 to the left of where Left started.
        const int ax = a->x, ay = a->y, bx = b->x;
        feed(std::string("key ") + c.key);
        run_keys();
        EXPECT_EQ(a->x, ax + c.dx) << c.key;
        EXPECT_EQ(a->y, ay + c.dy) << c.key;
        EXPECT_EQ(b->x, bx + c.dx) << c.key;
    }
    EXPECT_EQ(cur_menu, &top_menu);
    EXPECT_EQ(framebuffer[5][600], top_bk);  // the bar was drawn again after the redraw
}

struct command_case {
    const char* name;
    const char* script;  // what is typed after Alt+X
    const char* shown;   // a transcript line the command line writes, or ""
    menu* menu_after;
    // Null when no item was run: cur_item is cleared before each case, and opening a submenu
    // leaves it null.
    const menu_item* item_after;
};

// The chosen name decides, and the first item of that name in the tree is used. The second
// "Postscript" is the one under printables, yet cur_item becomes save_menu.items[6]; likewise the
// third match for "save" is the style menu's, yet save_menu opens.
TEST_F(event_loop_test, the_command_line_chooses_items) {
    const command_case cases[] = {
        {"pos: two matches, the second chosen (no nodes to save: Ok)",
         "type pos\nkey Enter\nkey Right\nkey Enter\nkey Enter",
         "status: There were 2 matches", &top_menu, &save_menu.items[6]},
        {"save: the last Save opens the first one's menu",
         "type save\nkey Enter\nkey Right\nkey Right\nkey Enter", "status: There were 3 matches", &save_menu,
         nullptr},
        {"save, cancelled", "type save\nkey Enter\nkey Esc", "status: There were 3 matches", &top_menu,
         nullptr},
        {"quit runs at once", "type quit\nkey Enter\nkey Enter", "", &top_menu, &file_menu.items[4]},
        {"a submenu by name", "type orient\nkey Enter", "", &orient_menu, nullptr},
        {"no match", "type frobnicate\nkey Enter\nkey x",
         "status: Sorry, there are no matches for \"frobnicate\". (Press a key)", &top_menu, nullptr},
        {"every item: 86 matches", "key Enter\nkey Esc", "status: There were 86 matches", &top_menu, nullptr},
        {"Escape at the prompt", "type sav\nkey Esc", "answer: <Esc>", &top_menu, nullptr},
        {"an unknown setting", "type frob = 3\nkey Enter\nkey x",
         "status: Sorry, I didn't recognise the variable or value", &top_menu, nullptr},
    };
    for (const command_case& c : cases) {
        // Two cases expect the same "There were 3 matches", so the transcript is opened anew for
        // each.
        reset_transcript_state();
        ASSERT_TRUE(transcript_open(log_path.c_str()));
        cur_menu = &top_menu;
        cur_item = nullptr;
        feed(std::string("key Alt+X\n") + c.script);
        run_keys();
        EXPECT_NE(log().find("prompt: Command> "), std::string::npos) << c.name;
        if (*c.shown) {
            EXPECT_NE(log().find(std::string(c.shown) + "\n"), std::string::npos) << c.name << log();
        }
        EXPECT_EQ(cur_menu, c.menu_after) << c.name;
        EXPECT_EQ(cur_item, c.item_after) << c.name;
        // A key left in the queue would be read by the next case and upset it.
        EXPECT_FALSE(kbhit()) << c.name << ": every key was read";
    }
}

TEST_F(event_loop_test, an_item_without_command_runs_nothing_and_the_bar_keeps_its_menu) {
    menu_item items[] = {{"Nothing yet", nullptr, nullptr, "An item whose command is not built.", nullptr}};
    menu tree = {1, nullptr, items};
    // The command line searches from root_menu, not from cur_menu. That lets this one-item tree
    // stand in for the real one, where "nothing" is a prefix of "Nothing yet", while the bar still
    // belongs to top_menu.
    root_menu = &tree;
    cur_menu = &top_menu;
    feed("key Alt+X\ntype nothing\nkey Enter");
    run_keys();
    EXPECT_EQ(cur_item, &items[0]);
    EXPECT_EQ(cur_menu, &top_menu);
}

TEST_F(event_loop_test, quit_on_the_command_line_offers_no_choice) {
    feed("key Alt+X\ntype quit\nkey Enter\nkey Enter");  // "Really quit?" answered No
    run_keys();
    // Proves that the command ran; without it the two absent lines below would also pass if
    // nothing had happened.
    EXPECT_NE(log().find("Really quit?"), std::string::npos) << log();
    EXPECT_EQ(log().find("There were"), std::string::npos);
    EXPECT_EQ(log().find("Pick one"), std::string::npos);
}

TEST_F(event_loop_test, a_settings_line_changes_the_setting_without_a_redraw) {
    feed("key Alt+X\ntype arrows = n\nkey Enter");
    // Marked after the script is queued but before any key is read, so only work done by run_keys
    // can change the pixel.
    const std::uint8_t corner = framebuffer[100][100] = 13;  // a redraw would paint over it
    run_keys();
    EXPECT_EQ(arrows, 0);
    EXPECT_EQ(framebuffer[100][100], corner);
    EXPECT_EQ(log().find("Sorry"), std::string::npos);
}

TEST_F(event_loop_test, the_close_button_is_routed_to_quit) {
    EXPECT_NE(close_request_handler, nullptr);
    // Queued first because the handler asks its question and reads the answer before it returns.
    feed("key Enter");        // "Really quit?" answered with its default, No
    close_request_handler();  // asks Quit's questions; the program goes on when they say No
    EXPECT_NE(current_graph, nullptr);
}

}  // namespace

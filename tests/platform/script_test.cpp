// Scripts: parsing every action with its errors, and the order in which a
// replayed session reaches the program (keys after mouse actions, barriers,
// drags as sequences of positions, the end of the script).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace {
// Script text is parsed into a list of actions, which is then replayed while the test plays the
// program's part with kbhit, getch, mouse queries and wait_for_input. Actions are taken strictly
// in order, so a key stays hidden until the mouse actions before it are taken. A mouse query takes
// one action at a time, and getch works through what stands before its key. Waits and screenshots
// are barriers that only a waiting call passes. Since a script can end the process, those cases
// run as exit tests.
std::vector<script_action> parse_ok(std::string_view text) {
    std::vector<script_action> actions;
    std::string error;
    EXPECT_TRUE(parse_script(text, "t.vxs", &actions, &error)) << error;
    return actions;
}

// Hands the actions to the headless replay. Nothing is performed here; the actions are taken as
// the test polls or waits.
void start(std::string_view text) {
    headless_start(parse_ok(text));
}

// Writes the actions as short text so that a whole script compares as one string. Every action
// ends in a space, the last one too. An extended key is two actions, so "key Up" gives "k0 k72 ".
std::string ops(const std::vector<script_action>& actions) {
    std::string s;
    for (const script_action& a : actions) {
        switch (a.op) {
            case script_op::key:
                s += "k" + std::to_string(a.code);
                break;
            case script_op::move:
                s += "m" + std::to_string(a.x) + "," + std::to_string(a.y);
                break;
            case script_op::press:
                s += "p" + std::to_string(a.button);
                break;
            case script_op::release:
                s += "r" + std::to_string(a.button);
                break;
            case script_op::screenshot:
                s += "s[" + a.file + "]";
                break;
            case script_op::wait:
                s += "w";
                break;
            case script_op::quit:
                s += "q";
                break;
        }
        s += " ";
    }
    return s;
}

struct parse_case {
    const char* text;
    const char* ops;
};

// A click is stored as move, press and release. One space ends the word "type" and the rest is
// typed as it stands, so a second space is a key of its own, code 32. There and in "key #" the #
// is a character, while after move or wait it starts a comment. File names may contain spaces.
constexpr parse_case parse_cases[] = {
    {"key a", "k97 "},
    {"key Up", "k0 k72 "},
    {"key Alt+X", "k0 k45 "},
    {"key #", "k35 "},
    {"type Hi #1", "k72 k105 k32 k35 k49 "},
    {"type  x", "k32 k120 "},
    {"move 10 20", "m10,20 "},
    {"press left\nrelease right", "p0 r1 "},
    {"click right 639 479", "m639,479 p1 r1 "},
    {"screenshot out/a b.png", "s[out/a b.png] "},
    {"wait\nquit", "w q "},
    {"# a comment\n\n   # another\nwait   # trailing\r\n", "w "},
    {"move 1 2 # where", "m1,2 "},
};

TEST(script, parses_every_action) {
    for (const parse_case& c : parse_cases) EXPECT_EQ(ops(parse_ok(c.text)), c.ops) << c.text;
}

struct error_case {
    const char* text;
    const char* error;
};

constexpr error_case error_cases[] = {
    {"wait\njump 1 2", "t.vxs:2: unknown action \"jump\""},
    {"key", "t.vxs:1: key needs a key name"},
    {"key Hyper", "t.vxs:1: unknown key \"Hyper\""},
    {"type", "t.vxs:1: type needs the text to type"},
    {"\n\nmove 10", "t.vxs:3: move needs two whole numbers X Y"},
    {"move 640 0", "t.vxs:1: move position outside the 640x480 screen"},
    {"move 1x 2", "t.vxs:1: move needs two whole numbers X Y"},
    {"click middle 1 2", "t.vxs:1: click needs left or right, then X Y"},
    {"press", "t.vxs:1: press needs left or right"},
    {"screenshot", "t.vxs:1: screenshot needs a file name"},
    {"wait now", "t.vxs:1: unexpected \"now\" after wait"},
    {"Key a", "t.vxs:1: unknown action \"Key\""},
};

TEST(script, errors_name_the_line) {
    for (const error_case& c : error_cases) {
        std::vector<script_action> actions;
        std::string error;
        EXPECT_FALSE(parse_script(c.text, "t.vxs", &actions, &error)) << c.text;
        EXPECT_EQ(error, c.error);
        // A failed parse returns no part of the script, not even the valid "wait" before the bad
        // second line in the first case.
        EXPECT_TRUE(actions.empty());
    }
}

TEST(script, load_reads_the_file_and_reports_a_missing_one) {
    std::string error;
    EXPECT_FALSE(script_load("/nonexistent/x.vxs", &error));
    EXPECT_NE(error.find("/nonexistent/x.vxs"), std::string::npos);
    std::string path = testing::TempDir() + "load.vxs";
    std::FILE* f = std::fopen(path.c_str(), "w");
    std::fputs("key q\n", f);
    std::fclose(f);
    // Loading also starts the replay, so getch finds the key without a further call.
    ASSERT_TRUE(script_load(path.c_str(), &error)) << error;
    EXPECT_EQ(getch(), 'q');
}

TEST(script, keys_wait_for_the_mouse_actions_before_them) {
    start("key a\nclick left 5 6\nkey b");
    EXPECT_TRUE(kbhit());
    EXPECT_EQ(getch(), 'a');
    // Asking twice shows that kbhit takes no mouse action itself, however often it is called.
    EXPECT_FALSE(kbhit());  // the click has not been taken yet
    EXPECT_FALSE(kbhit());
    EXPECT_EQ(mouse_driver_position().x, 5);  // each query takes one action: the move
    EXPECT_FALSE(kbhit());
    EXPECT_EQ(mouse_driver_presses(0).count, 1);  // the press
    EXPECT_FALSE(kbhit());
    EXPECT_EQ(mouse_driver_releases(0).count, 1);  // the release
    EXPECT_TRUE(kbhit());
    EXPECT_EQ(getch(), 'b');
}

TEST(script, getch_passes_mouse_actions_to_the_driver) {
    start("click left 5 6\nmove 7 8\nkey z");
    EXPECT_EQ(getch(), 'z');
    // The press is still counted after getch has passed it, with its own position (5, 6), although
    // the pointer has since moved on to (7, 8).
    mouse_report p = mouse_driver_presses(0);
    EXPECT_EQ(p.count, 1);
    EXPECT_EQ(p.x, 5);
    EXPECT_EQ(mouse_driver_position().x, 7);
}

TEST(script, a_drag_arrives_as_a_sequence_of_positions) {
    start("press left\nmove 10 10\nmove 20 10\nmove 30 10\nrelease left\nkey q");
    EXPECT_EQ(mouse_driver_presses(0).count, 1);
    std::vector<int> seen;
    // Both queries in the loop take an action. The release query can take the move to 10 and the
    // position query the move to 20, so 10 need not be seen. What is seen must keep rising and end
    // at 30.
    while (mouse_driver_releases(0).count == 0) {
        seen.push_back(mouse_driver_position().x);
        wait_for_input();
    }
    // Every query takes one action, so the loop sees the pointer on its way, not only at the end.
    ASSERT_GE(seen.size(), 2u);
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_LT(seen[i - 1], seen[i]);
    EXPECT_EQ(seen.back(), 30);
    EXPECT_EQ(getch(), 'q');
}

TEST(script, a_loop_polling_only_the_keyboard_gets_past_mouse_actions) {
    start("move 1 1\nmove 2 2\nkey x");
    int waits = 0;
    while (!kbhit()) {
        wait_for_input();
        ++waits;
    }
    // Each wait takes one mouse action. Without that, a loop which never asks for the mouse would
    // never reach the key.
    EXPECT_EQ(waits, 2);
    EXPECT_EQ(getch(), 'x');
}

TEST(script, barriers_hold_later_actions_until_the_program_waits) {
    start("key a\nwait\nkey b\nmove 9 9");
    EXPECT_EQ(getch(), 'a');
    EXPECT_FALSE(kbhit());                    // "b" lies behind the barrier
    EXPECT_EQ(mouse_driver_position().x, 0);  // so does the move
    // Polling does not pass the barrier; this wait does, and "b" becomes readable.
    wait_for_input();
    EXPECT_TRUE(kbhit());
    EXPECT_EQ(getch(), 'b');
}

TEST(script, screenshot_sees_everything_before_it) {
    std::string path = testing::TempDir() + "barrier.png";
    // A picture left by an earlier run would make the check that no file exists yet fail.
    std::filesystem::remove(path);
    start("screenshot " + path + "\nkey k");
    EXPECT_FALSE(kbhit());
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(getch(), 'k');  // getch waits: the screenshot is taken on its way
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST(script, typed_ahead_keys_are_read_by_a_busy_loop) {
    start("type ab\nkey Esc");
    int seen = 0;
    // Keys with no mouse action or barrier between them are all ready at once, so the loop reads
    // "a", "b" and Esc without waiting.
    while (kbhit()) {
        getch();
        ++seen;
    }
    EXPECT_EQ(seen, 3);
}

TEST(script, ends_where_the_program_waits_with_nothing_left) {
    // The exit test runs the code in a child process, so its end does not stop the test program.
    // The first getch takes the key, and the second has nothing left to wait for.
    EXPECT_EXIT(
        {
            start("key a");
            getch();
            getch();
        },
        testing::ExitedWithCode(0), "end of script");
    EXPECT_EXIT(
        {
            start("move 3 3");
            for (;;) {
                // This query takes the only move, so the waits that follow find the script used
                // up.
                mouse_driver_position();
                wait_for_input();
            }
        },
        testing::ExitedWithCode(0), "end of script");
}

TEST(script, a_wait_loop_ignoring_left_keys_still_ends) {
    EXPECT_EXIT(
        {
            start("move 3 3\nkey a");
            for (;;) {
                // The loop never reads the key behind the move. An unread key must not keep the
                // session going for ever.
                mouse_driver_releases(0);
                wait_for_input();
            }
        },
        testing::ExitedWithCode(0), "end of script");
}

TEST(script, a_work_loop_polling_for_escape_runs_to_its_end) {
    start("");
    // kbhit only polls, so running out of keys gives false and does not end the program. Long
    // computations that look for Escape can then finish.
    for (int i = 0; i < 1000; ++i) EXPECT_FALSE(kbhit());
}

TEST(script, quit_ends_with_status_zero) {
    // The quit comes before the key, so getch ends the process instead of returning "a".
    EXPECT_EXIT(
        {
            start("quit\nkey a");
            getch();
        },
        testing::ExitedWithCode(0), "");
}

TEST(script, a_screenshot_that_cannot_be_written_ends_with_status_two) {
    // Status 2 sets a failed screenshot apart from a normal end, and the message names the script
    // line it came from.
    EXPECT_EXIT(
        {
            start("screenshot /nonexistent/dir/x.png");
            getch();
        },
        testing::ExitedWithCode(2), "line 1: cannot write the screenshot");
}
}  // namespace

namespace {
TEST(script, a_test_waiting_for_input_it_never_gave_ends_with_status_one) {
    // No script was started here, so the wait ends with status 1 instead of the 0 of a finished
    // script, and a forgotten input shows as a failure rather than a hang.
    EXPECT_EXIT(getch(), testing::ExitedWithCode(1), "end of script");
    EXPECT_EXIT(for (;;) wait_for_input(), testing::ExitedWithCode(1), "end of script");
}
}  // namespace

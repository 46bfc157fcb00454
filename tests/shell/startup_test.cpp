// The start-up steps run in the test process (headless, in a directory of
// its own), and the small shell commands Quit, Dos and About.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "draw/draw.h"
#include "files/files.h"
#include "interact/interact.h"
#include "model/model.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "shell/shell.h"
#include "support/session.h"
#include "ui/dialog.h"
#include "ui/mouse.h"
#include "ui/settings.h"

namespace fs = std::filesystem;

namespace {

// Gives each test a new temporary directory as its working directory, holding a configuration file
// that selects the monochrome screen. A test queues its keys with feed before it calls
// vexlo_startup or a command, because the call itself reads them. What happened is then judged
// from the program's global variables and from the transcript, which must be opened before the
// call whose output is wanted. TearDown undoes this in reverse: it lets go of the transcript, the
// mouse and the directory, in that order.
class startup_test : public testing::Test {
  protected:
    fs::path here;
    void SetUp() override {
        saved_cwd = fs::current_path();
        // A writable array, not a pointer to a literal, because mkdtemp replaces the X's in place;
        // t holds the real name only after the call.
        char t[] = "/tmp/vexlo-startup-XXXXXX";
        ASSERT_TRUE(mkdtemp(t));
        here = t;
        fs::current_path(here);
        std::ofstream(here / "config.vx3") << "colour = n\n";  // no console questions
    }
    void TearDown() override {
        // Points the transcript away from the directory that is about to be deleted.
        transcript_open("/dev/null");
        delete_mouse();
        // Steps out before the delete, so the process is not left in a directory that no longer
        // exists.
        fs::current_path(saved_cwd);
        fs::remove_all(here);
    }
    // Replays script text from now on; a letter picks a dialog button, Enter takes it.
    static void feed(const char* text) { ASSERT_TRUE(replay(text)); }
    std::string transcript_path() const { return (here / "transcript.txt").string(); }
    std::string transcript_text() const { return read_file(transcript_path()); }

  private:
    fs::path saved_cwd;
};

TEST_F(startup_test, steps_leave_the_interactive_state) {
    // A stale name, so that the empty cur_file checked below shows that start-up cleared it.
    set_text_buffer(cur_file, "old");
    ASSERT_TRUE(transcript_open(transcript_path().c_str()));
    feed("key a");  // past "Hit any key to continue."
    ASSERT_EQ(vexlo_startup({}), 0);
    EXPECT_STREQ(cur_file, "");
    // Compares addresses, not text: default_file must point at the cur_file buffer itself, as
    // title must at titlespace.
    EXPECT_EQ(default_file, cur_file);
    EXPECT_STREQ(title, "No title.");
    EXPECT_EQ(title, titlespace);
    EXPECT_EQ(mouse_ready, 1);
    EXPECT_EQ(menu_events, 1);
    EXPECT_EQ(menu_clean, 1);
    // The table is indexed in degrees: the sine of 30 degrees is 0.5.
    EXPECT_FLOAT_EQ(sine[30], 0.5f);
    ASSERT_NE(current_graph, nullptr);
    EXPECT_EQ(current_graph->size, 0);
    EXPECT_NE(mouse, nullptr);
    // The monochrome configuration was read, and the empty drawing area shows it.
    EXPECT_EQ(colourp, 0);
    EXPECT_EQ(main_bk, 15);
    EXPECT_EQ(framebuffer[300][300], 15);
    const std::string t = transcript_text();
    EXPECT_NE(t.find("status: Please wait..\n"), std::string::npos) << t;
    EXPECT_NE(t.find("dialog: Vexlo 3.3, April 20, 2002 / "), std::string::npos) << t;
    EXPECT_NE(t.find("(Hit any key to continue)"), std::string::npos) << t;
    EXPECT_NE(t.find("status: Hit any key to continue.\n"), std::string::npos) << t;
    EXPECT_EQ(t.find("prompt:"), std::string::npos) << t;
}

// Started from the desktop: with no configuration file anywhere nothing is
// asked, the colour screen comes up and the status line says how to write the
// file; with one, the start-up is the usual one.
TEST_F(startup_test, from_the_desktop_nothing_is_asked) {
    struct case_ {
        const char* name;
        bool config;  // config.vx3 (monochrome) here
        const char* status;
        int colour, background;
    };
    const case_ cases[] = {
        {"no configuration", false, no_config_notice, 1, 8},
        {"a configuration", true, "Hit any key to continue.", 0, 15},
    };
    const char* vxhome = std::getenv("VXHOME");
    // Copied because unsetenv may invalidate the pointer from getenv; afterwards vxhome only tells
    // whether the variable was set.
    const std::string saved_vxhome = vxhome ? vxhome : "";
    unsetenv("VXHOME");
    for (const case_& c : cases) {
        // Both cases share one process, so settings from the first would otherwise carry over into
        // the second.
        reset_program_state();
        if (c.config)
            std::ofstream(here / "config.vx3") << "colour = n\n";
        else
            fs::remove(here / "config.vx3");
        ASSERT_TRUE(transcript_open(transcript_path().c_str()));
        feed("key a");
        startup_args args;
        args.desktop = true;
        ASSERT_EQ(vexlo_startup(args), 0) << c.name;
        const std::string t = transcript_text();
        EXPECT_EQ(t.find("prompt:"), std::string::npos) << c.name << "\n" << t;
        EXPECT_NE(t.find(std::string("status: ") + c.status + "\n"), std::string::npos) << c.name << "\n"
                                                                                        << t;
        EXPECT_EQ(colourp, c.colour) << c.name;
        EXPECT_EQ(framebuffer[300][300], c.background) << c.name;
        // Start-up must neither create the missing file nor remove the existing one.
        EXPECT_EQ(fs::exists(here / "config.vx3"), c.config) << c.name;
    }
    if (vxhome) setenv("VXHOME", saved_vxhome.c_str(), 1);
}

TEST_F(startup_test, an_extended_key_is_waited_for_whole) {
    feed("key F1\nkey a");
    ASSERT_EQ(vexlo_startup({}), 0);
    EXPECT_EQ(getch(), 'a');  // the scan code of F1 did not stay behind
}

TEST_F(startup_test, seed_fixes_the_random_numbers) {
    feed("key a");
    ASSERT_EQ(vexlo_startup({nullptr, 4242u}), 0);
    // These draws are compared with a freshly seeded sequence from its first number, so start-up
    // must not use up any numbers after seeding.
    std::vector<int> got;
    for (int i = 0; i < 5; ++i) got.push_back(vx_rand());
    vx_srand(4242u);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(got[i], vx_rand()) << i;
}

TEST_F(startup_test, quit_answered_no_returns) {
    // Enter alone declines too, which makes "no" the preselected button.
    for (const char* answer : {"key Enter", "key n\nkey Enter", "key Esc"}) {
        feed(answer);
        do_quit();
        EXPECT_NE(current_graph, nullptr) << answer;
    }
}

TEST_F(startup_test, quit_answered_yes_ends_with_status_0) {
    // The block runs in a child process, so the exit ends only the child; the keys are fed inside
    // it for the same reason.
    EXPECT_EXIT(
        {
            feed("key y\nkey Enter");
            do_quit();
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(startup_test, about_after_start_up_has_an_ok_button) {
    // Stands in for a finished start-up, which leaves mouse_ready at 1.
    mouse_ready = 1;
    ASSERT_TRUE(transcript_open(transcript_path().c_str()));
    feed("key Enter");
    do_about();
    const std::string t = transcript_text();
    EXPECT_NE(t.find("dialog: Vexlo 3.3, April 20, 2002 / "), std::string::npos) << t;
    EXPECT_EQ(t.find("(Hit any key to continue)"), std::string::npos) << t;
    EXPECT_NE(t.find("ok"), std::string::npos) << t;
}

// The dialog line of the transcript: "dialog: " and the messages joined by " / ", then " | " and each label.
int about_message_lines(const std::string& transcript) {
    const std::size_t from = transcript.find("dialog: Vexlo 3.3, April 20, 2002");
    if (from == std::string::npos) return 0;
    std::string line = transcript.substr(from, transcript.find('\n', from) - from);
    // Drops the button labels, so only separators between messages count: "dialog: A / B | ok"
    // becomes "dialog: A / B", one separator and so two lines.
    line = line.substr(0, line.find(" | "));
    int lines = 1;
    for (std::size_t p = line.find(" / "); p != std::string::npos; p = line.find(" / ", p + 3)) ++lines;
    return lines;
}

TEST_F(startup_test, about_box_holds_ten_lines_at_start_up_and_nine_after) {
    ASSERT_TRUE(transcript_open(transcript_path().c_str()));
    feed("key a");
    ASSERT_EQ(vexlo_startup({}), 0);
    EXPECT_EQ(about_message_lines(transcript_text()), 10) << transcript_text();
    // Opened anew so the search, which takes the first About dialog, finds the nine-line box and
    // not the ten-line one from start-up.
    ASSERT_TRUE(transcript_open(transcript_path().c_str()));
    feed("key Enter");
    do_about();
    EXPECT_EQ(about_message_lines(transcript_text()), 9) << transcript_text();
}

TEST_F(startup_test, dos_without_a_terminal_does_nothing) {
    feed("wait");
    // A marker pixel that a redraw of the screen would paint over.
    framebuffer[200][200] = 5;
    do_dos();  // headless: no shell, no redraw
    EXPECT_EQ(framebuffer[200][200], 5);
}

TEST(text_buffers, hold_at_most_99_characters) {
    const std::string long_name(150, 'n');
    set_text_buffer(cur_file, long_name);
    // Of the 150 characters the first 99 stay; the rest is cut off without an error.
    EXPECT_EQ(std::string(cur_file), long_name.substr(0, 99));
    set_text_buffer(titlespace, "No title.");
    EXPECT_STREQ(title, "No title.");
}

}  // namespace

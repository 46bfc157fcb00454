// Shared by the canvas tests: mouse actions and keys replayed by the headless
// script runner (a test whose code waits for more than its script gives ends
// with status 1), a colour screen, and the session transcript read back;
// screenshots read back with screenshot_entries (support/session.h).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "draw/draw.h"
#include "interact/interact.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "support/session.h"
#include "ui/mouse.h"
#include "ui/screen.h"
#include "ui/settings.h"

class canvas_test : public testing::Test {
  protected:
    void SetUp() override {
        colourp = 1;
        set_up_colours();
        unset_graph_viewport();
    }
    void TearDown() override {
        transcript_open("/dev/null");
        delete_mouse();
    }

    // The pointer starts at screen (x, y) with button `held` down (-1: none),
    // its press already taken; then the script text is replayed.
    static void feed(int x, int y, const std::string& text, int held = -1) {
        ASSERT_TRUE(replay_with_mouse(text));
        mouse_driver_move(x, y);
        if (held >= 0) {
            mouse_driver_button(held, true);
            mouse_driver_presses(held);
        }
    }

    // Starts writing the transcript to a file of this test.
    void record() {
        // One file per test: ctest runs tests side by side.
        const testing::TestInfo* t = testing::UnitTest::GetInstance()->current_test_info();
        path_ = testing::TempDir() + "transcript_" + t->test_suite_name() + "_" + t->name() + ".txt";
        ASSERT_TRUE(transcript_open(path_.c_str()));
    }
    // The transcript lines written since record().
    std::vector<std::string> recorded() {
        transcript_open("/dev/null");
        return read_lines(path_);
    }

  private:
    std::string path_;
};

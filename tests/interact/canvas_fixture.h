// Shared by the canvas tests: mouse actions and keys replayed by the headless
// script runner (a test whose code waits for more than its script gives ends
// with status 1), a colour screen, and the session transcript read back.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "draw/draw.h"
#include "interact/interact.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"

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
        std::vector<script_action> actions;
        std::string error;
        ASSERT_TRUE(parse_script(text, "test", &actions, &error)) << error;
        headless_start(std::move(actions), 1);
        set_video_mode(18);
        create_mouse();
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
        std::vector<std::string> lines;
        std::ifstream in(path_);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

  private:
    std::string path_;
};

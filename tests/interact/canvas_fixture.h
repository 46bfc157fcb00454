// Shared by the canvas tests: mouse actions and keys replayed by the headless
// script runner (a test whose code waits for more than its script gives ends
// with status 1), a colour screen, and the session transcript read back.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "draw/draw.h"
#include "interact/interact.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "support/session.h"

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

    // The palette entry shown at each pixel of a screenshot the script took on
    // its way (mid-drag), or nothing when it cannot be read.
    static std::vector<int> screenshot_entries(const std::string& path) {
        const std::vector<std::uint8_t> rgb = read_png_rgb(path);
        if (rgb.empty()) return {};
        std::uint8_t colours[16][3];
        for (int e = 0; e < 16; ++e) palette_rgb(e, colours[e]);
        std::vector<int> entries(rgb.size() / 3, -1);
        for (std::size_t i = 0; i < entries.size(); ++i)
            for (int e = 0; e < 16; ++e)
                if (std::memcmp(&rgb[i * 3], colours[e], 3) == 0) {
                    entries[i] = e;
                    break;
                }
        return entries;
    }

  private:
    std::string path_;
};

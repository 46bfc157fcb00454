// Alt+F: the fill pattern asked for on the status line; the drawing is
// redrawn only when the pattern changes, and numbers that name no fill are refused.
#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "shell/shell.h"
#include "ui/settings.h"
#include "ui/status.h"

namespace {

TEST(fill, alt_f_sets_the_pattern_and_redraws_only_on_a_change) {
    struct fill_case {
        const char* answer;  // null: Escape
        int pattern;         // mainpattern afterwards (it starts at 9)
        bool redrawn;
        const char* what;
    };
    const fill_case cases[] = {
        {"5", 5, true, "the checkerboard"},  {"9", 9, false, "the pattern in force"},
        {"10", 9, false, "no such pattern"}, {"-1", 9, false, "nor this"},
        {"", 9, false, "an empty answer"},   {"x", 9, false, "no number"},
        {nullptr, 9, false, "Escape"},
    };
    for (const fill_case& c : cases) {
        reset_program_state();
        colourp = 1;
        set_up_colours();
        framebuffer[200][300] = 13;  // a mark in the drawing area that a redraw paints over
        if (c.answer)
            for (const char* p = c.answer; *p; ++p) key_push(*p);
        key_push(c.answer ? 13 : 27);
        transcript_to_stdout(true);
        testing::internal::CaptureStdout();
        do_fill();
        const std::string out = testing::internal::GetCapturedStdout();
        transcript_to_stdout(false);
        EXPECT_EQ(out.substr(0, out.find('\n')), "prompt: Fill pattern:  (9): ") << c.what;
        EXPECT_EQ(mainpattern, c.pattern) << c.what;
        EXPECT_EQ(framebuffer[200][300] != 13, c.redrawn) << c.what;
    }
    // The checkerboard: main_bk where the pattern's bit is set, black where it is clear.
    reset_program_state();
    colourp = 1;
    set_up_colours();
    key_push('5');
    key_push(13);
    do_fill();
    EXPECT_EQ(framebuffer[200][301] == main_bk, framebuffer[201][300] == main_bk);
    EXPECT_NE(framebuffer[200][300], framebuffer[200][301]);
}

}  // namespace

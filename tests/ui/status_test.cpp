// The top strip: where messages go, how typed answers are echoed and edited,
// what the transcript records, and the drawing area's fill.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "draw/draw.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "shell/shell.h"
#include "ui/screen.h"
#include "ui/settings.h"
#include "ui/status.h"

namespace {

void colour_screen() {
    colourp = 1;
    set_up_colours();
}

void push_keys(const std::vector<int>& keys) {
    for (int k : keys) key_push(k);
}

// The transcript lines written while f runs.
template <class F>
std::string transcript_of(F f) {
    // The transcript goes on before the capture starts and off only after it has ended, so the
    // returned text covers what is written to stdout while f runs.
    transcript_to_stdout(true);
    testing::internal::CaptureStdout();
    f();
    std::string out = testing::internal::GetCapturedStdout();
    transcript_to_stdout(false);
    return out;
}

TEST(status, barmsg_writes_from_x1_with_its_bottom_at_16) {
    colour_screen();
    const std::string out = transcript_of([] { barmsg("Please wait.."); });
    EXPECT_EQ(out, "status: Please wait..\n");

    // textwidth measures in the current style, so the font is selected before the expected end
    // position is worked out.
    settextstyle(font, horiz_dir, size);
    EXPECT_EQ(getx(), 1 + textwidth("Please wait.."));
    EXPECT_EQ(gety(), 16);

    // leftmost starts one past the last column, so a strip without text also fails the upper bound
    // of 3 below. Rows 0 to 20 must hold nothing but the two strip colours.
    int text_pixels = 0, leftmost = 640;
    for (int y = 0; y <= 20; ++y)
        for (int x = 0; x < 640; ++x)
            if (framebuffer[y][x] == top_fore) {
                ++text_pixels;
                leftmost = std::min(leftmost, x);
            } else {
                EXPECT_EQ(framebuffer[y][x], top_bk) << x << "," << y;
            }
    EXPECT_GT(text_pixels, 20);
    EXPECT_GE(leftmost, 1);
    EXPECT_LE(leftmost, 3);
}

TEST(status, cleartop_stops_at_540_only_while_the_overview_shows) {
    colour_screen();
    struct strip_case {
        int zoomed, showsmall;
        bool short_strip;
    };
    constexpr strip_case cases[] = {{0, 1, false}, {1, 1, true}, {1, 0, false}};
    for (const strip_case& c : cases) {
        // Fills the screen with a marker value: a pixel that still reads 5 was not touched by
        // cleartop.
        std::memset(framebuffer, 5, sizeof framebuffer);
        zoomed = static_cast<std::int16_t>(c.zoomed);
        showsmall = c.showsmall;
        cleartop();
        EXPECT_EQ(framebuffer[0][540], top_bk) << c.zoomed << c.showsmall;
        EXPECT_EQ(framebuffer[20][0], top_bk);
        EXPECT_EQ(framebuffer[21][0], 5);
        // Column 540 is cleared in every case, so 541 is the first that tells the two widths
        // apart. With both flags at 1 it must keep the 5; with either at 0 the strip runs on to
        // column 639.
        EXPECT_EQ(framebuffer[10][541], c.short_strip ? 5 : top_bk) << c.zoomed << c.showsmall;
        EXPECT_EQ(framebuffer[20][639], c.short_strip ? 5 : top_bk) << c.zoomed << c.showsmall;
    }
}

// One typed answer and its expected result. An empty optional stands for Escape, except where
// transcript is null: that marks the limit case, whose expectations are computed in the loop.
struct answer_case {
    const char* what;
    std::vector<int> keys;
    std::optional<std::string> answer;
    const char* transcript;
};

TEST(status, bargets_reads_edits_and_ends_answers) {
    const std::string eighty(80, 'x');
    // Keys 8, 13 and 27 are backspace, Enter and Escape. A 0 announces an extended key, so the 72
    // and 75 after it must not come out as the letters H and K.
    const answer_case cases[] = {
        {"backspace removes", {'a', 'b', 8, 'c', 13}, "ac", "answer: ac\n"},
        {"backspace first is ignored", {8, 13}, "", "answer: \n"},
        {"enter at once", {13}, "", "answer: \n"},
        {"escape after typing", {'a', 'b', 27}, std::nullopt, "answer: <Esc>\n"},
        {"extended keys are refused", {0, 72, 'a', 0, 75, 13}, "a", "answer: a\n"},
        {"beyond the limit refused", std::vector<int>(100, 'x'), std::nullopt, nullptr},
    };
    for (const answer_case& c : cases) {
        reset_program_state();
        std::vector<int> keys = c.keys;
        std::optional<std::string> expected = c.answer;
        std::string expected_transcript = c.transcript ? c.transcript : "";
        if (!c.transcript) {  // the limit: 100 keys and Enter give the first 80
            keys.push_back(13);
            // substr cuts at whichever is shorter, so an answer_limit above 80 would still expect
            // 80 characters here.
            expected = eighty.substr(0, answer_limit);
            expected_transcript = "answer: " + *expected + "\n";
        }
        push_keys(keys);
        std::optional<std::string> got;
        const std::string out = transcript_of([&] { got = bargets("Name:"); });
        EXPECT_EQ(got, expected) << c.what;
        EXPECT_EQ(out, "prompt: Name:\n" + expected_transcript) << c.what;
        // Every key up to Enter must be consumed, including those refused beyond the limit; a
        // leftover would be read as part of a later answer.
        EXPECT_FALSE(keys_waiting()) << c.what;
    }
}

TEST(status, backspace_leaves_the_strip_as_if_never_typed) {
    colour_screen();
    push_keys({'a', 'w', 8, 'c', 13});
    bargets("File:");
    // Copies rows 0 to 20, the end pointer being the start of row 21. A copy is needed because the
    // second run draws into the same framebuffer.
    std::vector<std::uint8_t> edited(&framebuffer[0][0], &framebuffer[21][0]);

    reset_program_state();
    colour_screen();
    push_keys({'a', 'c', 13});
    bargets("File:");
    std::vector<std::uint8_t> typed(&framebuffer[0][0], &framebuffer[21][0]);
    EXPECT_EQ(edited, typed);
}

TEST(status, answer_is_echoed_after_the_prompt_with_a_cursor) {
    colour_screen();
    settextstyle(font, horiz_dir, size);
    // The echo begins 10 pixels after the prompt, which itself starts at x = 1.
    const int start = 1 + textwidth("File:") + 10;
    push_keys({'W', 13});
    bargets("File:");
    const int after = start + textwidth("W");
    int echoed = 0;
    for (int y = 0; y <= 20; ++y)
        for (int x = start; x < after; ++x) echoed += framebuffer[y][x] == top_fore;
    EXPECT_GT(echoed, 5);
    // The cursor is a line on row 16, one W wide with both ends included, and it is still there
    // after Enter. The pixel just beyond it must be background.
    for (int x = after; x <= after + textwidth("W"); ++x) EXPECT_EQ(framebuffer[16][x], top_fore) << x;
    EXPECT_EQ(framebuffer[16][after + textwidth("W") + 1], top_bk);
}

TEST(status, mainfill_solid_checkerboard_or_unchanged) {
    colour_screen();
    struct fill_case {
        int pattern;
        int at_0_0, at_1_0, at_0_1;
    };
    // Pattern 5 sets the even columns of even rows and the odd columns of odd rows.
    const fill_case cases[] = {{9, main_bk, main_bk, main_bk}, {5, 0, main_bk, main_bk}};
    for (const fill_case& c : cases) {
        mainpattern = c.pattern;
        mainfill();
        // The fill shows only once something is drawn with it. Row 100 is even, so pattern 5 gives
        // 0 at column 0 and main_bk at column 1, then main_bk at column 0 of row 101.
        bar(0, 100, 7, 107);
        EXPECT_EQ(framebuffer[100][0], c.at_0_0) << c.pattern;
        EXPECT_EQ(framebuffer[100][1], c.at_1_0) << c.pattern;
        EXPECT_EQ(framebuffer[101][0], c.at_0_1) << c.pattern;
    }
    // Sets a known fill first, so that the checks below can tell that mainfill left it alone for
    // pattern 12.
    setfillstyle(solid_fill, 3);
    mainpattern = 12;
    mainfill();
    fillsettingstype fs;
    getfillsettings(&fs);
    EXPECT_EQ(fs.pattern, solid_fill);
    EXPECT_EQ(fs.color, 3);
}

}  // namespace

// The option dialog and its readers, driven by keys as a user types them:
// what each reader makes of an answer, what the prompts and the dialog show
// in the transcript, and that Cancel and Escape leave every setting alone.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "shell/shell.h"
#include "ui/options.h"
#include "ui/status.h"

namespace {

// Queues a user's keys in advance, runs one reader or the whole dialog, then compares the return
// code, the setting and the captured transcript. The readers and do_optset take their input from
// the shared key queue, so the keys must be pushed before the call. The table-driven tests call
// reset_program_state() before each case to keep one case from affecting the next. Most of them
// also check that the queue ends empty, which shows that the call took exactly the keys meant for
// it.
constexpr int enter = 13, escape = 27;

// The keys of a typed text, then Enter.
std::vector<int> typed(std::string_view text) {
    std::vector<int> keys(text.begin(), text.end());
    keys.push_back(enter);
    return keys;
}

void push_keys(const std::vector<int>& keys) {
    for (int k : keys) key_push(k);
}

// The transcript lines written while f runs.
template <class F>
std::string transcript_of(F f) {
    // The transcript goes to stdout only between these two switches, and the capture sits inside
    // them, so the returned string holds just what f wrote.
    transcript_to_stdout(true);
    testing::internal::CaptureStdout();
    f();
    std::string out = testing::internal::GetCapturedStdout();
    transcript_to_stdout(false);
    return out;
}

// Shared by the float and integer tests; the integer test starts its setting at 7 instead. A float
// holds every 16-bit integer exactly, so comparing with value is exact there too.
struct number_case {
    const char* answer;  // typed, then Enter; null for Escape
    int result;
    float value;  // the setting afterwards (it starts at 5)
};

TEST(options, read_float_takes_a_leading_number_and_refuses_the_rest) {
    // The result tells the outcomes apart: 2 for a number stored, 1 for text refused, 0 for a
    // blank answer, -1 for Escape. Only 2 changes the setting. "12abc" stores 12 because trailing
    // text is ignored, while "1e39" is refused since it exceeds the largest float, about 3.4e38.
    const number_case cases[] = {
        {"12", 2, 12},  {"12abc", 2, 12}, {" 3.5", 2, 3.5f}, {"-2e3", 2, -2000}, {"abc", 1, 5},
        {"", 0, 5},     {"   ", 0, 5},    {nullptr, -1, 5},  {"inf", 1, 5},      {"nan", 1, 5},
        {"1e39", 1, 5}, {"-1e39", 1, 5},  {".5", 2, 0.5f},   {"+.", 1, 5},       {"1e30", 2, 1e30f},
    };
    for (const number_case& c : cases) {
        reset_program_state();
        float v = 5;
        // Escape is pushed without an Enter, because it ends the prompt by itself; an Enter after
        // it would stay in the queue and fail the last check.
        push_keys(c.answer ? typed(c.answer) : std::vector<int>{escape});
        int got = 0;
        const std::string out = transcript_of([&] { got = read_float(&v, "Weight: "); });
        const char* what = c.answer ? c.answer : "<Esc>";
        EXPECT_EQ(got, c.result) << what;
        EXPECT_EQ(v, c.value) << what;
        // The two spaces are one from the prompt text and one before the bracket. The bracket
        // shows the value from before the edit, with six decimals.
        EXPECT_EQ(out.substr(0, out.find('\n')), "prompt: Weight:  (5.000000): ") << what;
        EXPECT_FALSE(keys_waiting()) << what;
    }
}

TEST(options, read_int_refuses_numbers_beyond_sixteen_bits) {
    // Both ends of the 16-bit range are accepted, and one below the lower end is refused, not
    // wrapped. A fraction is cut off, so "12.9" stores 12.
    const number_case cases[] = {
        {"70000", 1, 7},  {"32767", 2, 32767}, {"-32768", 2, -32768},
        {"-32769", 1, 7}, {"12.9", 2, 12},     {"+4", 2, 4},
        {"x1", 1, 7},     {"", 0, 7},          {nullptr, -1, 7},
    };
    for (const number_case& c : cases) {
        reset_program_state();
        std::int16_t v = 7;
        push_keys(c.answer ? typed(c.answer) : std::vector<int>{escape});
        int got = 0;
        const std::string out = transcript_of([&] { got = read_int(&v, "Count: "); });
        const char* what = c.answer ? c.answer : "<Esc>";
        EXPECT_EQ(got, c.result) << what;
        EXPECT_EQ(v, c.value) << what;
        EXPECT_EQ(out.substr(0, out.find('\n')), "prompt: Count:  (7): ") << what;
    }
}

TEST(options, read_boole_asks_again_until_yes_or_no) {
    struct boole_case {
        std::vector<int> keys;
        int result, value;  // the setting starts at 0
        const char* transcript;
    };
    // The result equals the stored value, or is -1 on Escape. In the fourth case the first Enter
    // gives an empty answer, the space dismisses the message, and Y with Enter answers the
    // repeated prompt. In the last, 0 and 72 form one key; taking only the 0 would leave 72, the
    // letter H, to show up in the next answer.
    const boole_case cases[] = {
        {typed("yes"), 1, 1, "prompt: Isolates:  (n)\nanswer: yes\n"},
        {typed("N"), 0, 0, "prompt: Isolates:  (n)\nanswer: N\n"},
        {{escape}, -1, 0, "prompt: Isolates:  (n)\nanswer: <Esc>\n"},
        {{enter, ' ', 'Y', enter},
         1,
         1,
         "prompt: Isolates:  (n)\nanswer: \nstatus: Please type 'y' or 'n'. (Press any key.)\n"
         "prompt: Isolates:  (n)\nanswer: Y\n"},
        {{'x', enter, 0, 72, escape},
         -1,
         0,  // an extended key is the one key waited for
         "prompt: Isolates:  (n)\nanswer: x\nstatus: Please type 'y' or 'n'. (Press any key.)\n"
         "prompt: Isolates:  (n)\nanswer: <Esc>\n"},
    };
    for (const boole_case& c : cases) {
        reset_program_state();
        std::int16_t v = 0;
        push_keys(c.keys);
        int got = 0;
        const std::string out = transcript_of([&] { got = read_boole(&v, "Isolates: "); });
        EXPECT_EQ(got, c.result) << c.transcript;
        EXPECT_EQ(v, c.value) << c.transcript;
        EXPECT_EQ(out, c.transcript);
        EXPECT_FALSE(keys_waiting()) << c.transcript;
    }
}

TEST(options, read_string_keeps_one_character_less_than_its_capacity) {
    char text[100] = "old";
    // Of the 120 characters typed, 99 are kept and the last byte of the array holds the
    // terminator. The transcript shows the shortened text too.
    push_keys(typed(std::string(120, 'k')));
    int got = 0;
    const std::string out = transcript_of([&] { got = read_string(text, sizeof text, "Title: "); });
    EXPECT_EQ(got, 1);
    EXPECT_EQ(std::string(text), std::string(99, 'k'));
    EXPECT_EQ(out, "prompt: Title: \nanswer: " + std::string(99, 'k') + "\n");

    // Escape drops the letters already typed and returns 0 here, where the number and yes/no
    // readers return -1.
    push_keys({'n', 'e', 'w', escape});
    EXPECT_EQ(read_string(text, sizeof text, "Title: "), 0);
    EXPECT_EQ(std::string(text), std::string(99, 'k'));

    // An empty answer counts as an answer for text: it clears the string and returns 1, whereas a
    // blank number leaves its setting alone.
    push_keys(typed(""));
    EXPECT_EQ(read_string(text, sizeof text, "Title: "), 1);
    EXPECT_EQ(std::string(text), "");
}

// A table of every kind the dialog handles, with its targets.
struct sample_table {
    std::int16_t flag = 1;
    float real = 1e30f;
    std::int16_t count = 3;
    char title[8] = "hello";
    // The rows point at members of the same object, so a copied table would still edit the
    // original's settings. Each test builds its own.
    optstruct rows[4] = {
        {"Flag: ", &flag, nullptr, opt_yesno},
        {"Real: ", nullptr, &real, opt_real},
        {"Count: ", &count, nullptr, opt_int},
        {"Title: ", nullptr, nullptr, opt_text, title, sizeof title},
    };
};

constexpr int down = 80;  // scan code of the down arrow: the next button

// Keys that choose button `index` of the dialog (0 is Cancel, the default).
std::vector<int> choose(int index) {
    std::vector<int> keys;
    // An extended key arrives as two codes, 0 and then the scan code. Index 2 therefore gives 0,
    // 80, 0, 80, 13, and index 0 just Enter.
    for (int i = 0; i < index; ++i) keys.insert(keys.end(), {0, down});
    keys.push_back(enter);
    return keys;
}

TEST(options, do_optset_lists_every_row_with_its_value_and_edits_the_chosen_one) {
    struct set_case {
        int button;
        const char* answer;
        const char* prompt;
        std::int16_t flag;
        float real;
        std::int16_t count;
        const char* title;
    };
    // Button n edits row n - 1, because Cancel takes button 0. The last answer is cut to seven
    // characters, as title has room for eight with its terminator.
    const set_case cases[] = {
        {1, "n", "prompt: Flag:  (y)", 0, 1e30f, 3, "hello"},
        {2, "0.25", "prompt: Real:  (1000000015047466219876688855040.000000): ", 1, 0.25f, 3, "hello"},
        {3, "-9", "prompt: Count:  (3): ", 1, 1e30f, -9, "hello"},
        {4, "a much longer title", "prompt: Title: ", 1, 1e30f, 3, "a much "},
    };
    for (const set_case& c : cases) {
        reset_program_state();
        sample_table t;
        std::vector<int> keys = choose(c.button);
        const std::vector<int> answer = typed(c.answer);
        // The dialog and the reader it opens run inside one do_optset call, so the choice and the
        // answer are queued together.
        keys.insert(keys.end(), answer.begin(), answer.end());
        push_keys(keys);
        const std::string out = transcript_of([&] { do_optset(t.rows, 4); });
        // The first line is written before the edit, so it shows the starting values whichever
        // button is chosen.
        EXPECT_EQ(out.substr(0, out.find('\n')),
                  "dialog: Choose an option to set | Cancel | Flag: Yes | "
                  "Real: 1000000015047466219876688855040.000000 | Count: 3 | Title: hello");
        EXPECT_NE(out.find(std::string(c.prompt) + "\n"), std::string::npos) << out;
        // All four settings are compared, so an edit that landed in the wrong row would fail as
        // well.
        EXPECT_EQ(t.flag, c.flag) << c.answer;
        EXPECT_EQ(t.real, c.real) << c.answer;
        EXPECT_EQ(t.count, c.count) << c.answer;
        EXPECT_STREQ(t.title, c.title);
        EXPECT_FALSE(keys_waiting()) << c.answer;
    }
}

TEST(options, cancel_and_escape_change_nothing) {
    // Enter on the default Cancel, Escape at once, and Escape after moving to the first option.
    const std::vector<int> ways[] = {{enter}, {escape}, {0, down, escape}};
    for (const std::vector<int>& keys : ways) {
        reset_program_state();
        sample_table t;
        const sample_table before;
        push_keys(keys);
        const std::string out = transcript_of([&] { do_optset(t.rows, 4); });
        // No prompt line means that no reader was started at all.
        EXPECT_EQ(out.find("prompt:"), std::string::npos) << out;
        EXPECT_EQ(t.flag, before.flag);
        // Comparing bits is stricter than ==, which treats 0 and -0 as equal.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(t.real), std::bit_cast<std::uint32_t>(before.real));
        EXPECT_EQ(t.count, before.count);
        EXPECT_STREQ(t.title, before.title);
    }
}

}  // namespace

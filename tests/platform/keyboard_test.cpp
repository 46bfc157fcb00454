// Key codes: what each script key name types, and how the keyboard buffer
// hands codes to kbhit and getch.
#include <gtest/gtest.h>

#include <string>

#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace {
// Key names become one or two console codes, and codes pushed into the keyboard buffer come out of
// getch in the same order. Plain keys give a single code, while extended keys give 0 and then a
// scan code. The table covers the names, and the last test covers the buffer.
struct key_case {
    const char* name;
    int n, first, second;
};

// Ctrl with a letter gives its place in the alphabet, so L is 12. Alt gives the key's scan code
// instead. Case is ignored in names but kept for single characters. Unknown names give no codes,
// and "Enterprise" shows that beginning with a known name is not enough.
constexpr key_case key_cases[] = {
    {"a", 1, 'a', 0},        {"Z", 1, 'Z', 0},     {"#", 1, '#', 0},       {"?", 1, '?', 0},
    {"Enter", 1, 13, 0},     {"esc", 1, 27, 0},    {"Backspace", 1, 8, 0}, {"Tab", 1, 9, 0},
    {"Space", 1, 32, 0},     {"Up", 2, 0, 72},     {"Left", 2, 0, 75},     {"Right", 2, 0, 77},
    {"Down", 2, 0, 80},      {"PgUp", 2, 0, 73},   {"PgDn", 2, 0, 81},     {"Home", 2, 0, 71},
    {"End", 2, 0, 79},       {"F1", 2, 0, 59},     {"F10", 2, 0, 68},      {"Ctrl+A", 1, 1, 0},
    {"ctrl+z", 1, 26, 0},    {"Ctrl+L", 1, 12, 0}, {"Alt+Q", 2, 0, 16},    {"Alt+P", 2, 0, 25},
    {"Alt+A", 2, 0, 30},     {"Alt+L", 2, 0, 38},  {"alt+x", 2, 0, 45},    {"Alt+M", 2, 0, 50},
    {"Alt+C", 2, 0, 46},     {"Alt+Z", 2, 0, 44},  {"Alt+S", 2, 0, 31},    {"Alt+J", 2, 0, 36},
    {"", 0, 0, 0},           {"F11", 0, 0, 0},     {"Ctrl+1", 0, 0, 0},    {"Alt+", 0, 0, 0},
    {"Enterprise", 0, 0, 0},
};

TEST(keyboard, script_key_names_give_console_codes) {
    for (const key_case& c : key_cases) {
        // No key has the code -1, so a slot left unwritten fails the comparison.
        int codes[2] = {-1, -1};
        int n = script_key_codes(c.name, codes);
        EXPECT_EQ(n, c.n) << c.name;
        if (n >= 1) {
            EXPECT_EQ(codes[0], c.first) << c.name;
        }
        if (n == 2) {
            EXPECT_EQ(codes[1], c.second) << c.name;
        }
    }
}

TEST(keyboard, extended_key_reads_as_zero_then_scan_code) {
    key_push('x');
    key_push_extended(72);
    ASSERT_TRUE(kbhit());
    EXPECT_EQ(getch(), 'x');
    EXPECT_EQ(getch(), 0);
    // The second half still counts as waiting input. A reader that stops after the 0 would next
    // take 72 for the letter "H".
    EXPECT_TRUE(kbhit());
    EXPECT_EQ(getch(), 72);
    EXPECT_FALSE(kbhit());
}

}  // namespace

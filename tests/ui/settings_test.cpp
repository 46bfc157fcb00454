// The settings table and its line parser: which line sets which setting, how
// each kind of value is read, and the table's order.
#include <gtest/gtest.h>

#include <string_view>

#include "shell/shell.h"
#include "ui/settings.h"

namespace {

struct parse_case {
    const char* line;
    int returns;
    std::int16_t* ival;  // the int setting looked at, or null
    float* fval;         // the real setting looked at, or null
    double before;       // its value before the line
    double after;        // its value after the line
};

const parse_case parse_cases[] = {
    {"main bk = lightblue", 1, &main_bk, nullptr, 3, 9},
    {"main bk = lightblue please", 1, &main_bk, nullptr, 3, 9},
    {"main bk = LightBlue", 1, &main_bk, nullptr, 3, 3},  // colour names are case-sensitive
    {"main bk = lightbluish", 1, &main_bk, nullptr, 3, 3},
    {"main bk=white", 1, &main_bk, nullptr, 3, 15},
    {" \t main bk = blue\n", 1, &main_bk, nullptr, 3, 1},
    {"main bk = ", 1, &main_bk, nullptr, 3, 3},
    {"main bkground = red", 1, &main_bk, nullptr, 3, 4},  // whatever follows the name is ignored
    {"main bk blue", 1, &main_bk, nullptr, 3, 3},         // no "=": nothing changes
    {"Main bk = blue", 0, &main_bk, nullptr, 3, 3},       // setting names are case-sensitive
    {"main  bk = blue", 0, &main_bk, nullptr, 3, 3},
    {"scroll fore = darkgray\n", 1, &scroll_fore, nullptr, 0, 8},
    {"top highlight = lightmagenta", 1, &top_highlight, nullptr, 0, 13},
    {"arrows = Yes", 1, &arrows, nullptr, 0, 1},
    {"arrows = no", 1, &arrows, nullptr, 1, 0},
    {"arrows =", 1, &arrows, nullptr, 1, 0},
    {"arrows = 1", 1, &arrows, nullptr, 1, 0},
    {"arrows=y", 1, &arrows, nullptr, 0, 1},
    {"arrows please = y", 1, &arrows, nullptr, 0, 1},
    {"arrows = y = n", 1, &arrows, nullptr, 0, 1},  // the value starts after the first "="
    {"colour = y", 1, &colourp, nullptr, 0, 1},
    {"color = yes", 1, &colourp, nullptr, 0, 1},
    {"printer colour = y", 1, &colour, nullptr, 0, 1},
    {"printer color = Y", 1, &colour, nullptr, 0, 1},
    {"encapsulated ps = y", 1, &encapsulated, nullptr, 0, 1},
    {"preserve aspect = y", 1, &preserve, nullptr, 0, 1},
    {"font size = 10", 1, &fontsize, nullptr, 12, 10},
    {"font size = big", 1, &fontsize, nullptr, 12, 12},
    {"font size = 7pt", 1, &fontsize, nullptr, 12, 7},
    {"font size = -3", 1, &fontsize, nullptr, 12, -3},
    {"font size = +-3", 1, &fontsize, nullptr, 12, 12},
    {"font size = 99999999999", 1, &fontsize, nullptr, 12, 12},
    {"font size = 40000", 1, &fontsize, nullptr, 12, 12},  // beyond a 16-bit setting
    {"font size = -32768", 1, &fontsize, nullptr, 12, -32768},
    {"font margin = +5", 1, &fontmargin, nullptr, 3, 5},
    {"line width = 1.5", 1, nullptr, &linewidth, 0.5, 1.5},
    {"line width = wide", 1, nullptr, &linewidth, 0.5, 0.5},
    {"line width = nan", 1, nullptr, &linewidth, 0.5, 0.5},
    {"line width = inf", 1, nullptr, &linewidth, 0.5, 0.5},
    {"line width = 1e40", 1, nullptr, &linewidth, 0.5, 0.5},
    {"line width = .", 1, nullptr, &linewidth, 0.5, 0.5},
    {"printer width = 7", 1, nullptr, &width, 5, 7},
    {"printer height = 2.5e0in", 1, nullptr, &height, 5, 2.5},
    {"printer left = -0.5", 1, nullptr, &left, 1, -0.5},
    {"printer bottom = .25", 1, nullptr, &bottom, 1, 0.25},
    {"sizes = 3", 0, &fontsize, nullptr, 12, 12},
    {"", 0, nullptr, nullptr, 0, 0},
    {"= y", 0, nullptr, nullptr, 0, 0},
};

TEST(parse_option, applies_one_line) {
    for (const parse_case& c : parse_cases) {
        reset_program_state();
        if (c.ival) *c.ival = static_cast<std::int16_t>(c.before);
        if (c.fval) *c.fval = static_cast<float>(c.before);
        EXPECT_EQ(parse_option(c.line), c.returns) << c.line;
        if (c.ival) {
            EXPECT_EQ(*c.ival, static_cast<int>(c.after)) << c.line;
        }
        if (c.fval) {
            EXPECT_FLOAT_EQ(*c.fval, static_cast<float>(c.after)) << c.line;
        }
    }
}

TEST(parse_option, table_has_the_names_in_order) {
    ASSERT_EQ(optsize, 21);
    EXPECT_STREQ(opts[0].name, "arrows");
    EXPECT_STREQ(opts[2].name, "color");
    EXPECT_STREQ(opts[20].name, "printer bottom");
    // No name may start another: the first match would hide the later row.
    for (const optstruct& a : opts)
        for (const optstruct& b : opts)
            if (&a != &b) {
                EXPECT_FALSE(std::string_view(a.name).starts_with(b.name)) << a.name << " / " << b.name;
            }
    for (const optstruct& r : opts) EXPECT_NE(r.ival == nullptr, r.fval == nullptr) << r.name;
}

}  // namespace

// Display settings: the screen colours and their two schemes, the colour
// names, the quarter-circle sine table, and the reset of every program-wide
// variable of the picture module.
#include "draw/draw.h"

#include "draw/draw_internal.h"

std::int16_t arrows = 1;
std::int16_t colourp = 0;
std::int16_t main_bk = 0;
std::int16_t main_fore = 0;
std::int16_t top_bk = 0;
std::int16_t top_fore = 0;
std::int16_t top_highlight = 0;
std::int16_t scroll_bk = 0;
std::int16_t scroll_fore = 0;

const char* const colormap[16] = {
    "black",    "blue",      "green",      "cyan",      "red",      "magenta",      "brown",  "lightgray",
    "darkgray", "lightblue", "lightgreen", "lightcyan", "lightred", "lightmagenta", "yellow", "white"};

namespace {

// sin(x) for 0 <= x <= pi/2 by its Taylor series, at compile time; the terms
// fall below a double's resolution long before the last one.
constexpr double series_sin(double x) {
    double term = x, sum = x;
    for (int k = 1; k < 30; ++k) {
        term *= -x * x / ((2 * k) * (2 * k + 1));
        sum += term;
    }
    return sum;
}

// The table is built with the seven-digit pi the drawing has always used.
constexpr std::array<float, 91> sine_table = [] {
    std::array<float, 91> t{};
    for (int d = 0; d <= 90; ++d) t[d] = static_cast<float>(series_sin(d / 180.0 * 3.141593));
    return t;
}();

}  // namespace

// Constant-initialised, so lookups work before start-up reaches fill_sine.
std::array<float, 91> sine = sine_table;

namespace {

// One row of the screen colour schemes: the setting and its value in colour and in monochrome.
struct scheme_row {
    std::int16_t* setting;
    std::int16_t colour;
    std::int16_t mono;
};

const scheme_row schemes[] = {
    {&top_bk, 7, 15},    {&main_bk, 8, 15},   {&top_highlight, 4, 0}, {&top_fore, 0, 0},
    {&main_fore, 14, 0}, {&scroll_bk, 7, 15}, {&scroll_fore, 8, 0},
};

}  // namespace

void set_up_colours() {
    for (const scheme_row& row : schemes) *row.setting = colourp ? row.colour : row.mono;
}

void fill_sine() {
    sine = sine_table;
}

void reset_draw_state() {
    arrows = 1;
    colourp = 0;
    for (const scheme_row& row : schemes) *row.setting = 0;
    fill_sine();

    reset_mapping_state();
    reset_node_state();
    reset_line_state();
}

// The screen colours and their two schemes (set_up_colours), and the 16 colour
// names of the palette.  Writes colourp's seven screen colours.
#include "ui/settings.h"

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

void reset_colour_state() {
    colourp = 0;
    for (const scheme_row& row : schemes) *row.setting = 0;
}

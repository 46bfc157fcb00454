// The named settings table opts with its line parser parse_option, the
// arrows switch, and the title and default-file buffers.  The screen colours
// (colours.cpp) and the printer settings (printer.cpp) are the table's other targets.
#include "ui/settings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

// Order matters: parse_option takes the first row whose name starts the line.
constinit const optstruct opts[optsize] = {
    {"arrows", &arrows, nullptr, opt_yesno},
    {"colour", &colourp, nullptr, opt_yesno},
    {"color", &colourp, nullptr, opt_yesno},
    {"main bk", &main_bk, nullptr, opt_colour},
    {"main fore", &main_fore, nullptr, opt_colour},
    {"top bk", &top_bk, nullptr, opt_colour},
    {"top fore", &top_fore, nullptr, opt_colour},
    {"top highlight", &top_highlight, nullptr, opt_colour},
    {"scroll bk", &scroll_bk, nullptr, opt_colour},
    {"scroll fore", &scroll_fore, nullptr, opt_colour},
    {"encapsulated ps", &encapsulated, nullptr, opt_yesno},
    {"font size", &fontsize, nullptr, opt_int},
    {"font margin", &fontmargin, nullptr, opt_int},
    {"line width", nullptr, &linewidth, opt_real},
    {"printer colour", &colour, nullptr, opt_yesno},
    {"printer color", &colour, nullptr, opt_yesno},
    {"printer width", nullptr, &width, opt_real},
    {"printer height", nullptr, &height, opt_real},
    {"preserve aspect", &preserve, nullptr, opt_yesno},
    {"printer left", nullptr, &left, opt_real},
    {"printer bottom", nullptr, &bottom, opt_real},
};

std::int16_t arrows = 1;

bool is_blank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view skip_blanks(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && is_blank(s[i])) ++i;
    return s.substr(i);
}

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// A real number as %f reads one: optional sign, digits with an optional point
// and exponent.  Infinities, NaNs and numbers beyond float are refused, so
// a setting never takes a value the exports can't print.
bool scan_real(std::string_view v, float* out) {
    bool negative = false;
    if (!v.empty() && (v[0] == '+' || v[0] == '-')) {
        negative = v[0] == '-';
        v.remove_prefix(1);
    }
    if (v.empty() || !(is_digit(v[0]) || (v[0] == '.' && v.size() > 1 && is_digit(v[1])))) return false;
    float f = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), f, std::chars_format::general);
    if (ec != std::errc{} || !std::isfinite(f)) return false;
    *out = negative ? -f : f;
    return true;
}

// A decimal integer as %d reads one; numbers beyond the 16-bit settings are refused.
bool scan_int(std::string_view v, std::int16_t* out) {
    if (v.size() > 1 && v[0] == '+' && is_digit(v[1])) v.remove_prefix(1);
    if (v.empty() || !(is_digit(v[0]) || (v[0] == '-' && v.size() > 1 && is_digit(v[1])))) return false;
    std::int16_t n = 0;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
    if (ec != std::errc{}) return false;
    *out = n;
    return true;
}

namespace {

void read_colour(std::string_view v, std::int16_t* out) {
    for (int i = 0; i < 16; ++i) {
        if (v.starts_with(std::string_view(colormap[i]))) {
            *out = i;
            return;
        }
    }
}

}  // namespace

int parse_option(std::string_view line) {
    const std::string_view name = skip_blanks(line);
    const optstruct* row = nullptr;
    for (const optstruct& r : opts) {
        if (name.starts_with(std::string_view(r.name))) {
            row = &r;
            break;
        }
    }
    if (!row) return 0;
    const std::size_t eq = line.find('=');
    // A setting's name without any "=" carries no value: the line changes nothing.
    if (eq == std::string_view::npos) return 1;
    const std::string_view value = skip_blanks(line.substr(eq + 1));
    switch (row->readtype) {
        case opt_yesno:
            if (row->ival) *row->ival = !value.empty() && (value[0] == 'y' || value[0] == 'Y');
            break;
        case opt_colour:
            if (row->ival) read_colour(value, row->ival);
            break;
        case opt_real:
            if (row->fval) scan_real(value, row->fval);
            break;
        case opt_int:
            if (row->ival) scan_int(value, row->ival);
            break;
        default:
            break;
    }
    return 1;
}

char titlespace[text_buffer_size];
char* title = titlespace;
char cur_file[text_buffer_size];
char* default_file = cur_file;

void set_text_buffer(char (&buffer)[text_buffer_size], std::string_view text) {
    const std::size_t n = std::min(text.size(), text_buffer_size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

void reset_settings_state() {
    arrows = 1;
    titlespace[0] = '\0';
    title = titlespace;
    cur_file[0] = '\0';
    default_file = cur_file;
}

// The named settings table opts, the title and default-file buffers and the
// start-up flag mouse_ready.  The targets of opts live in the modules that
// read them (display settings in draw, printer settings in files).
#include "shell/shell.h"

#include <algorithm>
#include <cstring>

#include "draw/draw.h"
#include "files/files.h"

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

char titlespace[text_buffer_size];
char* title = titlespace;
char cur_file[text_buffer_size];
char* default_file = cur_file;
std::int16_t mouse_ready = 0;

void set_text_buffer(char (&buffer)[text_buffer_size], std::string_view text) {
    const std::size_t n = std::min(text.size(), text_buffer_size - 1);
    std::memcpy(buffer, text.data(), n);
    buffer[n] = '\0';
}

void reset_settings_state() {
    titlespace[0] = '\0';
    title = titlespace;
    cur_file[0] = '\0';
    default_file = cur_file;
    mouse_ready = 0;
}

// The program's named settings: the table opts that gives 21 settings a name
// for "name = value" lines and its parser, the settings it names (the arrows
// switch, the screen colours, the printer settings), the colour names, and the
// title and default-file buffers.  The configuration file, network files, the
// command line, the colour menus and the option dialogs all set them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// ------------------------------------------------------------ the table (settings.cpp)

// How parse_option and the option dialog (ui/options.h) read a row's value.
enum opt_kind : char {
    opt_yesno = 0,   // "y"/"Y" gives 1, anything else 0
    opt_colour = 1,  // a colour name of colormap, case-sensitive (parse_option only)
    opt_real = 4,    // a real number, as %f reads it
    opt_int = 5,     // a decimal integer, as %d reads it
    opt_text = 6,    // a text held in the row's buffer (the option dialog only; parse_option ignores it)
};

// One row of a settings table: a name as written in "name = value" lines (or
// shown by the option dialog) and the one setting it sets (ival for int
// settings, fval for real ones, text for a text).
struct optstruct {
    const char* name;         // the setting's name; the parser compares this many characters
    std::int16_t* ival;       // the (16-bit) int setting, or null
    float* fval;              // the real setting, or null
    char readtype;            // an opt_kind
    char* text = nullptr;     // opt_text: the text buffer, terminated; null in other rows
    std::size_t textcap = 0;  // opt_text: the buffer's capacity, terminator included; 0 in other rows
};
using Optstruct = optstruct;

constexpr int optsize = 21;            // rows of opts
extern const optstruct opts[optsize];  // the named settings, in the order the parser tries them

// Applies one "name = value" line to the settings of opts.  Returns 1 when the
// line names a setting (even when its value can't be read, which leaves the
// setting as it was), 0 when it names none.  The value starts after the first
// "="; a line naming a setting without any "=" changes nothing.
int parse_option(std::string_view line);

// The number readers parse_option uses, shared with the option dialog.  Each
// reads a number at the start of v as %f or %d would (no leading blanks) and
// ignores what follows it; false when v does not start with one.
// A real that is infinite, NaN or beyond float is refused.
bool scan_real(std::string_view v, float* out);
// An integer beyond the 16-bit range is refused.
bool scan_int(std::string_view v, std::int16_t* out);

// Blanks as the settings lines know them: space, tab, line feed, vertical tab,
// form feed and carriage return.
bool is_blank(char c);
std::string_view skip_blanks(std::string_view s);  // s from its first character that is not a blank on

extern std::int16_t arrows;  // 1 (start): lines are drawn with arrowheads; toggled by toggle_arrows

// ------------------------------------------------------ screen colours (colours.cpp)
//
// "int" settings are 16-bit as in the files.  The seven screen colours start
// at 0 until set_up_colours or the configuration gives them values.

extern std::int16_t colourp;        // 1: colour screen, 0 (start): monochrome; picks the colour scheme
extern std::int16_t main_bk;        // colour number of the drawing area's background
extern std::int16_t main_fore;      // colour number of the drawing area's foreground (lines, labels)
extern std::int16_t top_bk;         // background of the status line and menu bar
extern std::int16_t top_fore;       // text colour of the status line and menu bar
extern std::int16_t top_highlight;  // colour of the first letter of each menu name
extern std::int16_t scroll_bk;      // scroll bar background
extern std::int16_t scroll_fore;    // scroll bar foreground

extern const char* const colormap[16];  // the 16 colour names in palette order ("black" .. "white")

// Sets the seven screen colours from the colour or monochrome scheme that colourp selects.
void set_up_colours();

void reset_colour_state();  // colourp and the seven screen colours back to 0

// ------------------------------------------------------- printer settings (printer.cpp)
// Read by the PostScript and HP-GL exports and, for the first two, the network
// file writers.  "int" settings are 16-bit.

extern std::int16_t alphabetize;   // "Alphabetize nodes?": 1 writes node lists sorted by name
extern std::int16_t screen_names;  // "Save names as on screen?": 1 writes node names as the display shows them

extern std::int16_t encapsulated;  // 1: PostScript output is encapsulated
extern std::int16_t fontsize;      // PostScript font size in points
extern std::int16_t fontmargin;    // PostScript margin around node names
extern float linewidth;            // PostScript line width
extern std::int16_t colour;        // 1: printed pictures use colour
extern float width;                // printed picture width in inches
extern float height;               // printed picture height in inches
extern std::int16_t preserve;      // 1: keep the drawing's aspect ratio on paper
extern float left;                 // left edge of the picture on paper, inches
extern float bottom;               // bottom edge of the picture on paper, inches
extern std::int16_t landscape;     // "Landscape?": 1 turns the PostScript page a quarter turn
extern std::int16_t dotted;        // "Dotted lines?": 1 prints strengths as the screen's dashes and widths
extern std::int16_t dotitle;       // "Show title?": 1 prints title above the PostScript and HP-GL pictures
extern std::int16_t dofilename;    // "Show file name?": 1 prints the network's name below them
extern std::int16_t hpfsize;       // HP-GL font size in points
extern float hpwidth;              // HP-GL picture width in inches; 0 keeps the plotter's own
extern float hpheight;             // HP-GL picture height in inches; 0 keeps the plotter's own
extern std::int16_t hpg_smooth;    // HP-GL ellipses: degrees between two points of the outline

extern const char* const fontname;  // the PostScript font, "Times-Roman"; never changed

// Puts the printer settings back to their start-up values.
void reset_printer_settings();

// ------------------------------------------------------------- text buffers (settings.cpp)

constexpr std::size_t text_buffer_size = 100;  // capacity of titlespace and cur_file, terminator included

extern char titlespace[text_buffer_size];  // picture title of the PostScript and HP-GL exports
extern char* title;                        // points at titlespace; "No title." after start-up
extern char cur_file[text_buffer_size];    // stem of the last file loaded; offered when loading and saving
extern char* default_file;                 // points at cur_file

// Copies text into one of the two buffers above, cut to its capacity.
void set_text_buffer(char (&buffer)[text_buffer_size], std::string_view text);

// Puts arrows and the two buffers back to their start-up values.
void reset_settings_state();

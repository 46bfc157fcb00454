// The command shell: start-up, settings, menus, the event loop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Puts every program-wide variable of every module back to its start-up value,
// so that each test starts from the state the program starts in.
void reset_program_state();

// ------------------------------------------------ screen frame and top strip

extern std::int16_t font;         // status line, menu bar and dialog font: 1, the stroked font; never changed
extern std::int16_t size;         // character size of that font: 1; never changed
extern std::int16_t mainpattern;  // drawing area fill: 0-8 a user pattern, 9 solid main_bk (start 9)

constexpr std::size_t answer_limit = 80;  // most characters a typed answer holds

// Fills the top strip (y 0-20) with top_bk, up to x 540 while the overview
// is shown on a zoomed drawing, else up to 639.
void cleartop();

// Shows msg as the only content of the top strip (stroked font, top_fore,
// bottom edge at y 16 from x 1) and leaves the graphics position at its end.
// Writes "status: MSG" to the transcript.
void barmsg(std::string_view msg);

// Reads a line typed at the graphics position, echoing it in the top strip.
// Enter returns the answer, Escape returns nothing.  Backspace removes the
// last character; beyond `limit` characters further keys are refused, and
// extended keys (0 and a scan code) are refused whole.  Writes "answer: TEXT"
// or "answer: <Esc>" to the transcript.
std::optional<std::string> relgets(std::size_t limit = answer_limit);

// Shows prompt on the status line ("prompt: TEXT" in the transcript), then
// reads the answer 10 pixels to its right with relgets.
std::optional<std::string> bargets(std::string_view prompt, std::size_t limit = answer_limit);

// Selects the drawing area's fill from mainpattern; other values leave the fill as it is.
void mainfill();

// Draws the empty drawing area: the fill over (1,20)-(639,479), the frame
// (1,21)-(639,479) in main_fore and both scroll bars.  Leaves the whole-screen viewport.
void initscreen();

void reset_status_state();  // font, size and mainpattern back to their start-up values

// ------------------------------------------------------------ command line

// What the command line asked for.
struct command_line {
    std::string network;                // the first argument that is not an option; empty when none
    std::string script;                 // --script FILE: replay FILE with no window
    std::string transcript;             // --transcript FILE: write the session transcript to FILE
    std::optional<std::uint32_t> seed;  // --seed N: the random numbers start from N instead of the clock
    bool seed_error = false;            // --seed was given something other than a number 0..4294967295
    bool help = false;                  // --help: print the usage and stop
    bool version = false;               // --version: print the version and stop
};

// Reads argv into *out; false with *error on an unknown option or a missing value.
bool parse_args(int argc, const char* const* argv, command_line* out, std::string* error);
const char* usage_text();  // the usage lines, one per option
// Opens the --transcript file and loads the --script; false with *error when either fails.
bool start_session_io(const command_line& c, std::string* error);

// ------------------------------------------------------------ settings table

// How parse_option reads a row's value (the option dialogs add kinds of their own).
enum opt_kind : char {
    opt_yesno = 0,   // "y"/"Y" gives 1, anything else 0
    opt_colour = 1,  // a colour name of colormap, case-sensitive
    opt_real = 4,    // a real number, as %f reads it
    opt_int = 5,     // a decimal integer, as %d reads it
};

// One row of a settings table: a name as written in "name = value" lines and
// the one setting it sets (ival for int settings, fval for real ones).
struct optstruct {
    const char* name;    // the setting's name; the parser compares this many characters
    std::int16_t* ival;  // the (16-bit) int setting, or null
    float* fval;         // the real setting, or null
    char readtype;       // an opt_kind, or a kind of the option dialogs
};
using Optstruct = optstruct;

constexpr int optsize = 21;            // rows of opts
extern const optstruct opts[optsize];  // the named settings, in the order the parser tries them

// ------------------------------------------------------ start-up and buffers

constexpr std::size_t text_buffer_size = 100;  // capacity of titlespace and cur_file, terminator included

extern char titlespace[text_buffer_size];  // picture title of the PostScript and HP-GL exports
extern char* title;                        // points at titlespace; "No title." after start-up
extern char cur_file[text_buffer_size];    // stem of the last file loaded; offered when loading and saving
extern char* default_file;                 // points at cur_file

// Copies text into one of the two buffers above, cut to its capacity.
void set_text_buffer(char (&buffer)[text_buffer_size], std::string_view text);

extern std::int16_t mouse_ready;  // 0 during start-up, 1 once the opening picture is done (read by do_about)

// Puts the settings, buffers and start-up flags of the shell back to their start-up values.
void reset_settings_state();

// What the command line hands to the start-up.
struct startup_args {
    const char* file = nullptr;         // network file to load after the opening picture, or null
    std::optional<std::uint32_t> seed;  // the random numbers' seed; the clock when absent
};

// Steps 1 to 17 of the start-up: console phase (seed, configuration), graphics,
// opening picture and about box, mouse, the network of the command line.
// Returns 0, or the exit status when graphics can't start (1).
int vexlo_startup(const startup_args& args);

// The whole start-up, then the interactive phase; returns only when graphics
// can't start (with status 1).  Ends the program through the Quit path otherwise.
int vexlo_start(const startup_args& args);

// ------------------------------------------------------ small menu commands

void do_quit();   // "Really quit?"; on Yes releases the network (asking to save it) and ends with status 0
void do_dos();    // runs the user's shell in the terminal Vexlo was started from, then shows the window again
void do_about();  // the about box: left standing during start-up, with an "ok" button afterwards
void nyi();       // notice "Sorry, this function is not yet implemented."

// The end of Quit without its question: releases the current graph (which asks
// to save a changed one), closes the screen and ends the program with status 0.
[[noreturn]] void quit_program();

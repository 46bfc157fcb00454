// The command shell: the command line, the start-up, the small commands of
// the File menu, the zoom and view commands, and the reset of the whole
// program.  The menus, hot keys and the event loop are in shell/menus.h.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Puts every program-wide variable of every module back to its start-up value,
// so that each test starts from the state the program starts in (with the
// screen hooks installed as the start-up installs them).
void reset_program_state();

// Installs what the lower layers call upward: the dialogs' redraw of the
// current graph (display_graph), the canvas's menu-bar press (press_on_bar),
// the deference item's name and the native writer's saved point (remember_saved_point).
void install_screen_hooks();

// ------------------------------------------------------------ command line

// What the command line asked for.
struct command_line {
    std::string network;                   // the first argument that is not an option; empty when none
    std::string script;                    // --script FILE: replay FILE with no window
    std::string transcript;                // --transcript FILE: write the session transcript to FILE
    std::optional<std::uint32_t> seed;     // --seed N: the random numbers start from N instead of the clock
    bool seed_error = false;               // --seed was given something other than a number 0..4294967295
    std::vector<std::string> layouts;      // --layout L, in order (a batch)
    bool measures = false;                 // --measures: print the measures (a batch)
    std::vector<std::string> exports;      // --export FILE, in order (a batch)
    std::optional<std::string> field;      // --field NAME: the field that colours and shapes the nodes
    std::vector<std::string> sets;         // --set "NAME = VALUE", in order
    std::optional<std::string> morph;      // --morph SECOND: the morph from the network to SECOND (a batch)
    std::optional<std::string> png_scale;  // --png-scale N as given; the batch reads it
    bool desktop = false;  // --desktop: started from the desktop entry, with no terminal to ask on
    bool help = false;     // --help: print the usage and stop
    bool version = false;  // --version: print the version and stop
};

// Reads argv into *out; false with *error on an unknown option or a missing value.
bool parse_args(int argc, const char* const* argv, command_line* out, std::string* error);
const char* usage_text();  // the usage lines, one per option
// Opens the --transcript file and loads the --script; false with *error when either fails.
bool start_session_io(const command_line& c, std::string* error);

// ---------------------------------------------------------------- batch runs (batch.cpp)

// Whether the command line asks for a batch run: --layout, --measures,
// --export or --morph (no window, no opening box, no question).
bool is_batch(const command_line& c);

// Why the command line can't make a batch run (a name it doesn't know, a
// value it can't read, no network), or "" when it can.  Reads nothing.
std::string batch_usage_error(const command_line& c);

// Why the command line can't start the window: --field or --png-scale
// without a batch, a --set as batch_usage_error finds it; or "".
std::string window_usage_error(const command_line& c);

// Why "NAME = VALUE" can't be set by --set (no "=", no setting or option
// row of that name, a value it can't read), or "".
std::string set_problem(std::string_view line);

// Sets "NAME = VALUE" as a configuration file line sets a setting (a colour
// line picks the colour scheme), or an option dialog's row by its prompt
// (without ':' or '?', any case; "ps:", "hpgl:", "anneal:" or "morph:"
// before it picks the dialog); the annealing weights as that dialog shows
// them.  set_problem has found nothing wrong with it.
void apply_set(std::string_view line);

// The whole batch run: the start-up without a screen, the settings, the
// network (read by its extension), the field, the layouts, the morph, the
// measures on the standard output and the exports.  Every notice goes to the
// standard error as one line.  Returns the exit status: 0, 1 after any
// notice, 2 for the usage errors of batch_usage_error.
int run_batch(const command_line& c);

// ------------------------------------------------------------------ start-up

extern std::int16_t mouse_ready;  // 0 during start-up, 1 once the opening picture is done (read by do_about)
// The start-up's status line, in place of "Hit any key to continue.", when
// started from the desktop with no configuration file.
extern const char* const no_config_notice;

void reset_startup_state();  // mouse_ready back to 0

// What the command line hands to the start-up.
struct startup_args {
    const char* file = nullptr;         // network file to load after the opening picture, or null
    std::optional<std::uint32_t> seed;  // the random numbers' seed; the clock when absent
    bool desktop = false;  // no terminal: without a configuration file, no questions but the colour screen
    const std::vector<std::string>* sets = nullptr;  // --set lines applied after the configuration, or null
};

// Steps 5 to 7 of the start-up: the sine table, the title "No title.", the
// screen (the window, or headless).  Returns graphresult's code (gr_ok when open).
int start_screen();

// Steps 1 to 17 of the start-up: console phase (seed, configuration), graphics,
// opening picture and about box, mouse, the network of the command line.
// Returns 0, or the exit status when graphics can't start (1).
int vexlo_startup(const startup_args& args);

// The whole start-up, then the interactive phase; returns only when graphics
// can't start (with status 1).  Ends the program through the Quit path otherwise.
int vexlo_start(const startup_args& args);

// ----------------------------------------------- installed samples (examples.cpp)

// The installed sample networks' directory, found from the running program's
// own place (<bindir>/../share/vexlo/examples as installed), so that an
// installed tree works wherever it was put; empty when the program's place is unknown.
std::string installed_examples_dir();

// The file to load for a network named on the command line: the name itself,
// or, when it is a bare file name (no '/') with no such entry here, the
// sample of that name in examples_dir if there is one.
std::string network_path(const std::string& name, const std::string& examples_dir);

// ------------------------------------------------------ small menu commands

void do_quit();   // "Really quit?"; on Yes releases the network (asking to save it) and ends with status 0
void do_dos();    // runs the user's shell in the terminal Vexlo was started from, then shows the window again
void do_about();  // the about box: left standing during start-up, with an "ok" button afterwards
void nyi();       // notice "Sorry, this function is not yet implemented."
void do_fill();   // Alt+F: "Fill pattern: " asks for the drawing area's fill, 0-9; redraws on a change

// The end of Quit without its question: releases the current graph (which asks
// to save a changed one), closes the screen and ends the program with status 0.
[[noreturn]] void quit_program();

// ---- zoom and view commands (zoom.cpp)

void do_zoom();        // "Zoom": sweep a rectangle, Enter to fit, another key to type a width and height
void shrink_graph();   // "<": the drawing scaled by 0.9 about the drawing area's centre
void enlarge_graph();  // ">": the drawing scaled by 1.1 about the drawing area's centre
void do_centre();      // Alt+C: the midpoint between the extreme nodes' centres to the area's centre
void do_home();        // Backspace, Ctrl+H, Alt+H: back to the top menu
void fit_to_area();    // Enter's fit in Zoom: three fits in a row (unzoom), each closer; no redraw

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

// ------------------------------------------------ menus, hot keys and the event loop
//
// One menu is shown at a time as the bar in the top strip.  The tree of 15
// menus and 86 items is constant data that lives for the whole run; only the
// names of a few toggle items change (they point at other constant texts).

struct menu;

// One entry of a menu bar.
struct menu_item {
    const char* name;     // shown in the bar, not owned; its first character is the item's key
    menu* submenu;        // opened when the item is chosen, or null
    void (*callback)();   // run when the item is chosen and has no submenu, or null (then nothing runs)
    const char* help;     // the help line shown in help mode
    const char* data;     // an argument for the callback (the screen colour setting of fcols), or null
};
using Menu_item = menu_item;

// One menu: `size` consecutive items in bar order and the menu one level up.
struct menu {
    int size;          // number of items
    menu* parent;      // the menu Enter and Escape climb to; null for the top menu
    menu_item* items;  // the first of the items
};
using Menu = menu;

// The 15 menus of the tree (menus.cpp).
extern menu top_menu, file_menu, load_menu, save_menu, printables_menu, display_menu, orient_menu,
    layout_menu, style_menu, colours_menu, fcols_menu, modify_menu, temp_menu, analyze_menu, morph_menu;

extern menu* root_menu;      // the top menu once the loop has started
extern menu* cur_menu;       // the menu shown in the bar
extern menu_item* cur_item;  // the item whose command runs or ran last (set before its callback)

constexpr int max_matches = 80;              // names the command line keeps
extern const char* matchnames[max_matches];  // the command line's matches, in tree order

// The first item of the tree below m whose name equals name ignoring case,
// searched depth first (an item before its submenu); null when there is none.
menu_item* menu_search(menu* m, const char* name);

// Stores in matchnames, from index i on, the names of the items below m that
// begin with prefix (ignoring case; "" matches all), in tree order.  Only the
// first max_matches are kept; the result counts every match (i plus them).
int complete_com(menu* m, const char* prefix, int i);

// Puts the renamable item names back to their first texts and the menu state
// (cur_menu, root_menu, cur_item, matchnames, hotkey, help_mode, the bar's
// character size) back to the start-up state.
void reset_menu_state();

// ---- the bar (menubar.cpp)

// The bar's user character size.  In a namespace because the C library
// declares a function dysize at global scope.
namespace menu_font {
extern std::int16_t mxsize, dxsize;  // horizontal size mxsize/dxsize (1/2); dxsize 0: use `size`
extern std::int16_t mysize, dysize;  // vertical size mysize/dysize (1/2)
}  // namespace menu_font

// While it lives, the bar's character size suits m: as it was when m's cells
// (each name's width plus 20, measured in the bar's style at its size on
// entry) fit in 640 pixels, else 2/5 by 2/5, and narrower still when even
// that would pass the screen's edge.  The size is put back at the end.  The
// bar's drawing and the mouse over the bar both measure through it.
class menu_font_fit {
  public:
    explicit menu_font_fit(const menu* m);
    ~menu_font_fit();
    menu_font_fit(const menu_font_fit&) = delete;
    menu_font_fit& operator=(const menu_font_fit&) = delete;

  private:
    std::int16_t saved[4];  // mxsize, dxsize, mysize, dysize before
};

// Draws m as the menu bar: clears the top strip, squeezes the names (see
// menu_font_fit) and writes "menu: A | B | ..." to the transcript.
// Leaves the whole-screen viewport set.
void writemenu(menu* m);

// Selects the bar's text style: font `font` at the user size of menu_font
// (size/1 when dxsize is 0); the bitmap font at `size` when font is 0.
void setmyfont();

// Draws one item name at (x, y), its key letter in top_highlight on a colour screen.
void menuxy(int x, int y, const char* text);

// Marks the bar cell of item that starts at x (the name 10 pixels further
// right, the cell the name's width plus 20 across, 21 high) by combining it
// with colour 8 (15 monochrome); without memory for it the cell stays as it is.
void highlight(const menu_item* item, int x);

// Redraws the cell of highlight(item, x) plainly.
void unhighlight(const menu_item* item, int x);

// ---- hot keys and the loop (event_loop.cpp)

// One hot key: the item it chooses, or the command it calls when item is null.
struct Hotkey {
    int key;              // key code (1000 + scan code for extended keys); 0 ends the table
    menu_item* item;      // the item chosen, or null
    void (*callback)();   // called directly when item is null, or null
};

// One fixed key definition, from which hotkey is built when the loop starts.
struct keydef {
    int c;                // key code
    const char* name;     // the name of the item the key chooses, or null
    void (*callback)();   // the command when name is null, or null (not built: the key does nothing)
};

constexpr int hotkey_count = 64;                // entries of hotkey
constexpr int keydef_count = 24;                // entries of keydefs
extern Hotkey hotkey[hotkey_count];             // the hot keys in force
extern const keydef keydefs[keydef_count];      // the key definitions, in the order they are set up
extern int help_mode;                           // 1 while "?" help mode is on; shared with the mouse dispatcher

// Builds hotkey from keydefs, looking the named items up below root; writes
// "Menu item %s not found\n" to the standard error stream for a name that is not there.
void set_up_hotkeys(menu* root);

// The canvas's mouse dispatcher: handles a press of button (0 left, 1 right)
// at screen (x, y) with m in the bar and the loop's help flag at help, and
// returns the menu to show next: process_mouse (tests may put another in).
extern menu* (*process_mouse_hook)(menu* m, int button, int x, int y, int* help);

// The start of the loop: root_menu = cur_menu = the top menu, help mode off,
// the hot keys built, the window's close button routed to Quit, the bar drawn.
void start_event_loop();

// Handles one key code k as the loop does (reading the scan code that follows a 0).
void dispatch_key(int k);

// One round of the loop: a waiting key, else a fresh mouse press, else a
// short wait for input (wait_for_input).  Returns true when something was handled.
bool event_step();

// start_event_loop, then event_step for ever.  Never returns.
[[noreturn]] void event_loop();

// The command line (Alt+X): a settings line "name = value", or (part of) an
// item name, which chooses the item; several matches are offered in a dialog.
void parse_command();

// ---- zoom and view commands (zoom.cpp)

void do_zoom();        // "Zoom": sweep a rectangle, Enter to fit, another key to type a width and height
void shrink_graph();   // "<": the drawing scaled by 0.9 about the drawing area's centre
void enlarge_graph();  // ">": the drawing scaled by 1.1 about the drawing area's centre
void do_centre();      // Alt+C: the midpoint between the extreme nodes' centres to the area's centre
void do_home();        // Backspace, Ctrl+H, Alt+H: back to the top menu

// The menus: the tree of 15 menus and 86 items, the bar in the top strip, the
// hot keys, the typed command line and the event loop that ties them together.
#pragma once

#include <cstdint>

// ------------------------------------------------ menus, hot keys and the event loop
//
// One menu is shown at a time as the bar in the top strip.  The tree of 15
// menus and 86 items is constant data that lives for the whole run; only the
// names of a few toggle items change (they point at other constant texts).

struct menu;

// One entry of a menu bar.
struct menu_item {
    const char* name;    // shown in the bar, not owned; its first character is the item's key
    menu* submenu;       // opened when the item is chosen, or null
    void (*callback)();  // run when the item is chosen and has no submenu, or null (then nothing runs)
    const char* help;    // the help line shown in help mode
    const char* data;    // an argument for the callback (the screen colour setting of fcols), or null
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

// Points the names of the items that state a setting at the setting in
// force: "Arrows: on/off" (arrows), "Names: all/no/ini/num" (shownames 3, 0,
// 2, 1; another mode leaves the name), "Lines: thick/col" (linecolour),
// "Isolates (y)/(n)" (isolates_hidden).  Run by every search of the tree and
// every drawing of the bar, so no source of a setting leaves a stale name.
void follow_settings_names();

// The first item of the tree below m whose name equals name ignoring case,
// searched depth first (an item before its submenu); null when there is none.
// The names follow the settings first.
menu_item* menu_search(menu* m, const char* name);

// menu_search with the switch items under their first names ("Arrows: on",
// "Names: all", "Lines: thick", "Isolates (y)") whatever the settings: the hot
// keys are bound by these.  The names follow the settings again afterwards.
menu_item* menu_search_first_names(menu* m, const char* name);

// Stores in matchnames, from index i on, the names of the items below m that
// begin with prefix (ignoring case; "" matches all), in tree order, the
// names following the settings first.  Only the first max_matches are kept;
// the result counts every match (i plus them).
int complete_com(menu* m, const char* prefix, int i);

// The fcols items' command: a new colour for the screen colour named by
// cur_item's data (set_opt_col), then the redraw.
void select_colour();

// Names the item that runs toggle_deference (cur_item) after the sense of
// deference (1 or 2) it has put in force; the measures' name_deference_item.
void name_deference_in_menu(int sense);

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

// A press of button click on the bar while m is shown: the item under the
// pointer is highlighted while the button is held; the item released on opens
// its submenu or runs its command (in help mode a command only ends help
// mode).  Returns the menu to show next.  The canvas's menu_bar_press.
menu* press_on_bar(menu* m, int click, int* help);

// Marks the bar cell of item that starts at x (the name 10 pixels further
// right, the cell the name's width plus 20 across, 21 high) by combining it
// with colour 8 (15 monochrome); without memory for it the cell stays as it is.
void highlight(const menu_item* item, int x);

// Redraws the cell of highlight(item, x) plainly.
void unhighlight(const menu_item* item, int x);

// ---- hot keys and the loop (event_loop.cpp)

// One hot key: the item it chooses, or the command it calls when item is null.
struct Hotkey {
    int key;             // key code (1000 + scan code for extended keys); 0 ends the table
    menu_item* item;     // the item chosen, or null
    void (*callback)();  // called directly when item is null, or null
};

// One fixed key definition, from which hotkey is built when the loop starts.
struct keydef {
    int c;               // key code
    const char* name;    // the name of the item the key chooses, or null
    void (*callback)();  // the command when name is null, or null (not built: the key does nothing)
};

constexpr int hotkey_count = 64;            // entries of hotkey
constexpr int keydef_count = 27;            // entries of keydefs (the map's 24, Alt+E, Ctrl+U and Ctrl+Y)
extern Hotkey hotkey[hotkey_count];         // the hot keys in force
extern const keydef keydefs[keydef_count];  // the key definitions, in the order they are set up
extern int help_mode;                       // 1 while "?" help mode is on; shared with the mouse dispatcher

// Builds hotkey from keydefs, looking the named items up below root by their
// first names (menu_search_first_names); writes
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
// Every command it runs is one step of the undo history.
void dispatch_key(int k);

// Asked by a command run from a key: its message on the status line stays
// after it ends instead of the bar, until the next key or press brings the bar back.
void hold_status();
void reset_status_hold();  // no report stands, none is asked for

// One round of the loop: a waiting key, else a fresh mouse press (one step of
// the undo history, named by the item it ran or canvas_action), else a short
// wait for input (wait_for_input).  Returns true when something was handled.
bool event_step();

// start_event_loop, then event_step for ever.  Never returns.
[[noreturn]] void event_loop();

// The command line (Alt+X): a settings line "name = value", or (part of) an
// item name, which chooses the item; several matches are offered in a dialog.
void parse_command();

// The menu tree (15 menus, 86 items) as constant tables in bar order, the
// search of an item by name and the completion of the command line.
// reset_menu_state puts the whole menu state back (names, menus, hot keys, help mode, bar size).
// The switch items take their names from the settings at every search and
// bar drawing (follow_settings_names); select_colour serves the fcols items.
#include "shell/menus.h"

#include <cctype>

#include "draw/draw.h"
#include "draw/morph.h"
#include "edit/edit.h"
#include "files/files.h"
#include "interact/interact.h"
#include "layout/layout.h"
#include "measures/measures.h"
#include "shell/shell.h"
#include "ui/settings.h"

namespace {

// Item names that state a setting point at other constant texts; these are the first ones.
constexpr const char* arrows_on = "Arrows: on";
// keydefs spells this text out for key 14, and set_up_hotkeys looks it up among the first names,
// so the two must change together. arrows_on and isolates_y are tied to keys 1 and 9 in the same
// way.
constexpr const char* names_all = "Names: all";
constexpr const char* lines_thick = "Lines: thick";
constexpr const char* isolates_y = "Isolates (y)";
// Both senses begin with "i", so dispatch_key, which compares first letters, finds the item under
// the same key whichever name it has. The names of each other switch item share an initial too.
constexpr const char* defers_i = "i -> j => i Defers to j";
constexpr const char* defers_j = "i -> j => j Defers to i";  // the deference item's name in the other sense
// ... and the others they take.
constexpr const char* arrows_off = "Arrows: off";
// The label modes' names, shownames 0 to 3.
constexpr const char* names_by_mode[] = {"Names: no", "Names: num", "Names: ini", names_all};
constexpr const char* lines_col = "Lines: col";
constexpr const char* isolates_n = "Isolates (n)";

// A row holds name, submenu, callback, help text and data, with either a submenu or a callback
// set; choose tests the submenu first. Row order counts beyond the bar: dispatch_key takes the
// first row whose initial is the key, so M opens Modify, which stands before Morph.
menu_item top_items[] = {
    {"File", &file_menu, nullptr, "File commands and \"Quit\"", nullptr},
    {"Save printable", &printables_menu, nullptr, "Save files that can be sent to a printer.", nullptr},
    {"Display", &display_menu, nullptr, "Commands to alter the layout and display of the graph.", nullptr},
    {"Modify", &modify_menu, nullptr, "Modify the graph.", nullptr},
    {"Analyze", &analyze_menu, nullptr, "Commands to analyze the graph structure.", nullptr},
    {"Morph", &morph_menu, nullptr, "Commands to create a morph of two or more graphs.", nullptr},
};

// "File menu", "Dos" and "Quit" are also written out in keydefs, as are some names in the tables
// below. Renaming such an item without its keydef leaves the key with no item and prints a message
// to stderr when the hot keys are set up.
menu_item file_items[] = {
    {"Load", &load_menu, nullptr, "Loads a graph from a file and displays it.", nullptr},
    {"File menu", nullptr, do_dirload, "Loads a file from a menu selection.", nullptr},
    {"Save", &save_menu, nullptr, "Saves the file in various formats.", nullptr},
    {"Dos", nullptr, do_dos, "Escape to Dos temporarily.", nullptr},
    {"Quit", nullptr, do_quit, "Quits the program.", nullptr},
    {"About", nullptr, do_about, "Who is behind Vexlo 3.0", nullptr},
};

menu_item load_items[] = {
    {"Vexlo", nullptr, do_load_vx, "Loads a file expecting Vexlo format", nullptr},
    {"NodeList", nullptr, do_load_nod, "Loads a file expecting Node-List format (node and list of children)",
     nullptr},
    {"CGO", nullptr, do_load_drest, "Loads a file expecting SCGO format (for Drest and Ombral)", nullptr},
    {"Smart", nullptr, do_load_smart, "Loads a file, determining format from extenstion", nullptr},
};

menu_item save_items[] = {
    {"Vexlo", nullptr, do_save, "Saves the graph in Vexlo format", nullptr},
    {"CGO", nullptr, do_scgo, "Saves the graph in SCGO format (for Drest and Ombral", nullptr},
    {"Nod", nullptr, do_save_nod, "Saves the graph in Node-list format", nullptr},
    {"GIF", nullptr, do_gif, "Saves the graph drawing in GIF format", nullptr},
    {"HPGL", nullptr, do_hpgl, "Saves the graph in HP-GL format.", nullptr},
    {"HpglOpts", nullptr, set_hpg_opts, "Change the printer settings for HPGL.", nullptr},
    {"Postscript", nullptr, do_ps, "Saves the graph as a postscript file.", nullptr},
    {"Options", nullptr, set_ps_opts, "Change the printer settings for postscript.", nullptr},
};

// These rows repeat names and callbacks of save_items. A search from the top reaches save_items
// first, through File, so "Postscript" yields that row; both rows run do_ps, so the outcome is the
// same.
menu_item printables_items[] = {
    {"Postscript", nullptr, do_ps, "Saves the graph as a postscript file.", nullptr},
    {"Options", nullptr, set_ps_opts, "Change the printer settings for postscript.", nullptr},
    {"GIF", nullptr, do_gif, "Saves the graph drawing in GIF format", nullptr},
    {"HPGL", nullptr, do_hpgl, "Saves the graph in HP-GL format.", nullptr},
    {"HpglOpts", nullptr, set_hpg_opts, "Change the printer settings for HPGL.", nullptr},
};

menu_item display_items[] = {
    {"Orient", &orient_menu, nullptr, "Re-orient the graph.", nullptr},
    {"Layout", &layout_menu, nullptr, "Change the graph layout.", nullptr},
    {"Style", &style_menu, nullptr, "Change the style of graph display.", nullptr},
    {"Zoom", nullptr, do_zoom, "Zoom the graph in or out.", nullptr},
    {"Fields", nullptr, show_fields, "Show fields and choose the one that is displayed.", nullptr},
    {"Types", nullptr, show_types, "Show the node types that colours represent.", nullptr},
    {"Adj matrix", nullptr, do_matrix, "Show the adjacency matrix", nullptr},
    {"Curves", nullptr, do_curves, "Alter the curves on edges", nullptr},
};

menu_item orient_items[] = {
    {"Left - Right", nullptr, do_lr, "Flip the graph horizontally", nullptr},
    {"Up - Down", nullptr, do_ud, "Flip the graph vertically", nullptr},
    {"Rotate", nullptr, do_rotate, "Rotate the graph with a specified angle in degrees", nullptr},
};

menu_item layout_items[] = {
    {"User", nullptr, do_user, "Use user-supplied coordinates", nullptr},
    {"Circle", nullptr, do_circle, "Arrange nodes on a circle", nullptr},
    {"MDS", nullptr, do_mds, "Arrange nodes with multidimensional scaling", nullptr},
    {"Random", nullptr, do_rand, "Arrange nodes randomly", nullptr},
    {"Anneal", nullptr, do_anneal, "Use a simulated annealing algorithm", nullptr},
    {"Settings", nullptr, do_aset, "Set the twiddle factors for annealing", nullptr},
    {"Jiggle", nullptr, do_jiggle, "Jiggle the nodes a bit", nullptr},
};

// Rows 0, 1 and 4 are renamed by position in first_names and follow_settings_names. A row inserted
// above them needs those indices changed as well, or another item takes the switch's name.
menu_item style_items[] = {
    {arrows_on, nullptr, toggle_arrows, "Toggle whether arrows are shown.", nullptr},
    {names_all, nullptr, toggle_names, "Toggle how node names are shown.", nullptr},
    {"Type shapes", nullptr, type_shape, "Choose a shape for a node type.", nullptr},
    {"B&W/Col", nullptr, toggle_colour, "Toggle colour", nullptr},
    {lines_thick, nullptr, toggle_lines,
     "Toggle whether different lines are different thicknesses or colours.", nullptr},
    {"Colours", &colours_menu, nullptr, "Set up colours", nullptr},
    {"Save", nullptr, save_config, "Save changes in config file", nullptr},
};

menu_item colours_items[] = {
    {"Vexlo", &fcols_menu, nullptr, "Alter Vexlo's colours", nullptr},
    {"Node types", nullptr, type_colours, "Alter colours for node types", nullptr},
    {"Line strengths", nullptr, set_line_col, "Alter colours for line types", nullptr},
    {"Fine", nullptr, fine_control, "Fine control on any colour", nullptr},
};

// The names begin with a digit, so keys 1 to 5 choose them. The last field is what select_colour
// hands to set_opt_col and need not match the label: "3. highlight" carries "top highlight".
menu_item fcols_items[] = {
    {"1. top bk", nullptr, select_colour, "Select the colour for the top background", "top bk"},
    {"2. top fore", nullptr, select_colour, "Select the colour for the top foreground (text)", "top fore"},
    {"3. highlight", nullptr, select_colour, "Select the colour for the key letters of the menu names",
     "top highlight"},
    {"4. main bk", nullptr, select_colour, "Select the colour for the main background", "main bk"},
    {"5. main fore", nullptr, select_colour, "Select the colour for the main foreground (lines and labels)",
     "main fore"},
};

menu_item modify_items[] = {
    {"Add node", nullptr, add_node, "Add a new node.", nullptr},
    {"Delete node", nullptr, delete_node, "Delete a node.", nullptr},
    {"New line", nullptr, add_line, "Add a new line.", nullptr},
    {"Remove line", nullptr, delete_line, "Delete a line.", nullptr},
    {"Strength", nullptr, change_line, "Change the strength of a line.", nullptr},
    {"Transpose", nullptr, transpose_graph, "Transpose matrix (reverse arrows).", nullptr},
    {"Symmetrize", nullptr, make_symmetric, "Make all relations symmetric.", nullptr},
    {"Hide", &temp_menu, nullptr, "Temporarily hide or reveal nodes.", nullptr},
};

// Row 0 must stay the isolates switch, since it too is renamed by its index.
menu_item temp_items[] = {
    {isolates_y, nullptr, toggle_isolates, "Toggle whether isolates are hidden.", nullptr},
    {"Hide type", nullptr, hide_type, "Hide all nodes of a given type.", nullptr},
    {"Reinstate type", nullptr, reinstate_type, "Add back all nodes of a given type.", nullptr},
    {"Show all", nullptr, show_all, "Add back all the nodes.", nullptr},
    {"Kill all", nullptr, hide_all, "Hide all the nodes.", nullptr},
};

// Row 1 must stay the deference item: reset_menu_state restores its name by index.
menu_item analyze_items[] = {
    {"Common def", nullptr, calc_c, "Show measure of common deference.", nullptr},
    {defers_i, nullptr, toggle_deference, "Change the sense of the arrows for deference.", nullptr},
    {"Sparse", nullptr, calc_s, "Show graph sparseness.", nullptr},
    {"Hier", nullptr, calc_h, "Show graph hierarchy measure.", nullptr},
    {"Reach", nullptr, calc_r, "Show reachability measure for graph.", nullptr},
    {"E-I Index", nullptr, calc_ei, "Calculate the External-Internal edge index", nullptr},
};

menu_item morph_items[] = {
    {"First", nullptr, morph_first, "Set the first graph in morph", nullptr},
    {"Second", nullptr, morph_second, "Set the second graph in morph", nullptr},
    {"Change", nullptr, do_morph, "Change between first and second graphs", nullptr},
    {"Settings", nullptr, do_morphOpts, "Set options controlling the morph", nullptr},
};

// n is deduced from the array, so a menu's size follows its table when rows are added or removed;
// a plain pointer would not compile.
template <std::size_t n>
constexpr int count(const menu_item (&)[n]) {
    return static_cast<int>(n);
}

// Whether a and b are the same text ignoring case.
bool same_ignoring_case(const char* a, const char* b) {
    // The casts are needed because std::toupper is undefined for a negative char other than EOF.
    for (; *a && *b; ++a, ++b)
        if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b)))
            return false;
    // The loop stops as soon as either text ends, so this holds only when both did: "Dos" against
    // "Do" leaves 's' against the terminator and gives false.
    return *a == *b;
}

// Whether text begins with prefix ignoring case.
bool begins_ignoring_case(const char* text, const char* prefix) {
    // *text is tested first, so a text shorter than the prefix fails at its terminator and is not
    // read past it. An empty prefix skips the loop and matches any text.
    for (; *prefix; ++text, ++prefix)
        if (!*text || std::toupper(static_cast<unsigned char>(*text)) !=
                          std::toupper(static_cast<unsigned char>(*prefix)))
            return false;
    return true;
}

// Goes depth first in table order: an item, then everything below it, then the next item, so the
// first of several equal names wins. A null submenu ends the descent; a submenu link back to an
// ancestor would make it endless.
menu_item* search_below(menu* m, const char* name) {
    if (!m || !name) return nullptr;
    for (int i = 0; i < m->size; ++i) {
        menu_item* it = &m->items[i];
        if (same_ignoring_case(it->name, name)) return it;
        if (menu_item* hit = search_below(it->submenu, name)) return hit;
    }
    return nullptr;
}

// Walks in the order of search_below, with i as both the next slot and the count so far. For "sa"
// from the top menu and i = 0, File's "Save" takes slot 0, "Save printable" slot 1 and Style's
// "Save" slot 2, and 3 is returned.
int complete_below(menu* m, const char* prefix, int i) {
    if (!m || !prefix) return i;
    for (int k = 0; k < m->size; ++k) {
        const menu_item& it = m->items[k];
        if (begins_ignoring_case(it.name, prefix)) {
            // Matches beyond the table are counted but not stored, so the result can exceed
            // max_matches: an empty prefix at top_menu counts all 86 items. A caller must limit
            // its reads, as parse_command does.
            if (i < max_matches) matchnames[i] = it.name;
            ++i;
        }
        // The result replaces i, because it already includes the count passed in.
        if (it.submenu) i = complete_below(it.submenu, prefix, i);
    }
    return i;
}

// The switch items under their first names.
void first_names() {
    style_items[0].name = arrows_on;
    style_items[1].name = names_all;
    style_items[4].name = lines_thick;
    temp_items[0].name = isolates_y;
}

}  // namespace

// Each menu gives its size, its parent and its table. The parent must be the menu whose row opens
// this one, since dispatch_key returns there on Enter or Escape; null marks the top, with nowhere
// higher to go.
menu top_menu = {count(top_items), nullptr, top_items};
menu file_menu = {count(file_items), &top_menu, file_items};
menu load_menu = {count(load_items), &file_menu, load_items};
menu save_menu = {count(save_items), &file_menu, save_items};
menu printables_menu = {count(printables_items), &top_menu, printables_items};
menu display_menu = {count(display_items), &top_menu, display_items};
menu orient_menu = {count(orient_items), &display_menu, orient_items};
menu layout_menu = {count(layout_items), &display_menu, layout_items};
menu style_menu = {count(style_items), &display_menu, style_items};
menu colours_menu = {count(colours_items), &style_menu, colours_items};
menu fcols_menu = {count(fcols_items), &colours_menu, fcols_items};
menu modify_menu = {count(modify_items), &top_menu, modify_items};
menu temp_menu = {count(temp_items), &modify_menu, temp_items};
menu analyze_menu = {count(analyze_items), &top_menu, analyze_items};
menu morph_menu = {count(morph_items), &top_menu, morph_items};

menu* root_menu = &top_menu;
// dispatch_key reads through this pointer without a test, so it must not be null.
menu* cur_menu = &top_menu;
// Set just before an item's callback runs, so that a callback shared by several items can tell
// which was chosen. Opening a submenu, or a hot key with its own callback, leaves the earlier item
// here.
menu_item* cur_item = nullptr;
// Holds pointers to the item names, not copies. They outlast a renaming because the items are
// merely pointed at other constant texts. Slots past the latest count may keep older matches.
const char* matchnames[max_matches] = {};

// Only pointers are assigned, so repeated calls do no harm. The deference item is left out;
// name_deference_in_menu renames that one.
void follow_settings_names() {
    style_items[0].name = arrows ? arrows_on : arrows_off;
    // The range test guards the four-entry table; shownames 1, for example, gives "Names: num".
    if (shownames >= 0 && shownames <= 3) style_items[1].name = names_by_mode[shownames];  // else as it was
    style_items[4].name = linecolour ? lines_col : lines_thick;
    temp_items[0].name = isolates_hidden ? isolates_n : isolates_y;
}

// The names are refreshed first, so the search sees what the bar would show: while arrows is off,
// "Arrows: on" is not found. The result points into the static tables, or is null when nothing
// matches.
menu_item* menu_search(menu* m, const char* name) {
    follow_settings_names();
    return search_below(m, name);
}

menu_item* menu_search_first_names(menu* m, const char* name) {
    first_names();
    menu_item* hit = search_below(m, name);
    // The settings' names return before the caller goes on. hit stays good because it points to
    // the item, not to its name.
    follow_settings_names();
    return hit;
}

// The return value is i plus the matches found, so it is a plain count only when i starts at 0.
int complete_com(menu* m, const char* prefix, int i) {
    follow_settings_names();
    return complete_below(m, prefix, i);
}

void select_colour() {
    // The item's data decides which colour is set, so cur_item must be set before this runs;
    // without an item or data nothing is changed or redrawn.
    if (!cur_item || !cur_item->data) return;
    set_opt_col(cur_item->data);
    display_graph(current_graph);
}

void name_deference_in_menu(int sense) {
    // Renames whatever item is current, so the deference item must be the one last chosen. Any
    // sense other than 1 gives the first name.
    if (cur_item) cur_item->name = sense == 1 ? defers_j : defers_i;
}

void reset_menu_state() {
    // The first names go in whatever the settings say; the next search or bar drawing applies the
    // settings again.
    first_names();
    analyze_items[1].name = defers_i;
    root_menu = &top_menu;
    cur_menu = &top_menu;
    cur_item = nullptr;
    for (const char*& name : matchnames) name = nullptr;
    // dispatch_key stops at the first zero key, so no hot key works after this until
    // set_up_hotkeys fills the table.
    for (Hotkey& h : hotkey) h = {0, nullptr, nullptr};
    help_mode = 0;
    reset_status_hold();
    // Half size both ways, as at program start. A menu_font_fit still alive here would put its own
    // saved sizes back when it ends.
    menu_font::mxsize = menu_font::mysize = 1;
    menu_font::dxsize = menu_font::dysize = 2;
}

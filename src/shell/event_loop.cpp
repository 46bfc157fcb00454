// The event loop: keys first, then mouse presses, else a short wait; the key
// dispatch with help mode and the arrow keys; the hot-key table built from
// keydefs; and the typed command line.  Owns hotkey and help_mode.
#include "shell/menus.h"

#include <cctype>
#include <cstdio>
#include <string>

#include "draw/draw.h"
#include "files/files.h"
#include "interact/interact.h"
#include "layout/layout.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "shell/undo.h"
#include "ui/dialog.h"
#include "ui/mouse.h"
#include "ui/screen.h"
#include "ui/settings.h"
#include "ui/status.h"

namespace {

// Runs an item as choosing it does: its submenu opens, else its command runs
// (named after the item, should it make a step of the undo history).
void choose(menu_item* item) {
    if (item->submenu) {
        cur_menu = item->submenu;
        return;
    }
    cur_item = item;
    note_step_item(item);
    if (item->callback) item->callback();
}

// Chooses item as one step of the undo history when it runs a command.
void choose_as_step(menu_item* item) {
    if (item->submenu)
        choose(item);
    else
        as_step("", [item] { choose(item); });
}

// What the undo history calls the step of a hot key that runs a command of its own.
struct key_step {
    int key;
    const char* name;
};
constexpr key_step key_steps[] = {
    {5, "Energy"},  {8, "Home"},       {1046, "Centre"}, {1033, "Fill"},   {1035, "Home"},
    {1031, "Save"}, {1045, "Command"}, {1018, "Export"}, {'<', "Shrink"}, {'>', "Enlarge"},
};

const char* key_step_name(int key) {
    for (const key_step& k : key_steps)
        if (k.key == key) return k.name;
    return "Key";
}

// Runs a hot key's own command: undo and redo walk the history, any other
// command is one step of it.
void run_hot_key(const Hotkey& h) {
    if (h.callback == do_undo || h.callback == do_redo)
        h.callback();
    else
        as_step(key_step_name(h.key), h.callback);
}

bool status_standing = false;  // the strip shows a command's report instead of the bar
bool status_held = false;      // the command running now asked for its report to stand

// The bar again where a report stood.
void bar_back() {
    if (!status_standing) return;
    status_standing = false;
    writemenu(cur_menu);
}

// The bar after a key's command, unless the command's report is to stand.
void bar_after_key() {
    if (status_held) {
        status_held = false;
        status_standing = true;
        return;
    }
    writemenu(cur_menu);
}

// The "?" mark at the left end of the strip while help mode is on.
void show_help_mark(bool on) {
    unset_graph_viewport();
    const pointer_hidden hidden;
    setmyfont();
    settextjustify(left_text, bottom_text);
    if (on) {
        setcolor(top_fore);
        outtextxy(0, 16, "?");
    } else {
        setfillstyle(solid_fill, top_bk);
        bar(0, 16, textwidth("?"), 16 - textheight("?"));
    }
}

bool loop_idle = false;  // the loop is in its wait for input, between two commands

// The window's close button asks Quit's questions; No keeps everything as it
// was.  Pressed while the loop waits, it is answered as Ctrl+Q is, the bar
// drawn again afterwards (the question's redraw leaves the strip's bottom row
// in the drawing area's colour); inside a command's own wait the command's
// strip (a prompt, say) stays as it is.
void close_pressed() {
    const bool idle = loop_idle;
    loop_idle = false;
    do_quit();
    if (idle) writemenu(cur_menu);
}

}  // namespace

// clang-format off
const keydef keydefs[keydef_count] = {
    {1, "Arrows: on", nullptr},
    {4, "Dos", nullptr},
    {5, nullptr, do_energy},
    {6, "File menu", nullptr},
    {8, nullptr, do_home},
    {9, "Isolates (y)", nullptr},
    {12, "Smart", nullptr},
    {14, "Names: all", nullptr},
    {17, "Quit", nullptr},
    {26, "Zoom", nullptr},
    {1030, "Anneal", nullptr},
    {1046, nullptr, do_centre},
    {1032, "Dos", nullptr},
    {1033, nullptr, do_fill},
    {1035, nullptr, do_home},
    {1036, "Jiggle", nullptr},
    {1038, "Smart", nullptr},
    {1050, "Adj matrix", nullptr},
    {1025, "Postscript", nullptr},
    {1016, "Quit", nullptr},
    {1031, nullptr, do_save},
    {1045, nullptr, parse_command},
    {1018, nullptr, do_export},
    {'<', nullptr, shrink_graph},
    {'>', nullptr, enlarge_graph},
    {21, nullptr, do_undo},
    {25, nullptr, do_redo},
};
// clang-format on

Hotkey hotkey[hotkey_count] = {};
int help_mode = 0;
menu* (*process_mouse_hook)(menu* m, int button, int x, int y, int* help) = process_mouse;

void set_up_hotkeys(menu* root) {
    for (Hotkey& h : hotkey) h = {0, nullptr, nullptr};
    for (int i = 0; i < keydef_count; ++i) {
        const keydef& d = keydefs[i];
        hotkey[i].key = d.c;
        if (d.name) {
            // Bound by the names the items start with: a setting read before the loop starts
            // (arrows = n in config.vx3) has already renamed its item.
            hotkey[i].item = menu_search_first_names(root, d.name);
            if (!hotkey[i].item) std::fprintf(stderr, "Menu item %s not found\n", d.name);
        } else {
            hotkey[i].callback = d.callback;  // a command not built yet leaves the key doing nothing
        }
    }
}

void hold_status() {
    status_held = true;
}

void reset_status_hold() {
    status_standing = status_held = false;
}

void dispatch_key(int k) {
    bar_back();
    if ((k == 10 || k == 13 || k == 27) && cur_menu->parent) {
        cur_menu = cur_menu->parent;
        writemenu(cur_menu);
        return;
    }
    if (k == '?') {
        help_mode = !help_mode;
        show_help_mark(help_mode != 0);
        return;
    }
    int c = std::toupper(static_cast<unsigned char>(k));
    for (int i = 0; i < cur_menu->size; ++i) {
        menu_item* item = &cur_menu->items[i];
        if (std::toupper(static_cast<unsigned char>(item->name[0])) != c) continue;
        if (help_mode) {
            barmsg(item->help);
            help_mode = 0;
            wait_for_key();
        } else {
            choose_as_step(item);
        }
        bar_after_key();
        return;
    }
    if (c == 0) c = 1000 + getch();
    int dx = 0, dy = 0;
    switch (c) {
        case 1075:
            dx = -50;
            break;
        case 1077:
            dx = 50;
            break;
        case 1072:
            dy = -50;
            break;
        case 1080:
            dy = 50;
            break;
        default:
            break;
    }
    if (dx != 0 || dy != 0) as_step("Scroll", [dx, dy] { scroll_graph(dx, dy); });
    for (const Hotkey& h : hotkey) {
        if (h.key == 0) break;
        if (h.key != c) continue;
        if (h.callback)
            run_hot_key(h);
        else if (h.item)
            choose_as_step(h.item);
        break;
    }
    bar_after_key();
}

void start_event_loop() {
    root_menu = cur_menu = &top_menu;
    help_mode = 0;
    reset_status_hold();
    fresh_history();  // the network loaded at start-up is the saved point
    set_up_hotkeys(&top_menu);
    close_request_handler = close_pressed;
    writemenu(cur_menu);
}

bool event_step() {
    if (kbhit()) {
        dispatch_key(getch());
        return true;
    }
    if (mouse) {
        for (int button = 0; button < 2; ++button) {
            const mstat_t* press = mouse->getbutton(button);
            if (!press || press->numpress == 0) continue;
            bar_back();
            as_step("Mouse", [&] {
                canvas_action = nullptr;
                cur_menu = process_mouse_hook(cur_menu, button, press->x, press->y, &help_mode);
                if (canvas_action) name_step(canvas_action);
            });
            status_held = false;
            writemenu(cur_menu);
            return true;
        }
    }
    loop_idle = true;
    wait_for_input();
    loop_idle = false;
    return false;
}

void event_loop() {
    start_event_loop();
    for (;;) event_step();
}

void parse_command() {
    const std::optional<std::string> answer = bargets("Command> ");
    if (!answer) return;
    if (answer->find('=') != std::string::npos) {
        name_step(*answer);  // the undo history calls a changed setting by its line
        if (parse_option(*answer) == 0) {
            barmsg("Sorry, I didn't recognise the variable or value");
            wait_for_key();
        }
        return;  // no redraw: a changed setting shows at the next one
    }
    const int n = complete_com(root_menu, answer->c_str(), 0);
    if (n == 0) {
        barmsg("Sorry, there are no matches for \"" + *answer + "\". (Press a key)");
        wait_for_key();
        return;
    }
    if (n > 1) {
        barmsg("There were " + std::to_string(n) + " matches");
        const int shown = n < max_matches ? n : max_matches;  // beyond 80 matches the first 80 are offered
        const int pick = dialog_box("Pick one, or hit Esc to cancel", matchnames, shown, nullptr, 0);
        if (pick < 0) return;
        matchnames[0] = matchnames[pick];
    }
    if (menu_item* item = menu_search(root_menu, matchnames[0])) choose(item);
}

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
#include "ui/dialog.h"
#include "ui/mouse.h"
#include "ui/screen.h"
#include "ui/settings.h"
#include "ui/status.h"

namespace {

// Runs an item as choosing it does: its submenu opens, else its command runs.
void choose(menu_item* item) {
    if (item->submenu) {
        cur_menu = item->submenu;
        return;
    }
    cur_item = item;
    if (item->callback) item->callback();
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

void dispatch_key(int k) {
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
            choose(item);
        }
        writemenu(cur_menu);
        return;
    }
    if (c == 0) c = 1000 + getch();
    switch (c) {
        case 1075:
            scroll_graph(-50, 0);
            break;
        case 1077:
            scroll_graph(50, 0);
            break;
        case 1072:
            scroll_graph(0, -50);
            break;
        case 1080:
            scroll_graph(0, 50);
            break;
        default:
            break;
    }
    for (const Hotkey& h : hotkey) {
        if (h.key == 0) break;
        if (h.key != c) continue;
        if (h.callback)
            h.callback();
        else if (h.item)
            choose(h.item);
        break;
    }
    writemenu(cur_menu);
}

void start_event_loop() {
    root_menu = cur_menu = &top_menu;
    help_mode = 0;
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
            cur_menu = process_mouse_hook(cur_menu, button, press->x, press->y, &help_mode);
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

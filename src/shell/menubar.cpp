// The menu bar in the top strip: its text style, the item names with their
// key letters, and a press on the bar followed to its release, with the item
// under the pointer highlighted.  Owns the bar's character size (menu_font);
// sets cur_item when a press chooses a command.
#include "shell/menus.h"

#include <new>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "shell/undo.h"
#include "ui/mouse.h"
#include "ui/screen.h"
#include "ui/settings.h"
#include "ui/status.h"

namespace menu_font {
std::int16_t mxsize = 1, dxsize = 2;
std::int16_t mysize = 1, dysize = 2;
}  // namespace menu_font

namespace {

// The width of an item's bar cell in the current text style: its name plus 10 on each side.
int cell_width(const char* name) {
    return textwidth(name) + 20;
}

}  // namespace

menu_font_fit::menu_font_fit(const menu* m)
    : saved{menu_font::mxsize, menu_font::dxsize, menu_font::mysize, menu_font::dysize} {
    if (!m) return;
    // Measured in the bar's own style, not in whatever style drew last, so that
    // the bar and the mouse over it always agree on where the cells are.
    setmyfont();
    int total = 0;
    for (int i = 0; i < m->size; ++i) total += cell_width(m->items[i].name);
    if (total <= screen_width) return;
    menu_font::mxsize = menu_font::mysize = 2;
    menu_font::dxsize = menu_font::dysize = 5;
    // Narrower names (down to a quarter) where 2/5 still leaves the last items off
    // the screen: every item of a menu stays in sight.
    constexpr std::int16_t narrower[][2] = {{3, 8}, {1, 3}, {3, 10}, {1, 4}};
    for (const auto& ratio : narrower) {
        setmyfont();
        int x = 20;
        for (int i = 0; i < m->size; ++i) x += cell_width(m->items[i].name);
        if (x - 20 <= screen_width) break;
        menu_font::mxsize = ratio[0];
        menu_font::dxsize = ratio[1];
    }
}

menu_font_fit::~menu_font_fit() {
    menu_font::mxsize = saved[0];
    menu_font::dxsize = saved[1];
    menu_font::mysize = saved[2];
    menu_font::dysize = saved[3];
}

void setmyfont() {
    if (font == 0) {
        settextstyle(default_font, horiz_dir, size);
        return;
    }
    if (menu_font::dxsize != 0)
        setusercharsize(menu_font::mxsize, menu_font::dxsize, menu_font::mysize, menu_font::dysize);
    else
        setusercharsize(size, 1, size, 1);
    settextstyle(font, horiz_dir, user_char_size);
}

void menuxy(int x, int y, const char* text) {
    setmyfont();
    if (!text || !*text) return;
    if (colourp == 1) {
        const std::string first(text, 1);
        setcolor(top_highlight);
        outtextxy(x, y, first);
        setcolor(top_fore);
        outtextxy(x + textwidth(first), y, text + 1);
    } else {
        setcolor(top_fore);
        outtextxy(x, y, text);
    }
}

void writemenu(menu* m) {
    unset_graph_viewport();
    const pointer_hidden hidden;
    cleartop();
    settextjustify(left_text, bottom_text);

    // No heap check: glibc offers no whole-heap consistency check that can run
    // here (mcheck must be armed before the first allocation and mprobe checks
    // one block; malloc_info and mallinfo2 only report statistics), so the
    // "Heap is corrupt - save up and quit." notice is never shown.

    if (!m) return;
    follow_settings_names();
    const menu_font_fit fit(m);
    std::string shown = "menu: ";
    int x = 20;
    for (int i = 0; i < m->size; ++i) {
        const char* name = m->items[i].name;
        menuxy(x, 16, name);
        x += cell_width(name);
        if (i > 0) shown += " | ";
        shown += name;
    }
    transcript(shown);
}

void highlight(const menu_item* item, int x) {
    if (!item) return;
    const pointer_hidden hidden;
    setmyfont();
    const int right = x + cell_width(item->name);
    std::vector<unsigned char> picture;
    try {
        picture.resize(imagesize(x, 0, right, 20));
    } catch (const std::bad_alloc&) {
        return;  // no memory for the saved cell: it stays as it is
    }
    getimage(x, 0, right, 20, picture.data());
    setfillstyle(solid_fill, colourp == 1 ? 8 : 15);
    bar(x, 0, right, 20);
    putimage(x, 0, picture.data(), xor_put);
}

void unhighlight(const menu_item* item, int x) {
    if (!item) return;
    const pointer_hidden hidden;
    setmyfont();
    setfillstyle(solid_fill, top_bk);
    bar(x, 0, x + cell_width(item->name), 20);
    settextjustify(left_text, bottom_text);
    menuxy(x + 10, 16, item->name);
}

namespace {

// The item of m whose bar cell holds screen x (cells from x = 10, each its
// name's width plus 20, both ends included, the first match wins), with the
// cell's start in *start; -1 for none.  Measured in the bar's style.
int item_at(const menu* m, int x, int* start) {
    int pos = 10;
    for (int i = 0; i < m->size; ++i) {
        const int w = cell_width(m->items[i].name);
        if (pos <= x && x <= pos + w) {
            *start = pos;
            return i;
        }
        pos += w;
    }
    return -1;
}

// Follows a press on the menu bar: the item under the pointer is highlighted
// until the button is released.  Returns the item under the release, or -1.
int track_bar(const menu* m, int click) {
    menu_font_fit fit(m);  // the names squeezed as the bar shows them, for this press only
    setmyfont();
    int lit = -1, lit_start = 0;
    for (;;) {
        const mstat_t* r = mouse->releasebutton(click);
        if (!r) return -1;
        if (r->numpress != 0) {
            // The item under the release decides: a quick click may be released
            // before the pointer was ever polled, and must still choose its item.
            int start = 0;
            return item_at(m, r->x, &start);
        }
        const mstat_t* p = mouse->getposition();
        if (!p) return -1;
        int start = 0;
        const int under = item_at(m, p->x, &start);
        if (under == lit) {
            wait_for_input();
            continue;
        }
        if (lit >= 0) unhighlight(&m->items[lit], lit_start);
        if (under >= 0) highlight(&m->items[under], start);
        setmyfont();
        lit = under;
        lit_start = start;
        show_frame();
    }
}

}  // namespace

// The item released on runs with the bar's own character size back, so the command draws as usual.
menu* press_on_bar(menu* m, int click, int* help) {
    const int chosen = track_bar(m, click);
    if (chosen < 0) return m;  // released beside every item: nothing runs
    menu_item* item = &m->items[chosen];
    if (item->submenu) return item->submenu;
    if (*help) {
        *help = 0;  // the mouse shows no help text: help mode just ends
        return m;
    }
    cur_item = item;
    note_step_item(item);
    if (item->callback) item->callback();
    return m;
}

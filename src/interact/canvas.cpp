// What a mouse press does (process_mouse: menu bar, overview, scroll bars,
// dragging or inspecting a node, sweeping a block) and the hit tests over_node,
// clicked_node and overlap.  Sets cur_item, the graph's changed flag, help mode.
#include "interact/interact.h"

#include <cstdint>
#include <utility>

#include "draw/draw.h"
#include "model/model.h"
#include "platform/platform.h"
#include "shell/shell.h"

namespace {

constexpr int small_left = 540;  // the overview picture's screen rectangle
constexpr int small_right = 639;
constexpr int small_bottom = 74;
constexpr int bar_height = 20;  // the menu bar: y below this

// The item of m whose bar cell holds screen x (cells from x = 10, each its
// name's width plus 20, both ends included, the first match wins), with the
// cell's start in *start; -1 for none.  Measured in the bar's style.
int item_at(const menu* m, int x, int* start) {
    int pos = 10;
    for (int i = 0; i < m->size; ++i) {
        const int w = textwidth(m->items[i].name) + 20;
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

// A press on the menu bar: the item released on opens its submenu or runs its
// command (with the bar's own character size back, so the command draws as usual).
menu* menu_bar_press(menu* m, int click, int* help) {
    const int chosen = track_bar(m, click);
    if (chosen < 0) return m;  // released beside every item: nothing runs
    menu_item* item = &m->items[chosen];
    if (item->submenu) return item->submenu;
    if (*help) {
        *help = 0;  // the mouse shows no help text: help mode just ends
        return m;
    }
    cur_item = item;
    if (item->callback) item->callback();
    return m;
}

// A left press on empty canvas: sweep a rectangle and carry the nodes it touches.
void block_move(int x, int y) {
    rubberband_from(x, y, 0, 15);  // anchored at the press, which is the rectangle's first corner
    const mstat_t* p = mouse->getposition();
    if (!p) return;
    const long x1 = m_to_g_x(x), y1 = m_to_g_y(y);
    const long x2 = m_to_g_x(p->x), y2 = m_to_g_y(p->y);
    // Cells go to the front, so the block lists its nodes in reverse chain order.
    nodelist* block = nullptr;
    for (node* n = current_graph->nodes; n; n = n->next) {
        if (!n->isin) continue;
        const long w = n->width(), h = n->height();
        if (overlap(n->x - w, n->x + w, x1, x2) && overlap(n->y - h, n->y + h, y1, y2))
            block = cons(n, block);
    }
    if (!block) return;
    barmsg("Moving block of nodes - click at final location.");
    move_node_list(block, -1);
    current_graph->changed = 1;
    destroy_nl(block);
}

}  // namespace

menu* process_mouse(menu* m, int click, int x, int y, int* help) {
    if (!mouse) return m;
    if (zoomed && small_left <= x && x <= small_right && 0 <= y && y <= small_bottom) {
        small_graph_handler(click);
        return m;
    }
    if (y < bar_height) return menu_bar_press(m, click, help);
    if (zoomed && overbar(x, y, horiz)) {
        horiz->process(x, y, click);
        return m;
    }
    if (zoomed && overbar(x, y, vert)) {
        vert->process(x, y, click);
        return m;
    }
    if (node* n = over_node(x, y)) {
        if (click == 1) {
            node_info(n, 1);
        } else {
            barmsg("Moving node \"" + n->name + "\". Release mouse button at final location");
            move_node(n, 0);
            current_graph->changed = 1;
        }
        return m;
    }
    if (click == 1)
        wait_for_release(1);  // a right press on empty canvas is swallowed
    else
        block_move(x, y);
    return m;
}

node* over_node(int x, int y) {
    const long gx = m_to_g_x(x), gy = m_to_g_y(y);
    for (node* n = current_graph->nodes; n; n = n->next) {
        if (!n->isin) continue;
        const long w = n->width(), h = n->height();
        if (n->x - w <= gx && gx <= n->x + w && n->y - h <= gy && gy <= n->y + h) return n;
    }
    return nullptr;
}

node* clicked_node(int clear_clicks) {
    if (!mouse) return nullptr;
    int button = 0;
    mstat_t* s = mouse->getbutton(0);
    if (s && s->numpress == 0) {
        button = 1;
        s = mouse->getbutton(1);
    }
    if (!s || s->numpress == 0) return nullptr;
    int x = s->x, y = s->y;
    if (clear_clicks && !wait_for_release(button, &x, &y)) return nullptr;
    return over_node(x, y);
}

int overlap(long a1, long a2, long b1, long b2) {
    if (a1 > a2) std::swap(a1, a2);
    if (b1 > b2) std::swap(b1, b2);
    auto in = [](long v, long lo, long hi) { return lo <= v && v <= hi; };
    return in(a1, b1, b2) || in(a2, b1, b2) || in(b1, a1, a2) || in(b2, a1, a2) ? 1 : 0;
}

void small_graph_handler(int click) {
    wait_for_release(click);
}

bool wait_for_release(int button, int* x, int* y) {
    if (!mouse) return false;
    for (;;) {
        mstat_t* r = mouse->releasebutton(button);
        if (!r) return false;
        if (r->numpress != 0) {
            if (x) *x = r->x;
            if (y) *y = r->y;
            return true;
        }
        wait_for_input();
    }
}

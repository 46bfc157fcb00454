// What a mouse press does (process_mouse): the overview, the menu bar with its
// highlighted item, the scroll bars, dragging and inspecting a node, sweeping
// a block.  Also the hit tests over_node, clicked_node and overlap.  Sets
// cur_item and the graph's changed flag; may clear the loop's help flag.
#include "interact/interact.h"

#include <cstdint>
#include <utility>

#include "draw/draw.h"
#include "model/model.h"
#include "platform/platform.h"
#include "shell/shell.h"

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

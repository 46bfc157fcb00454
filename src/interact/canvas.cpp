// What a mouse press does (process_mouse: overview, menu bar through its hook,
// scroll bars, dragging or inspecting a node, sweeping a block) and the hit
// tests over_node, clicked_node and overlap.  Sets the graph's changed flag
// and canvas_action.
#include "interact/interact.h"

#include <cstdint>
#include <utility>

#include "draw/draw.h"
#include "model/model.h"
#include "ui/mouse.h"
#include "ui/screen.h"
#include "ui/status.h"

namespace {

constexpr int small_left = 540;  // the overview picture's screen rectangle
constexpr int small_right = 639;
constexpr int small_bottom = 74;
constexpr int bar_height = 20;  // the menu bar: y below this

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

menu* (*menu_bar_press)(menu* m, int click, int* help) = nullptr;
const char* canvas_action = nullptr;

void reset_canvas_state() {
    canvas_action = nullptr;
}

menu* process_mouse(menu* m, int click, int x, int y, int* help) {
    canvas_action = nullptr;
    if (!mouse) return m;
    if (zoomed && small_left <= x && x <= small_right && 0 <= y && y <= small_bottom) {
        small_graph_handler(click);
        return m;
    }
    if (y < bar_height) return menu_bar_press ? menu_bar_press(m, click, help) : m;
    if (zoomed && overbar(x, y, horiz)) {
        canvas_action = "Scroll";
        horiz->process(x, y, click);
        return m;
    }
    if (zoomed && overbar(x, y, vert)) {
        canvas_action = "Scroll";
        vert->process(x, y, click);
        return m;
    }
    if (node* n = over_node(x, y)) {
        if (click == 1) {
            canvas_action = "Node info";
            node_info(n, 1);
        } else {
            canvas_action = "Move node";
            barmsg("Moving node \"" + n->name + "\". Release mouse button at final location");
            move_node(n, 0);
            current_graph->changed = 1;
        }
        return m;
    }
    if (click == 1) {
        wait_for_release(1);  // a right press on empty canvas is swallowed
    } else {
        canvas_action = "Move block";
        block_move(x, y);
    }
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

// A press on a scroll bar (scrollbar::process): beside the thumb it scrolls by
// 50 pixels, on the thumb it drags the thumb and scrolls in proportion.
// Scrolling moves the pixel positions of every node of current_graph.
#include "interact/interact.h"

#include <algorithm>
#include <cstdint>

#include "draw/draw.h"
#include "model/model.h"
#include "platform/platform.h"
#include "ui/mouse.h"
#include "ui/screen.h"
#include "ui/settings.h"

namespace {

constexpr int page_step = 50;  // pixels scrolled by a press beside the thumb

// The network's extent along the bar in pixels, shapes included, from the
// freshly computed extreme nodes; 0 when no node is shown (nothing to scroll by).
long network_extent(const scrollbar& bar) {
    std::int32_t l, t, r, b;
    bounding_box(&l, &t, &r, &b, current_graph);
    if (r < l || b < t) return 0;
    return bar.ori == 0 ? static_cast<long>(r) - l : static_cast<long>(b) - t;
}

}  // namespace

void scrollbar::process(int x, int y, int click) {
    long dx = 0, dy = 0;
    const int along = ori == 0 ? x : y;
    if (along < blockstart || along > blockend) {
        const long step = along < blockstart ? page_step : -page_step;
        (ori == 0 ? dx : dy) = step;
        wait_for_release(click);
    } else {
        // Dragging the thumb: it follows the pointer, clipped to the bar.
        const int grab = along - blockstart;
        const int length = blockend - blockstart;
        const int lo = ori == 0 ? left : top, hi = ori == 0 ? right : bottom;
        auto thumb = [&](int at) {
            const int from = std::max(lo, at - grab), to = std::min(at - grab + length, hi);
            if (ori == 0)
                bar(from, top, to, bottom);
            else
                bar(left, from, right, to);
        };
        int ox = x, oy = y, px = x, py = y;
        unset_graph_viewport();
        for (;;) {
            mstat_t* r = mouse ? mouse->releasebutton(click) : nullptr;
            if (!r) return;
            if (r->numpress != 0) {
                px = r->x;
                py = r->y;
                break;
            }
            mstat_t* p = mouse->getposition();
            if (!p) return;
            if (p->x == ox && p->y == oy) {
                wait_for_input();
                continue;
            }
            {
                pointer_hidden hidden;
                setfillstyle(solid_fill, colourp ? scroll_bk : 15);
                thumb(ori == 0 ? ox : oy);
                setfillstyle(solid_fill, colourp ? scroll_fore : 0);
                thumb(ori == 0 ? p->x : p->y);
            }
            ox = p->x;
            oy = p->y;
            show_frame();
        }
        // The thumb's travel over the bar's length is the view's travel over the network.
        const double extent = static_cast<double>(network_extent(*this));
        if (hi == lo) return;  // a bar without length measures nothing
        if (ori == 0)
            dx = static_cast<long>(extent / (right - left) * (x - px));
        else
            dy = static_cast<long>(extent / (bottom - top) * (y - py));
    }
    if (dx == 0 && dy == 0) return;
    for (node* n = current_graph->nodes; n; n = n->next) {
        n->x = static_cast<std::int32_t>(n->x + dx);
        n->y = static_cast<std::int32_t>(n->y + dy);
    }
    display_graph(current_graph);
}

// The scroll bars as drawn: their rectangles (init_bars), the bar with its
// thumb (scrollbar::showbar, show_bars) and the hit test overbar.  Writes the
// thumbs' blockstart and blockend.
#include "draw/draw.h"

#include <algorithm>
#include <cmath>

#include "model/model.h"
#include "platform/platform.h"
#include "ui/screen.h"
#include "ui/settings.h"

scrollbar horiz_bar;
scrollbar vert_bar;
scrollbar* horiz = &horiz_bar;
scrollbar* vert = &vert_bar;

namespace {

// The monochrome bar background, a checkerboard.
constexpr char checker[8] = {'\x55', '\xAA', '\x55', '\xAA', '\x55', '\xAA', '\x55', '\xAA'};

void background_fill() {
    if (colourp)
        setfillstyle(solid_fill, scroll_bk);
    else
        setfillpattern(checker, 15);
}

// The thumb, clipped to the screen; a thumb wholly off the screen (its clipped
// ends crossed) is not drawn, rather than drawn as a sliver at the edge.
void thumb_bar(int l, int t, int r, int b) {
    if (l > r || t > b) return;
    setfillstyle(solid_fill, colourp ? scroll_fore : 0);
    bar(l, t, r, b);
}

// floor(v + 0.5) as a screen coordinate, kept well inside the int range.
int round_pixel(double v) {
    return static_cast<int>(std::clamp(std::floor(v + 0.5), -30000.0, 30000.0));
}

// The thumb along one axis: the bar spans lo..hi on screen, the network g0..g1.
// Returns false (thumb values kept) when the network lies within the bar.
bool thumb(int lo, int hi, long g0, long g1, int* start, int* end) {
    if (!(lo > g0 || hi < g1)) return false;
    if (g1 <= g0) return false;  // stale extreme nodes: no extent to measure against
    const double scale = static_cast<double>(hi - lo) / static_cast<double>(g1 - g0);
    *start = lo + round_pixel(-g0 * scale);
    *end = lo + round_pixel(((hi - lo) - g0) * scale);
    return true;
}

}  // namespace

void scrollbar::showbar() {
    hide_pointer();
    background_fill();
    bar(left, top, right, bottom);
    const graph* g = current_graph;
    if (zoomed && g && g->nodes) {
        if (ori == 0) {
            const long gl = g->left ? g->left->x + 6 - g->left->width() : left;
            const long gr = g->right ? g->right->x + g->right->width() + 6 : right;
            if (thumb(left, right, gl, gr, &blockstart, &blockend))
                thumb_bar(std::max(blockstart, 0), top, std::min(blockend, 639), bottom);
        } else {
            const long gt = g->top ? g->top->y + 22 - g->top->height() : top;
            const long gb = g->bottom ? g->bottom->y + g->bottom->height() + 22 : bottom;
            if (thumb(top, bottom, gt, gb, &blockstart, &blockend))
                thumb_bar(left, std::max(blockstart, 0), right, std::min(blockend, 479));
        }
    }
    show_pointer();
}

void init_bars() {
    horiz->left = 10;
    horiz->top = 475;
    horiz->right = 639;
    horiz->bottom = 479;
    horiz->ori = 0;
    vert->left = 0;
    vert->top = 22;
    vert->right = 5;
    vert->bottom = 470;
    vert->ori = 1;
}

void show_bars() {
    vert->showbar();
    horiz->showbar();
}

int overbar(int x, int y, const scrollbar* bar) {
    return bar->left <= x && x <= bar->right && bar->top <= y && y <= bar->bottom ? 1 : 0;
}

void reset_scrollbar_state() {
    horiz_bar = scrollbar{};
    vert_bar = scrollbar{};
    horiz = &horiz_bar;
    vert = &vert_bar;
}

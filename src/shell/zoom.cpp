// The zoom and view commands: "Zoom" (a swept rectangle, a fit on Enter or a
// typed width and height), shrinking and enlarging by a tenth, centring, and
// the key back to the top menu.  They move only the nodes' screen positions
// and keep zoomed up to date through the picture's extent and view moves.
#include "shell/shell.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include "draw/draw.h"
#include "model/model.h"
#include "platform/platform.h"
#include "shell/menus.h"
#include "ui/mouse.h"
#include "ui/screen.h"
#include "ui/settings.h"
#include "ui/status.h"

namespace {

// Follows the pointer with the rubber band (red, main_fore on a monochrome
// screen) from the press at (sx, sy) until the left button is released, and
// returns the pointer's position after the release.  The band is anchored at
// the press itself (not at wherever the pointer is by the time the band
// starts), so that it shows the rectangle that is zoomed.
std::pair<int, int> sweep_rectangle(int sx, int sy) {
    rubberband_from(sx, sy, 0, colourp == 1 ? 4 : main_fore);
    const mstat_t* end = mouse->getposition();
    return end ? std::pair{int{end->x}, int{end->y}} : std::pair{sx, sy};
}

// Reads two decimal integers from the start of text; false when there are not
// two, or when one is out of the range of long.
bool read_two_integers(const char* text, long* w, long* h) {
    char* end = nullptr;
    errno = 0;
    *w = std::strtol(text, &end, 10);
    if (end == text || errno == ERANGE) return false;
    const char* second = end;
    *h = std::strtol(second, &end, 10);
    return end != second && errno != ERANGE;
}

// Scales the drawing so that its extent becomes w by h pixels about the
// drawing area's centre.  A drawing without shown nodes, or whose extent has
// no width or height, and sizes that are not positive change nothing.
void scale_to_size(long w, long h) {
    if (w <= 0 || h <= 0) return;
    std::int32_t l, t, r, b;
    bounding_box(&l, &t, &r, &b, current_graph);
    if (r <= l || b <= t) return;
    set_graph_viewport();
    transform_graph(curmaxx / 2, curmaxy / 2, static_cast<float>(w) / static_cast<float>(r - l),
                    static_cast<float>(h) / static_cast<float>(b - t));
}

// Maps the rectangle between two corners (drawing-area pixels, any order) onto the drawing area.
void zoom_to(int x1, int y1, int x2, int y2) {
    if (x1 == x2 || y1 == y2) {
        barmsg("Oops, zero dimension zoom rectangle");
        wait_for_key();
        return;
    }
    set_graph_viewport();
    zoom_coords(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    zoomed = 1;
}

}  // namespace

void shrink_graph() {
    set_graph_viewport();
    transform_graph(curmaxx / 2, curmaxy / 2, 0.9f, 0.9f);
}

void enlarge_graph() {
    set_graph_viewport();
    transform_graph(curmaxx / 2, curmaxy / 2, 1.1f, 1.1f);
}

void do_centre() {
    // The extremes are found afresh, so a node hidden since the last extent is never used.
    std::int32_t l, t, r, b;
    bounding_box(&l, &t, &r, &b, current_graph);
    if (r < l) return;  // no shown node: nothing to centre
    set_graph_viewport();
    const graph* g = current_graph;
    scroll_graph((curmaxx - g->right->x - g->left->x) / 2, (curmaxy - g->bottom->y - g->top->y) / 2);
}

void do_home() {
    cur_menu = root_menu;
}

void fit_to_area() {
    // Three fits in a row: node boxes don't scale with the positions, so each fits closer.
    for (int pass = 0; pass < 3; ++pass) unzoom();
}

void do_zoom() {
    barmsg("Sweep a rectangle, or hit enter to unzoom, or Esc to cancel");
    for (;;) {
        if (kbhit()) {
            const int k = getch();
            if (k == 13) {
                fit_to_area();
            } else if (k != 27) {
                if (k == 0) getch();  // an extended key is discarded whole
                const std::optional<std::string> answer = bargets("New width and height for graph: ");
                long w = 0, h = 0;
                if (answer && read_two_integers(answer->c_str(), &w, &h)) scale_to_size(w, h);
            }
            break;
        }
        if (const mstat_t* press = mouse ? mouse->getbutton(0) : nullptr; press && press->numpress != 0) {
            const int sx = press->x, sy = press->y;
            const auto [ex, ey] = sweep_rectangle(sx, sy);
            zoom_to(m_to_g_x(sx), m_to_g_y(sy), m_to_g_x(ex), m_to_g_y(ey));
            break;
        }
        wait_for_input();
    }
    display_graph(current_graph);
}

// The re-orientations and simple placements of the Display menu: flips, rotation,
// the network's own coordinates, the circle and random places.  Each rewrites
// the pixel positions of the shown nodes, recomputes the extent and redraws.
#include "draw/draw.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "model/model.h"
#include "ui/screen.h"
#include "ui/status.h"

namespace {

// The ending every placement shares: new extent and extreme nodes, changed, redraw.
void finish(graph* g) {
    std::int32_t l, t, r, b;
    bounding_box(&l, &t, &r, &b, g);
    g->changed = 1;
    display_graph(g);
}

// A real position truncated toward zero, held to a billion pixels either way.
std::int32_t trunc_position(double v) {
    return static_cast<std::int32_t>(std::clamp(v, -1e9, 1e9));
}

// The integer at the start of text as "%d" reads it (blanks, a sign, digits).
bool read_int(const std::string& text, long* value) {
    const char* p = text.c_str();
    while (std::isspace(static_cast<unsigned char>(*p))) ++p;
    if (!(std::isdigit(static_cast<unsigned char>(*p)) ||
          ((*p == '-' || *p == '+') && std::isdigit(static_cast<unsigned char>(p[1])))))
        return false;
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(p, &end, 10);
    if (errno == ERANGE || v < -2147483647 || v > 2147483647) return false;  // no angle can be read
    *value = v;
    return true;
}

}  // namespace

void do_lr() {
    graph* g = current_graph;
    set_graph_viewport();
    for (node* n = g->nodes; n; n = n->next)
        if (n->isin) n->x = curmaxx - n->x;
    finish(g);
}

void do_ud() {
    graph* g = current_graph;
    set_graph_viewport();
    for (node* n = g->nodes; n; n = n->next)
        if (n->isin) n->y = curmaxy - n->y;
    finish(g);
}

void do_rotate() {
    const std::optional<std::string> answer = bargets("Clockwise angle in degrees:");
    long angle = 0;
    if (!answer || !read_int(*answer, &angle)) return;
    graph* g = current_graph;
    set_graph_viewport();
    const long cx = curmaxx / 2;
    const long cy = curmaxy / 2;
    const float c = static_cast<float>(std::cos(angle * 3.141593 / 180));
    const float s = static_cast<float>(-std::sin(angle * 3.141593 / 180));
    for (node* n = g->nodes; n; n = n->next) {
        if (!n->isin) continue;
        const float dx = static_cast<float>(n->x - cx);
        const float dy = static_cast<float>(n->y - cy);
        n->x = trunc_position(dx * c + dy * s) + cx;
        n->y = trunc_position(dy * c - dx * s) + cy;
    }
    std::int32_t l, t, r, b;
    bounding_box(&l, &t, &r, &b, g);
    if (l < 5 || t < 5 || r > curmaxx - 5 || b > curmaxy - 5) {
        zoom_coords(l - 5, t - 5, r + 5, b + 5);
        zoomed = 0;
    }
    g->changed = 1;
    display_graph(g);
}

void do_user() {
    scale_coords(current_graph);
    do_ud();  // network y grows upward on the screen; the flip also marks the graph changed
}

void do_circle() {
    graph* g = current_graph;
    set_graph_viewport();
    const int cx = viewmaxx() / 2;
    const int cy = viewmaxy() / 2;
    const int r = cy - 10;
    int count = 0;  // the shown nodes, which is the graph's size; counted so that it is never 0 below
    for (const node* n = g->nodes; n; n = n->next) count += n->isin ? 1 : 0;
    int i = 0;
    for (node* n = g->nodes; n; n = n->next) {
        if (!n->isin) continue;
        n->x = static_cast<std::int32_t>(cx + r * std::sin(i * 6.283186 / count));
        n->y = static_cast<std::int32_t>(cy - r * std::cos(i * 6.283186 / count));
        ++i;
    }
    finish(g);
}

void do_rand() {
    graph* g = current_graph;
    set_graph_viewport();
    const std::int32_t W = viewmaxx();
    const std::int32_t H = viewmaxy();
    for (node* n = g->nodes; n; n = n->next) {
        if (!n->isin) continue;
        const std::int32_t w = n->width();
        const std::int32_t h = n->height();
        const std::int32_t rx = vx_rand();
        const std::int32_t ry = vx_rand();
        n->x = (rx * (W - 2 * w)) / 32768 + w;
        n->y = (ry * (H - 2 * h)) / 32768 + h;
    }
    finish(g);
}

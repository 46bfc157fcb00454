// The pixel frame of the nodes: fitting network coordinates into the drawing
// area, mapping a rectangle onto it, real-to-pixel conversion, and the
// whole-degree sine and cosine with their table.  The drawing area's viewport
// itself is a screen service (ui/screen.h).
#include "draw/draw.h"

#include <cstdint>

#include "model/model.h"
#include "ui/screen.h"

namespace {

// sin(x) for 0 <= x <= pi/2 by its Taylor series, at compile time; the terms
// fall below a double's resolution long before the last one.
constexpr double series_sin(double x) {
    double term = x, sum = x;
    for (int k = 1; k < 30; ++k) {
        term *= -x * x / ((2 * k) * (2 * k + 1));
        sum += term;
    }
    return sum;
}

// The table is built with the seven-digit pi the drawing has always used.
constexpr std::array<float, 91> sine_table = [] {
    std::array<float, 91> t{};
    for (int d = 0; d <= 90; ++d) t[d] = static_cast<float>(series_sin(d / 180.0 * 3.141593));
    return t;
}();

}  // namespace

// Constant-initialised, so lookups work before start-up reaches fill_sine.
std::array<float, 91> sine = sine_table;

void fill_sine() {
    sine = sine_table;
}

void scale_coords(graph* g) {
    node* first = g->nodes;
    if (!first) return;  // nothing to fit (the empty start-up graph)

    // The extremes; strict comparisons, so the earliest of equal nodes wins.
    node* left = first;
    node* top = first;
    node* right = first;
    node* bottom = first;
    float min_u = first->ux, max_u = first->ux;
    float min_v = first->uy, max_v = first->uy;
    for (node* n = first; n; n = n->next) {
        if (n->ux < min_u) {
            left = n;
            min_u = n->ux;
        } else if (n->ux > max_u) {
            right = n;
            max_u = n->ux;
        }
        if (n->uy < min_v) {
            top = n;
            min_v = n->uy;
        } else if (n->uy > max_v) {
            bottom = n;
            max_v = n->uy;
        }
    }
    g->left = left;
    g->top = top;
    g->right = right;
    g->bottom = bottom;

    set_graph_viewport();
    const int left_w = left->width();
    const int top_h = top->height();
    const int room_x = curmaxx - left_w - right->width() - 10;
    const int room_y = curmaxy - top_h - bottom->height() - 10;
    const float span_u = right->ux - left->ux;
    const float span_v = bottom->uy - top->uy;
    const float scale_x = span_u != 0 ? room_x / span_u : 0.0f;
    const float scale_y = span_v != 0 ? room_y / span_v : 0.0f;
    for (node* n = first; n; n = n->next) {
        n->x = span_u == 0 ? curmaxx / 2
                           : to_pixel(static_cast<float>(left_w + 5) + (n->ux - left->ux) * scale_x);
        n->y =
            span_v == 0 ? curmaxy / 2 : to_pixel(static_cast<float>(top_h + 5) + (n->uy - top->uy) * scale_y);
    }
    unset_graph_viewport();
}

void zoom_coords(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) {
    set_graph_viewport();
    const int mx = curmaxx - 5;
    const int my = curmaxy - 5;
    unset_graph_viewport();
    if (r == l || b == t) return;

    // The spans are formed in 64 bits: a rectangle may reach past the 32-bit range.
    const float scale_x = static_cast<float>(mx) / static_cast<float>(std::int64_t{r} - l);
    const float scale_y = static_cast<float>(my) / static_cast<float>(std::int64_t{b} - t);
    for (node* n = current_graph->nodes; n; n = n->next) {
        n->x = to_pixel(static_cast<float>(std::int64_t{n->x} - l) * scale_x);
        n->y = to_pixel(static_cast<float>(std::int64_t{n->y} - t) * scale_y);
    }
}

// Brings d into 0..360 as repeated steps of 360 would: multiples of 360 from
// above stay 360, from below become 0.
static int reduce_degrees(int d) {
    if (d > 360) return (d - 1) % 360 + 1;
    if (d < 0) {
        d %= 360;
        return d < 0 ? d + 360 : d;
    }
    return d;
}

std::int32_t to_pixel(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return INT32_MAX;
    if (v <= -2147483648.0) return INT32_MIN;
    return static_cast<std::int32_t>(v);
}

float qsin(int d) {
    d = reduce_degrees(d);
    if (d <= 90) return sine[d];
    if (d <= 180) return sine[180 - d];
    if (d <= 270) return -sine[d - 180];
    return -sine[360 - d];
}

float qcos(int d) {
    d = reduce_degrees(d);
    if (d <= 90) return sine[90 - d];
    if (d <= 180) return -sine[d - 90];
    if (d <= 270) return -sine[270 - d];
    return sine[d - 270];
}

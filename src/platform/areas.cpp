// Filled areas: the fill of one screen row in the current fill style, bar,
// and fillpoly (scan-line fill, then the outline in the drawing colour).
#include "platform/platform_internal.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

void fill_screen_span(int y, int x1, int x2) {
    if (x1 > x2) return;
    std::uint8_t* row = &framebuffer[y][0];
    switch (gfx.fill_style) {
        case empty_fill:
            std::memset(row + x1, gfx.bkcolour, x2 - x1 + 1);
            return;
        case user_fill: {
            // The pattern is fixed to the screen: row y uses pattern row y mod 8,
            // a set bit in the fill colour and a clear bit in colour 0.
            std::uint8_t bits = gfx.fill_rows[y & 7];
            std::uint8_t eight[8];
            for (int i = 0; i < 8; ++i) eight[i] = (bits >> (7 - i)) & 1 ? std::uint8_t(gfx.fill_colour) : 0;
            int x = x1;
            for (; x <= x2 && (x & 7); ++x) row[x] = eight[x & 7];
            for (; x + 7 <= x2; x += 8) std::memcpy(row + x, eight, 8);
            for (; x <= x2; ++x) row[x] = eight[x & 7];
            return;
        }
        default:
            std::memset(row + x1, gfx.fill_colour, x2 - x1 + 1);
            return;
    }
}

void bar(int left, int top, int right, int bottom) {
    long long l = (long long)left + gfx.view.left, r = (long long)right + gfx.view.left;
    long long t = (long long)top + gfx.view.top, b = (long long)bottom + gfx.view.top;
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    clip_rect c = current_clip();
    l = std::max<long long>(l, c.left);
    r = std::min<long long>(r, c.right);
    t = std::max<long long>(t, c.top);
    b = std::min<long long>(b, c.bottom);
    if (l > r || t > b) return;
    for (long long y = t; y <= b; ++y) fill_screen_span(int(y), int(l), int(r));
    frame_changed = true;
}

namespace {

constexpr int few_points = 16;  // polygons up to this many corners are filled without the heap

// One edge of a polygon that spans rows, upper end first, for the scan-line fill.
struct poly_edge {
    double xa, ya, yb;  // upper end (xa, ya), lower end's y
    double dx, dy;      // xb - xa and yb - ya (dy > 0)
};

// The same edge stepped down its rows in integers: at row y its crossing is
// x0 + q + rem / dy with 0 <= rem < dy, q and rem moving by dx / dy a row.
struct int_edge {
    long long x0, ya, yb, dx, dy;  // screen x of the upper end; rows ya <= y < yb (viewport)
    long long step_q, step_rem;    // dx / dy as a whole part (rounded down) and remainder
    long long q = 0, rem = 0;      // the crossing at the last row it was asked for
    bool started = false;
};

long long floor_div(long long a, long long b) {  // b > 0
    const long long q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// A crossing as 2 floor(x) + (1 when x is not whole): sorting these sorts the
// crossings as far as the spans between them can tell.
long long crossing_key(int_edge& e, long long y) {
    if (!e.started) {
        const long long n = (y - e.ya) * e.dx;
        e.q = floor_div(n, e.dy);
        e.rem = n - e.q * e.dy;
        e.started = true;
    } else {
        e.q += e.step_q;
        e.rem += e.step_rem;
        if (e.rem >= e.dy) {
            e.rem -= e.dy;
            ++e.q;
        }
    }
    return 2 * (e.x0 + e.q) + (e.rem != 0 ? 1 : 0);
}

// Sorts a few values in place (the fill meets two to a handful per row).
template <typename T>
void sort_few(T* c, std::size_t n) {
    if (n > few_points) {
        std::sort(c, c + n);
        return;
    }
    for (std::size_t i = 1; i < n; ++i) {
        const T v = c[i];
        std::size_t j = i;
        for (; j > 0 && c[j - 1] > v; --j) c[j] = c[j - 1];
        c[j] = v;
    }
}

// The even-odd fill rows y_from..y_to (screen) of a polygon of at most
// few_points corners within 2^20 pixels of the origin, in integers.  The
// crossing of an edge with a row is a rational with a denominator below 2^21;
// the real-valued formula of fill_rows_real rounds it by far less than its
// distance to the next whole pixel, so both give the same spans.
void fill_rows_exact(int numpoints, const int* points, long long y_from, long long y_to, const clip_rect& c) {
    const long long ox = gfx.view.left, oy = gfx.view.top;
    int_edge edges[few_points];
    int nedges = 0;
    for (int i = 0; i < numpoints; ++i) {
        const int j = (i + 1) % numpoints;
        long long xa = points[2 * i], ya = points[2 * i + 1], xb = points[2 * j], yb = points[2 * j + 1];
        if (ya == yb) continue;
        if (ya > yb) {
            std::swap(xa, xb);
            std::swap(ya, yb);
        }
        int_edge& e = edges[nedges++];
        e.x0 = xa + ox;
        e.ya = ya;
        e.yb = yb;
        e.dx = xb - xa;
        e.dy = yb - ya;
        e.step_q = floor_div(e.dx, e.dy);
        e.step_rem = e.dx - e.step_q * e.dy;
    }
    long long keys[few_points];
    for (long long sy = y_from; sy <= y_to; ++sy) {
        const long long y = sy - oy;
        std::size_t n = 0;
        for (int k = 0; k < nedges; ++k) {
            int_edge& e = edges[k];
            if (y < e.ya || y >= e.yb) continue;
            keys[n++] = crossing_key(e, y);
        }
        sort_few(keys, n);
        for (std::size_t k = 0; k + 1 < n; k += 2) {
            const long long a = std::max<long long>((keys[k] >> 1) + (keys[k] & 1), c.left);  // ceil
            const long long b = std::min<long long>(keys[k + 1] >> 1, c.right);               // floor
            if (a <= b) fill_screen_span(int(sy), int(a), int(b));
        }
    }
}

// The same rows for any polygon, with the crossings as real numbers.
void fill_rows_real(int numpoints, const int* points, long long y_from, long long y_to, const clip_rect& c) {
    const double ox = gfx.view.left, oy = gfx.view.top;
    std::vector<poly_edge> edges;
    std::vector<double> cross(numpoints);
    for (int i = 0; i < numpoints; ++i) {
        int j = (i + 1) % numpoints;
        double xa = points[2 * i], ya = points[2 * i + 1], xb = points[2 * j], yb = points[2 * j + 1];
        if (ya == yb) continue;
        if (ya > yb) {
            std::swap(xa, xb);
            std::swap(ya, yb);
        }
        edges.push_back({xa, ya, yb, xb - xa, yb - ya});
    }
    for (long long sy = y_from; sy <= y_to; ++sy) {
        double y = double(sy) - oy;
        std::size_t n = 0;
        for (const poly_edge& d : edges) {
            if (y < d.ya || y >= d.yb) continue;
            cross[n++] = d.xa + (y - d.ya) * d.dx / d.dy + ox;
        }
        sort_few(cross.data(), n);
        for (std::size_t k = 0; k + 1 < n; k += 2) {
            double a = std::max(std::ceil(cross[k]), double(c.left));
            double b = std::min(std::floor(cross[k + 1]), double(c.right));
            if (a <= b) fill_screen_span(int(sy), int(a), int(b));
        }
    }
}

}  // namespace

// Even-odd scan-line fill through the pixel centres: an edge counts on the
// rows from its upper end up to, not including, its lower end; the outline
// drawn afterwards covers the boundary.  The outline uses the drawing colour,
// line style and thickness, always in copy mode.  Arrowheads and diamonds,
// the redraw's polygons, are filled in integers without the heap.
void fillpoly(int numpoints, const int* points) {
    if (numpoints < 2 || !points) return;
    clip_rect c = current_clip();
    if (c.left > c.right || c.top > c.bottom) return;
    int ymin = points[1], ymax = points[1];
    bool small = true;
    constexpr int reach = 1 << 20;
    for (int i = 0; i < numpoints; ++i) {
        const int x = points[2 * i], y = points[2 * i + 1];
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
        small = small && -reach <= x && x <= reach && -reach <= y && y <= reach;
    }
    const long long y_from = std::max<long long>((long long)ymin + gfx.view.top, c.top);
    const long long y_to = std::min<long long>((long long)ymax + gfx.view.top, c.bottom);
    if (small && numpoints <= few_points)
        fill_rows_exact(numpoints, points, y_from, y_to, c);
    else
        fill_rows_real(numpoints, points, y_from, y_to, c);

    line_pen pen = current_pen();
    pen.xor_mode = false;
    for (int i = 0; i < numpoints; ++i) {
        int j = (i + 1) % numpoints;
        draw_screen_line(
            (long long)points[2 * i] + gfx.view.left, (long long)points[2 * i + 1] + gfx.view.top,
            (long long)points[2 * j] + gfx.view.left, (long long)points[2 * j + 1] + gfx.view.top, pen, c);
    }
    frame_changed = true;
}

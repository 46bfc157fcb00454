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

// Even-odd scan-line fill through the pixel centres: an edge counts on the
// rows from its upper end up to, not including, its lower end; the outline
// drawn afterwards covers the boundary.  The outline uses the drawing colour,
// line style and thickness, always in copy mode.
void fillpoly(int numpoints, const int* points) {
    if (numpoints < 2 || !points) return;
    clip_rect c = current_clip();
    if (c.left > c.right || c.top > c.bottom) return;
    const double ox = gfx.view.left, oy = gfx.view.top;
    double ymin = points[1], ymax = points[1];
    for (int i = 1; i < numpoints; ++i) {
        ymin = std::min<double>(ymin, points[2 * i + 1]);
        ymax = std::max<double>(ymax, points[2 * i + 1]);
    }
    long long y_from = std::max<long long>((long long)(ymin + oy), c.top);
    long long y_to = std::min<long long>((long long)(ymax + oy), c.bottom);
    std::vector<double> cross;
    cross.reserve(numpoints);
    for (long long sy = y_from; sy <= y_to; ++sy) {
        double y = double(sy) - oy;
        cross.clear();
        for (int i = 0; i < numpoints; ++i) {
            int j = (i + 1) % numpoints;
            double xa = points[2 * i], ya = points[2 * i + 1], xb = points[2 * j], yb = points[2 * j + 1];
            if (ya == yb) continue;
            if (ya > yb) {
                std::swap(xa, xb);
                std::swap(ya, yb);
            }
            if (y < ya || y >= yb) continue;
            cross.push_back(xa + (y - ya) * (xb - xa) / (yb - ya) + ox);
        }
        std::sort(cross.begin(), cross.end());
        for (std::size_t k = 0; k + 1 < cross.size(); k += 2) {
            double a = std::max(std::ceil(cross[k]), double(c.left));
            double b = std::min(std::floor(cross[k + 1]), double(c.right));
            if (a <= b) fill_screen_span(int(sy), int(a), int(b));
        }
    }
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

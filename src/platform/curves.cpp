// Round shapes: arc, circle and fillellipse.  All three are built row by row
// from one half-width rule, so they only visit visible rows and no pixel of
// an outline is set twice (exclusive-or arcs can be removed again).
#include "platform/platform_internal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

namespace {

constexpr double pi = 3.14159265358979323846;

// Half-width of the ellipse with half-axes a, b (>= 0) on row dy (|dy| <= b):
// floor((a + 1/2) sqrt(1 - (dy / (b + 1/2))^2)), so the shape spans exactly
// 2a + 1 by 2b + 1 pixels and its top and bottom rows are not single points.
long long half_width(long long a, long long b, long long dy) {
    double q = double(dy) / (double(b) + 0.5);
    return (long long)std::floor((double(a) + 0.5) * std::sqrt(std::max(0.0, 1.0 - q * q)));
}

// The half-widths of every row of the last few ellipses filled, by half-axes:
// the redraw fills thousands of nodes in a few sizes, each row a square root.
struct ellipse_rows {
    long long a = -1, b = -1;  // the half-axes; -1: empty
    std::int32_t width[64];    // half_width(a, b, dy) for dy = 0..b
};
constexpr long long cached_height = 63;  // ellipses up to this half-height are kept
ellipse_rows recent_ellipses[4];
unsigned next_ellipse = 0;  // the entry the next new ellipse takes

// The rows of the ellipse with half-axes a, b, made when it is new; null for a tall or wide one.
const ellipse_rows* rows_of(long long a, long long b) {
    if (b > cached_height || a > 1 << 30) return nullptr;
    for (const ellipse_rows& e : recent_ellipses)
        if (e.a == a && e.b == b) return &e;
    ellipse_rows& e = recent_ellipses[next_ellipse++ % std::size(recent_ellipses)];
    e.a = a;
    e.b = b;
    for (long long dy = 0; dy <= b; ++dy) e.width[dy] = std::int32_t(half_width(a, b, dy));
    return &e;
}

struct span {
    long long from, to;  // offsets from the centre, inclusive
};

// The outline pixels of row dy: the whole row at the top and bottom, else on
// each side from where the next row outwards ends up to this row's end, so
// that the outline is connected.  Returns the number of spans (0-2).  The
// half-widths come from rows when given (rows_of(a, b)).
int outline_spans(long long a, long long b, long long dy, span out[2], const ellipse_rows* rows = nullptr) {
    if (a < 0 || b < 0 || dy < -b || dy > b) return 0;
    const auto width = [&](long long d) { return rows ? rows->width[d] : half_width(a, b, d); };
    long long ady = dy < 0 ? -dy : dy;
    long long w = width(ady);
    if (ady == b) {
        out[0] = {-w, w};
        return 1;
    }
    long long lo = std::min(w, width(ady + 1) + 1);
    if (lo <= 0) {
        out[0] = {-w, w};
        return 1;
    }
    out[0] = {-w, -lo};
    out[1] = {lo, w};
    return 2;
}

// The outline spans of row dy for thickness 1 or 3 (three rings, merged so
// that each pixel appears once).
int ring_spans(long long a, long long b, long long dy, int thickness, span out[6]) {
    if (thickness != thick_width) return outline_spans(a, b, dy, out);
    int n = 0;
    for (int d = -1; d <= 1; ++d) n += outline_spans(a + d, b + d, dy, out + n);
    for (int i = 1; i < n; ++i)  // insertion sort of at most six spans
        for (int j = i; j > 0 && out[j].from < out[j - 1].from; --j) std::swap(out[j], out[j - 1]);
    int m = 0;
    for (int i = 0; i < n; ++i) {
        if (m > 0 && out[i].from <= out[m - 1].to + 1)
            out[m - 1].to = std::max(out[m - 1].to, out[i].to);
        else
            out[m++] = out[i];
    }
    return m;
}

void put(std::uint8_t* p, std::uint8_t colour, bool xor_mode) {
    if (xor_mode)
        *p ^= colour;
    else
        *p = colour;
}

}  // namespace

void reset_ellipse_state() {
    for (ellipse_rows& e : recent_ellipses) e.a = e.b = -1;
    next_ellipse = 0;
}

// Angles in degrees counter-clockwise from 3 o'clock (up on the screen).  A
// sweep of 360 or more, or end equal to start plus a multiple of 360 other
// than 0, is the full circle; an end below the start runs on through 360.
// Drawn in the drawing colour, thickness and write mode (the line pattern
// does not apply); a negative radius draws nothing.
void arc(int x, int y, int start_angle, int end_angle, int radius) {
    if (radius < 0) return;
    long long sweep = (long long)end_angle - start_angle;
    bool full = sweep >= 360 || sweep <= -360;
    double start = std::fmod(double(start_angle), 360.0);
    if (start < 0) start += 360.0;
    double extent = std::fmod(double(sweep), 360.0);
    if (extent < 0) extent += 360.0;
    if (!full && extent == 0 && sweep != 0) full = true;

    clip_rect c = current_clip();
    if (c.left > c.right || c.top > c.bottom) return;
    line_pen pen = current_pen();
    long long cx = (long long)x + gfx.view.left, cy = (long long)y + gfx.view.top;
    long long r = (long long)radius + (pen.thickness == thick_width ? 1 : 0);
    long long dy_from = std::max(-r, c.top - cy), dy_to = std::min(r, c.bottom - cy);
    for (long long dy = dy_from; dy <= dy_to; ++dy) {
        span spans[6];
        int n = ring_spans(radius, radius, dy, pen.thickness, spans);
        std::uint8_t* row = framebuffer[cy + dy];
        for (int i = 0; i < n; ++i) {
            long long from = std::max(cx + spans[i].from, (long long)c.left);
            long long to = std::min(cx + spans[i].to, (long long)c.right);
            for (long long sx = from; sx <= to; ++sx) {
                if (!full) {
                    double a = std::atan2(double(-dy), double(sx - cx)) * 180.0 / pi;
                    double d = std::fmod(a - start + 720.0, 360.0);
                    if (d > extent + 1e-9 && d < 360.0 - 1e-9) continue;  // outside the sweep
                }
                put(row + sx, pen.colour, pen.xor_mode);
            }
        }
    }
    frame_changed = true;
}

void circle(int x, int y, int radius) {
    arc(x, y, 0, 360, radius);
}

// Filled in the fill style and colour, then outlined in the drawing colour
// (thickness 1, copy mode); a negative radius draws nothing.  Each row's
// outline lies inside its fill, so a solid fill in the drawing's own colour
// (the redraw's nodes) needs no outline pass.
void fillellipse(int x, int y, int xradius, int yradius) {
    if (xradius < 0 || yradius < 0) return;
    clip_rect c = current_clip();
    if (c.left > c.right || c.top > c.bottom) return;
    long long cx = (long long)x + gfx.view.left, cy = (long long)y + gfx.view.top;
    long long a = xradius, b = yradius;
    long long dy_from = std::max(-b, c.top - cy), dy_to = std::min(b, c.bottom - cy);
    const std::uint8_t colour = std::uint8_t(gfx.colour);
    const bool outline_hidden = gfx.fill_style != empty_fill && gfx.fill_style != user_fill &&
                                std::uint8_t(gfx.fill_colour) == colour;
    const ellipse_rows* rows = rows_of(a, b);
    for (long long dy = dy_from; dy <= dy_to; ++dy) {
        long long ady = dy < 0 ? -dy : dy;
        long long w = rows ? rows->width[ady] : half_width(a, b, ady);
        long long from = std::max(cx - w, (long long)c.left), to = std::min(cx + w, (long long)c.right);
        if (from <= to) fill_screen_span(int(cy + dy), int(from), int(to));
        if (outline_hidden) continue;
        span spans[2];
        int n = outline_spans(a, b, dy, spans, rows);
        std::uint8_t* row = framebuffer[cy + dy];
        for (int i = 0; i < n; ++i) {
            long long f = std::max(cx + spans[i].from, (long long)c.left);
            long long t = std::min(cx + spans[i].to, (long long)c.right);
            for (long long sx = f; sx <= t; ++sx) row[sx] = colour;
        }
    }
    frame_changed = true;
}

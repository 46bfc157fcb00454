// Straight lines and outlines: the clipped Bresenham line every other
// primitive draws with, line/lineto/linerel, rectangle and drawpoly.
// Clipping is solved once per line; the inner loop only steps pointers.
#include "platform/platform_internal.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

namespace {

using wide = __int128;  // exact set-up arithmetic for lines of any length

template <typename T>
T floor_div(T a, T b) {  // b > 0
    T q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}
template <typename T>
T ceil_div(T a, T b) {
    return -floor_div(-a, b);
}

struct line_steps {
    std::ptrdiff_t major, minor;  // pointer steps along and across the line
    long long two_du, two_adv;    // the error term's bounds
};

// The inner loop of a line: count pixels from p with error term r, pattern
// bit index bit; specialised so that the common solid copy line has no tests
// but the step.
template <bool solid, bool xor_mode>
void walk(std::uint8_t* p, long long r, long long count, unsigned bit, const line_steps& s,
          const line_pen& pen) {
    const std::uint8_t colour = pen.colour;
    for (;;) {
        if (solid || ((pen.pattern >> (15 - bit)) & 1)) {
            if (xor_mode)
                *p ^= colour;
            else
                *p = colour;
        }
        if (--count == 0) break;
        if (!solid) bit = (bit + 1) & 15;
        r += s.two_adv;
        if (r >= s.two_du) {
            r -= s.two_du;
            p += s.minor;
        }
        p += s.major;
    }
}

// The first and last step inside the clip rectangle (*ia, *ib) and the minor
// offset k and error term r at step ia, in integers of type T (wide enough for
// every product below).
template <typename T>
bool clip_steps(long long du, long long adv, long long kl, long long kh, T* ia, T* ib, long long* k,
                long long* r) {
    if (adv > 0) {
        if (kl > 0) *ia = std::max(*ia, ceil_div(T(2) * du * kl - du, T(2) * adv));
        if (kh < adv) *ib = std::min(*ib, floor_div(T(2) * du * (kh + 1) - du - 1, T(2) * adv));
        if (*ia > *ib) return false;
    }
    *k = 0;
    *r = du;
    if (du > 0 && *ia > 0) {
        const T n = T(2) * *ia * adv + du;
        *k = (long long)(n / (T(2) * du));
        *r = (long long)(n % (T(2) * du));
    }
    return true;
}

// The solid copy line, the redraw's usual one, walked from its start and from
// its middle at once: two independent error terms keep the processor busy
// where one would make it wait.  Step h's offset and error term come from the
// same midpoint rule as the start's, so the pixels are walk<true, false>'s.
void solid_two_way(std::uint8_t* p, long long r, long long count, long long i0, long long k0, long long du,
                   long long adv, const line_steps& s, std::uint8_t colour) {
    const long long h = count / 2;
    const long long n = 2 * (i0 + h) * adv + du;
    const long long kh = du > 0 ? n / s.two_du : 0;
    long long rh = du > 0 ? n % s.two_du : du;
    std::uint8_t* q = p + h * s.major + (kh - k0) * s.minor;
    for (long long j = 0; j < h; ++j) {
        *p = colour;
        *q = colour;
        r += s.two_adv;
        rh += s.two_adv;
        if (r >= s.two_du) {
            r -= s.two_du;
            p += s.minor;
        }
        if (rh >= s.two_du) {
            rh -= s.two_du;
            q += s.minor;
        }
        p += s.major;
        q += s.major;
    }
    if (count - h > h) *q = colour;
}

// The longest line walk_fixed takes: below it, the fixed-point offset of
// every step rounds down to the midpoint rule's exactly.
constexpr long long fixed_reach = 46340;  // 2 du^2 <= 2^32

// The solid copy line by fixed-point steps, for du < fixed_reach: step i's
// minor offset k(i) = floor(i adv / du + 1/2) is the top half of
// i ceil(2^32 adv / du) + 2^31 (too large by less than du / 2^32 <= 1 / (2 du),
// which never reaches the next whole k), so each step's pixel depends on no
// comparison and the walk has no branch but its count.  Starting at step i0
// with k(i0) = k0, the pixels are walk<true, false>'s.
void walk_fixed(std::uint8_t* p, long long count, long long i0, long long k0, long long du, long long adv,
                std::ptrdiff_t major, std::ptrdiff_t minor, std::uint8_t colour) {
    const std::uint64_t step =
        du > 0 ? ((std::uint64_t(adv) << 32) + std::uint64_t(du) - 1) / std::uint64_t(du) : 0;
    std::uint64_t acc = std::uint64_t(i0) * step + (std::uint64_t{1} << 31) - (std::uint64_t(k0) << 32);
    long long j = 0;
    for (; j + 4 <= count; j += 4) {
        p[std::ptrdiff_t(acc >> 32) * minor] = colour;
        p[major + std::ptrdiff_t((acc + step) >> 32) * minor] = colour;
        p[2 * major + std::ptrdiff_t((acc + 2 * step) >> 32) * minor] = colour;
        p[3 * major + std::ptrdiff_t((acc + 3 * step) >> 32) * minor] = colour;
        acc += 4 * step;
        p += 4 * major;
    }
    for (; j < count; ++j) {
        p[std::ptrdiff_t(acc >> 32) * minor] = colour;
        acc += step;
        p += major;
    }
}

// Bytes 0..m-1 of eight in memory order set, for m = 0..8.
constexpr std::uint64_t low_bytes(int m) {
    std::uint64_t mask = 0;
    for (int b = 0; b < m && b < 8; ++b)
        mask |= std::uint64_t{0xff} << (std::endian::native == std::endian::little ? 8 * b : 8 * (7 - b));
    return mask;
}
constexpr std::uint64_t run_masks[9] = {low_bytes(0), low_bytes(1), low_bytes(2), low_bytes(3), low_bytes(4),
                                        low_bytes(5), low_bytes(6), low_bytes(7), low_bytes(8)};

// A solid copy line along x with runs of two pixels or more a row (du >= 2 adv):
// the pixels of walk<true, false>, a row's run at a time.  A run of m pixels
// takes m + 1 steps of the error term to leave its row; runs after the first
// are q or q + 1 long, q = two_du / two_adv.  Runs of up to eight pixels are
// one masked eight-byte store, where the eight bytes lie inside the frame.
void solid_runs_along_x(std::uint8_t* p, long long r, long long count, const line_steps& s,
                        std::uint8_t colour) {
    const std::uint8_t* const frame_end = &framebuffer[0][0] + sizeof framebuffer;
    const std::uint64_t colours = colour * 0x0101010101010101ULL;
    // Pixels in the current row: those j >= 0 with r + j two_adv < two_du.
    long long m = s.two_adv > 0 ? (s.two_du - r + s.two_adv - 1) / s.two_adv : count;
    const long long q = s.two_adv > 0 ? s.two_du / s.two_adv : 0;
    const long long rem = s.two_adv > 0 ? s.two_du % s.two_adv : 0;
    // Leaving a run of q (or q + 1) pixels moves the error term by these.
    const long long after_q = q * s.two_adv - s.two_du, after_q1 = after_q + s.two_adv;
    r += m * s.two_adv - s.two_du;  // the first run may be shorter
    for (;;) {
        if (m > count) m = count;
        if (m <= 8 && p + 8 <= frame_end) {
            std::uint64_t eight;
            std::memcpy(&eight, p, 8);
            eight = (eight & ~run_masks[m]) | (colours & run_masks[m]);
            std::memcpy(p, &eight, 8);
        } else {
            solid_run(p, std::size_t(m), colour);
        }
        count -= m;
        if (count == 0) return;
        p += m + s.minor;
        const bool longer = r < rem;
        m = q + longer;
        r += longer ? after_q1 : after_q;
    }
}

// One line of thickness 1, in major (u) / minor (v) terms: u1 <= u2 and
// |v2 - v1| <= u2 - u1.  Step i sets pixel (u1 + i, v1 + sv * k(i)) with
// k(i) = floor((2 i |dv| + du) / (2 du)), the midpoint rule of Bresenham's
// line.  The range of i inside the clip rectangle is solved exactly, so
// clipping never changes which pixels the visible part of a line gets, and
// the pattern bit of step i is bit 15 - (i mod 16) from the line's start.
void thin_line(long long u1, long long v1, long long u2, long long v2, bool xmajor, const line_pen& pen,
               const clip_rect& c) {
    long long umin = xmajor ? c.left : c.top, umax = xmajor ? c.right : c.bottom;
    long long vmin = xmajor ? c.top : c.left, vmax = xmajor ? c.bottom : c.right;
    long long du = u2 - u1, dv = v2 - v1;
    int sv = dv < 0 ? -1 : 1;
    long long adv = dv < 0 ? -dv : dv;
    // Lines shorter than a billion pixels, the usual ones, need no 128-bit products.
    constexpr long long narrow = 1LL << 30;

    // A line wholly inside the clip rectangle, the redraw's usual one, draws every step.
    long long ia = 0, ib = du, k = 0, r = du;
    if (umin > u1 || u2 > umax || vmin > std::min(v1, v2) || std::max(v1, v2) > vmax) {
        ia = std::max<long long>(0, umin - u1);
        ib = std::min<long long>(du, umax - u1);
        if (ia > ib) return;
        const long long kl = sv > 0 ? vmin - v1 : v1 - vmax;  // the k that keep v inside [vmin, vmax]
        const long long kh = sv > 0 ? vmax - v1 : v1 - vmin;
        if (kh < 0 || kl > adv) return;
        if (du < narrow && adv < narrow) {
            if (!clip_steps<long long>(du, adv, kl, kh, &ia, &ib, &k, &r)) return;
        } else {
            wide wa = ia, wb = ib;
            if (!clip_steps<wide>(du, adv, kl, kh, &wa, &wb, &k, &r)) return;
            ia = (long long)wa;
            ib = (long long)wb;
        }
    }

    long long u = u1 + ia, v = v1 + sv * k;
    std::uint8_t* p = xmajor ? &framebuffer[v][u] : &framebuffer[u][v];
    const line_steps steps{xmajor ? 1 : screen_width, xmajor ? sv * screen_width : sv, 2 * du, 2 * adv};
    const long long count = ib - ia + 1;
    const unsigned bit = unsigned(ia & 15);
    if (pen.pattern == 0xffff) {
        if (pen.xor_mode)
            walk<true, true>(p, r, count, bit, steps, pen);
        else if (xmajor && du >= 2 * adv)
            solid_runs_along_x(p, r, count, steps, pen.colour);
        else if (du < fixed_reach)
            walk_fixed(p, count, ia, k, du, adv, steps.major, steps.minor, pen.colour);
        else if (count >= 32 && du < narrow && adv < narrow)
            solid_two_way(p, r, count, ia, k, du, adv, steps, pen.colour);
        else
            walk<true, false>(p, r, count, bit, steps, pen);
    } else {
        if (pen.xor_mode)
            walk<false, true>(p, r, count, bit, steps, pen);
        else
            walk<false, false>(p, r, count, bit, steps, pen);
    }
}

// Pixels x1..x2 of screen row y, clipped, with pattern bit index idx at x1,
// advancing along the row when along is set (else one bit for the whole span).
void pattern_span(long long y, long long x1, long long x2, long long idx, bool along, const line_pen& pen,
                  const clip_rect& c) {
    if (y < c.top || y > c.bottom) return;
    if (x1 < c.left) {
        if (along) idx += c.left - x1;
        x1 = c.left;
    }
    if (x2 > c.right) x2 = c.right;
    std::uint8_t* row = framebuffer[y];
    for (long long x = x1; x <= x2; ++x, idx += along) {
        if ((pen.pattern >> (15 - (idx & 15))) & 1) {
            if (pen.xor_mode)
                row[x] ^= pen.colour;
            else
                row[x] = pen.colour;
        }
    }
}

long long vx(int x) {
    return (long long)x + gfx.view.left;
}
long long vy(int y) {
    return (long long)y + gfx.view.top;
}

}  // namespace

void draw_screen_line(long long x1, long long y1, long long x2, long long y2, const line_pen& pen,
                      const clip_rect& c) {
    if (c.left > c.right || c.top > c.bottom) return;
    long long dx = x2 - x1, dy = y2 - y1;
    bool xmajor = std::llabs(dx) >= std::llabs(dy);
    // Always walk from the same end, so that a line drawn either way round
    // gets the same pixels and an exclusive-or redraw removes it exactly.
    if (xmajor ? dx < 0 : dy < 0) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    long long u1 = xmajor ? x1 : y1, v1 = xmajor ? y1 : x1;
    long long u2 = xmajor ? x2 : y2, v2 = xmajor ? y2 : x2;
    if (pen.thickness == thick_width) {
        // Three parallel lines offset across the major axis: disjoint pixels.
        for (int o = -1; o <= 1; ++o) thin_line(u1, v1 + o, u2, v2 + o, xmajor, pen, c);
    } else {
        thin_line(u1, v1, u2, v2, xmajor, pen, c);
    }
    frame_changed = true;
}

int solid_line_pixels(int x1, int y1, int x2, int y2, pixel_offset* out) {
    // draw_screen_line's walk without clipping: from the same end, by the same midpoint rule.
    long long dx = x2 - x1, dy = y2 - y1;
    const bool xmajor = std::llabs(dx) >= std::llabs(dy);
    if (xmajor ? dx < 0 : dy < 0) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const long long u1 = xmajor ? x1 : y1, v1 = xmajor ? y1 : x1;
    const long long du = (xmajor ? x2 : y2) - u1, dv = (xmajor ? y2 : x2) - v1;
    const long long adv = dv < 0 ? -dv : dv, sv = dv < 0 ? -1 : 1;
    for (long long i = 0; i <= du; ++i) {
        const long long k = du > 0 ? (2 * i * adv + du) / (2 * du) : 0;
        const long long u = u1 + i, v = v1 + sv * k;
        out[i] = xmajor ? pixel_offset{std::int8_t(u), std::int8_t(v)}
                        : pixel_offset{std::int8_t(v), std::int8_t(u)};
    }
    return int(du + 1);
}

void line(int x1, int y1, int x2, int y2) {
    draw_screen_line(vx(x1), vy(y1), vx(x2), vy(y2), current_pen(), current_clip());
}

void lineto(int x, int y) {
    line(gfx.pos_x, gfx.pos_y, x, y);
    moveto(x, y);
}

void linerel(int dx, int dy) {
    int x0 = gfx.pos_x, y0 = gfx.pos_y;
    moverel(dx, dy);
    line(x0, y0, gfx.pos_x, gfx.pos_y);
}

// The outline is drawn row by row so that no pixel is set twice, corners
// and thick sides included: rows of the top and bottom sides run the full
// width (pattern along x), the rows between get the two side columns
// (pattern along y).  Thickness 3 widens each side by one pixel each way.
void rectangle(int left, int top, int right, int bottom) {
    long long l = vx(left), t = vy(top), r = vx(right), b = vy(bottom);
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
    line_pen pen = current_pen();
    clip_rect c = current_clip();
    if (c.left > c.right || c.top > c.bottom) return;
    long long h = pen.thickness == thick_width ? 1 : 0;
    long long y_from = std::max<long long>(t - h, c.top), y_to = std::min<long long>(b + h, c.bottom);
    for (long long y = y_from; y <= y_to; ++y) {
        bool side_row = y <= t + h || y >= b - h;
        if (side_row) {
            pattern_span(y, l - h, r + h, 0, true, pen, c);
        } else if (l + h + 1 >= r - h) {
            pattern_span(y, l - h, r + h, y - t, false, pen, c);
        } else {
            pattern_span(y, l - h, l + h, y - t, false, pen, c);
            pattern_span(y, r - h, r + h, y - t, false, pen, c);
        }
    }
    frame_changed = true;
}

void drawpoly(int numpoints, const int* points) {
    if (numpoints < 2 || !points) return;
    line_pen pen = current_pen();
    clip_rect c = current_clip();
    for (int i = 1; i < numpoints; ++i)
        draw_screen_line(vx(points[2 * i - 2]), vy(points[2 * i - 1]), vx(points[2 * i]),
                         vy(points[2 * i + 1]), pen, c);
}

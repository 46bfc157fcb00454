// Filled areas: the fill of one screen row in the current fill style, bar,
// and fillpoly (scan-line fill, then the outline in the drawing colour).
#include "platform/platform_internal.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <new>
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
            solid_run(row + x1, std::size_t(x2 - x1 + 1), std::uint8_t(gfx.fill_colour));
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
    if (gfx.fill_style != empty_fill && gfx.fill_style != user_fill) {
        // Solid, the usual fill (node boxes, the cleared frame): the same run on every row.
        const auto colour = std::uint8_t(gfx.fill_colour);
        for (long long y = t; y <= b; ++y) solid_run(&framebuffer[y][l], std::size_t(r - l + 1), colour);
    } else {
        for (long long y = t; y <= b; ++y) fill_screen_span(int(y), int(l), int(r));
    }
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
    long long q = 0, rem = 0;      // the crossing at the row it stands at
};

long long floor_div(long long a, long long b) {  // b > 0
    const long long q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// A crossing as 2 floor(x) + (1 when x is not whole): sorting these sorts the
// crossings as far as the spans between them can tell.
long long crossing_key(const int_edge& e) {
    return 2 * (e.x0 + e.q) + (e.rem != 0 ? 1 : 0);
}

// The edge's crossing at row y (viewport), then one row further down per call of step.
void start_at(int_edge& e, long long y) {
    if (y == e.ya) {  // the usual case: the edge starts on this row, at its upper end
        e.q = e.rem = 0;
        return;
    }
    const long long n = (y - e.ya) * e.dx;
    e.q = floor_div(n, e.dy);
    e.rem = n - e.q * e.dy;
}
void step(int_edge& e) {
    e.q += e.step_q;
    e.rem += e.step_rem;
    if (e.rem >= e.dy) {
        e.rem -= e.dy;
        ++e.q;
    }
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
// few_points corners within 2^20 pixels of the origin, in integers, its
// corners offset by (ox, oy): each span (row, from, to) goes to span.  The
// crossing of an edge with a row is a rational with a denominator below 2^21;
// the real-valued formula of fill_rows_real rounds it by far less than its
// distance to the next whole pixel, so both give the same spans.
template <typename Sink>
void fill_rows_exact(int numpoints, const int* points, long long ox, long long oy, long long y_from,
                     long long y_to, const clip_rect& c, Sink&& span) {
    int_edge edges[few_points];
    int nedges = 0;
    for (int i = 0; i < numpoints; ++i) {
        const int j = i + 1 == numpoints ? 0 : i + 1;
        int xa = points[2 * i], ya = points[2 * i + 1], xb = points[2 * j], yb = points[2 * j + 1];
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
        // Within 2^20 of the origin the step fits in 32 bits, whose division is the quicker.
        const int dx = xb - xa, dy = yb - ya;
        const int step_q = dx / dy - (dx % dy != 0 && dx < 0 ? 1 : 0);
        e.step_q = step_q;
        e.step_rem = dx - step_q * dy;
    }
    // Edge by edge into the rows' crossing lists, then row by row into spans.
    constexpr long long band = 64;  // rows at a time
    long long keys[band][few_points];
    int count[band];
    for (long long top = y_from; top <= y_to; top += band) {
        const long long bottom = std::min(y_to, top + band - 1);
        std::fill(count, count + (bottom - top + 1), 0);
        for (int k = 0; k < nedges; ++k) {
            int_edge& e = edges[k];
            const long long from = std::max(top, e.ya + oy), to = std::min(bottom, e.yb - 1 + oy);
            if (from > to) continue;
            start_at(e, from - oy);
            for (long long sy = from;; ++sy) {
                const long long i = sy - top;
                keys[i][count[i]++] = crossing_key(e);
                if (sy == to) break;
                step(e);
            }
        }
        for (long long sy = top; sy <= bottom; ++sy) {
            long long* row = keys[sy - top];
            const std::size_t n = std::size_t(count[sy - top]);
            sort_few(row, n);
            for (std::size_t k = 0; k + 1 < n; k += 2) {
                const long long a = std::max<long long>((row[k] >> 1) + (row[k] & 1), c.left);  // ceil
                const long long b = std::min<long long>(row[k + 1] >> 1, c.right);              // floor
                if (a <= b) span(sy, a, b);
            }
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

// ------------------------------------------------------------ polygon stamps
//
// The redraw's arrowheads are small triangles of a few hundred shapes (one
// per direction) and its diamonds come in a few sizes, each drawn thousands
// of times.  Each shape is filled and outlined once into a stamp, relative to
// its first corner, by the very steps fillpoly takes; a polygon of a known
// shape that lies inside the clip rectangle is then stamped: its spans in the
// fill style, its outline pixels in the colour, or, when the fill is solid in
// the outline's own colour, the two together as one run a row.

constexpr int stamp_reach = 127;  // every corner within this many pixels of corner 1, each axis
constexpr int stamp_corners = 4;  // triangles and four-cornered shapes

struct poly_stamp {
    std::uint64_t key = 0;                                 // the shape (stamp_key)
    std::int8_t left = 0, top = 0, right = 0, bottom = 0;  // what it covers, relative to corner 1
    struct span8 {
        std::int8_t dy, x1, x2;
    };
    std::vector<span8> spans;          // the fill
    std::vector<pixel_offset> pixels;  // the outline
    struct row8 {
        std::int8_t x1, x2;  // x1 > x2: nothing on the row
    };
    bool one_run_a_row = false;  // fill and outline together are one run on every row
    std::vector<row8> rows;      // ... those runs, from the top row down
    // Stamps of one run a row and at most 16 pixels across: each row's run as
    // the bytes it covers of the 16 from the left edge, two masks a row.
    std::vector<std::uint64_t> masks;
};

// The shape of a polygon of 3 or 4 corners: the others relative to corner 1,
// each offset 0..2 stamp_reach in 8 bits, packed; 0 when it is too large.
std::uint64_t stamp_key(int numpoints, const int* p) {
    std::uint64_t key = std::uint64_t(numpoints);  // never 0
    for (int i = 2; i < 2 * numpoints; ++i) {
        const int d = p[i] - p[i % 2];
        if (d < -stamp_reach || d > stamp_reach) return 0;
        key = key << 8 | std::uint64_t(d + stamp_reach);
    }
    return key;
}

// The stamps seen so far, found through a small open-addressed table.
struct stamp_store {
    static constexpr std::size_t slots = 2048;  // a power of two, well above the shapes in use
    static constexpr std::size_t most = 1024;   // stamps kept before all are dropped
    std::uint16_t slot[slots] = {};             // 1 + the stamp's index, 0 for an empty slot
    std::vector<poly_stamp> stamps;
};
stamp_store store;

// Fills and outlines a polygon of `key`'s shape with its first corner at
// (0, 0) into a new stamp, as fillpoly would on an unclipped screen.
void make_stamp(poly_stamp& st, std::uint64_t key, int numpoints, const int* p) {
    int rel[2 * stamp_corners];
    for (int i = 0; i < 2 * numpoints; ++i) rel[i] = p[i] - p[i % 2];
    st.key = key;
    int ymin = 0, ymax = 0, left = 0, right = 0;
    for (int i = 0; i < numpoints; ++i) {
        ymin = std::min(ymin, rel[2 * i + 1]);
        ymax = std::max(ymax, rel[2 * i + 1]);
        left = std::min(left, rel[2 * i]);
        right = std::max(right, rel[2 * i]);
    }
    const clip_rect all{-2 * stamp_reach, -2 * stamp_reach, 2 * stamp_reach, 2 * stamp_reach};
    fill_rows_exact(numpoints, rel, 0, 0, ymin, ymax, all, [&](long long y, long long a, long long b) {
        st.spans.push_back({std::int8_t(y), std::int8_t(a), std::int8_t(b)});
    });
    pixel_offset edge[2 * stamp_reach + 1];
    for (int i = 0; i < numpoints; ++i) {
        const int j = i + 1 == numpoints ? 0 : i + 1;
        const int n = solid_line_pixels(rel[2 * i], rel[2 * i + 1], rel[2 * j], rel[2 * j + 1], edge);
        st.pixels.insert(st.pixels.end(), edge, edge + n);
    }
    st.left = std::int8_t(left);
    st.right = std::int8_t(right);
    st.top = std::int8_t(ymin);
    st.bottom = std::int8_t(ymax);

    // The rows of fill and outline together, when each is one run.
    const int width = right - left + 1, height = ymax - ymin + 1;
    std::vector<char> covered(std::size_t(width) * height, 0);
    for (const poly_stamp::span8& sp : st.spans)
        for (int x = sp.x1; x <= sp.x2; ++x) covered[std::size_t(sp.dy - ymin) * width + (x - left)] = 1;
    for (const pixel_offset& px : st.pixels) covered[std::size_t(px.dy - ymin) * width + (px.dx - left)] = 1;
    st.one_run_a_row = true;
    st.rows.resize(std::size_t(height));
    for (int r = 0; r < height; ++r) {
        const char* row = &covered[std::size_t(r) * width];
        int lo = 0, hi = width - 1;
        while (lo < width && !row[lo]) ++lo;
        while (hi >= 0 && !row[hi]) --hi;
        if (lo > hi) {
            st.rows[r] = {1, 0};  // nothing on the row
            continue;
        }
        st.rows[r] = {std::int8_t(left + lo), std::int8_t(left + hi)};
        for (int x = lo; x <= hi; ++x)
            if (!row[x]) st.one_run_a_row = false;
    }
    if (st.one_run_a_row && width <= 16) {
        st.masks.resize(2 * st.rows.size());
        for (std::size_t r = 0; r < st.rows.size(); ++r) {
            std::uint8_t bytes[16] = {};
            for (int x = st.rows[r].x1; x <= st.rows[r].x2; ++x) bytes[x - left] = 0xff;
            std::memcpy(&st.masks[2 * r], bytes, 16);
        }
    }
}

// The stamp of a polygon's shape, made when it is new; null when the polygon
// is too large or no memory is left.
const poly_stamp* stamp_of(int numpoints, const int* p) {
    const std::uint64_t key = stamp_key(numpoints, p);
    if (key == 0) return nullptr;
    std::size_t at = std::size_t((key * 0x9E3779B97F4A7C15ULL) >> 53) & (stamp_store::slots - 1);
    for (; store.slot[at] != 0; at = (at + 1) & (stamp_store::slots - 1)) {
        const poly_stamp& st = store.stamps[store.slot[at] - 1];
        if (st.key == key) return &st;
    }
    if (store.stamps.size() == stamp_store::most) {
        std::fill(std::begin(store.slot), std::end(store.slot), 0);
        store.stamps.clear();
        return stamp_of(numpoints, p);
    }
    try {
        store.stamps.emplace_back();
        make_stamp(store.stamps.back(), key, numpoints, p);
    } catch (const std::bad_alloc&) {
        store.stamps.pop_back();
        return nullptr;  // no room: the polygon is filled the long way
    }
    store.slot[at] = std::uint16_t(store.stamps.size());
    return &store.stamps.back();
}

// The stamp at screen (x, y), inside the clip rectangle, with the fill style and the pen's colour.
void put_stamp(const poly_stamp& st, long long x, long long y, std::uint8_t colour) {
    if (st.one_run_a_row && gfx.fill_style != empty_fill && gfx.fill_style != user_fill &&
        std::uint8_t(gfx.fill_colour) == colour) {
        // Each row's sixteen bytes read, the run's bytes set, written back: no branch on the run's
        // length.  The frame is taken as one array, as a row's sixteen bytes may run on into the next.
        const long long last = (y + st.bottom) * screen_width + x + st.left;
        if (!st.masks.empty() && last + 16 <= (long long)sizeof framebuffer) {
            const std::uint64_t colours = colour * 0x0101010101010101ULL;
            std::uint8_t* at = &framebuffer[0][0] + (y + st.top) * screen_width + x + st.left;
            for (std::size_t r = 0; r < st.masks.size(); r += 2, at += screen_width) {
                std::uint64_t a, b;
                std::memcpy(&a, at, 8);
                std::memcpy(&b, at + 8, 8);
                a = (a & ~st.masks[r]) | (colours & st.masks[r]);
                b = (b & ~st.masks[r + 1]) | (colours & st.masks[r + 1]);
                std::memcpy(at, &a, 8);
                std::memcpy(at + 8, &b, 8);
            }
            return;
        }
        std::uint8_t* at = &framebuffer[y + st.top][x];
        for (const poly_stamp::row8& r : st.rows) {
            if (r.x1 <= r.x2) solid_run(at + r.x1, std::size_t(r.x2 - r.x1 + 1), colour);
            at += screen_width;
        }
        return;
    }
    for (const poly_stamp::span8& sp : st.spans)
        fill_screen_span(int(y + sp.dy), int(x + sp.x1), int(x + sp.x2));
    std::uint8_t* const at = &framebuffer[y][x];
    for (const pixel_offset& px : st.pixels) at[px.dy * screen_width + px.dx] = colour;
}

}  // namespace

void reset_stamp_state() {
    std::fill(std::begin(store.slot), std::end(store.slot), 0);
    store.stamps.clear();
    store.stamps.shrink_to_fit();
}

// Even-odd scan-line fill through the pixel centres: an edge counts on the
// rows from its upper end up to, not including, its lower end; the outline
// drawn afterwards covers the boundary.  The outline uses the drawing colour,
// line style and thickness, always in copy mode.  Arrowheads and diamonds,
// the redraw's polygons, are filled in integers without the heap, and
// stamped where their outline is plain.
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
    line_pen pen = current_pen();
    pen.xor_mode = false;
    if (small && numpoints <= stamp_corners && numpoints >= 3 && pen.pattern == 0xffff &&
        pen.thickness == norm_width) {
        if (const poly_stamp* st = stamp_of(numpoints, points)) {
            const long long x = (long long)points[0] + gfx.view.left, y = (long long)points[1] + gfx.view.top;
            if (c.left <= x + st->left && x + st->right <= c.right && c.top <= y + st->top &&
                y + st->bottom <= c.bottom) {
                put_stamp(*st, x, y, pen.colour);
                frame_changed = true;
                return;
            }
        }
    }

    const long long y_from = std::max<long long>((long long)ymin + gfx.view.top, c.top);
    const long long y_to = std::min<long long>((long long)ymax + gfx.view.top, c.bottom);
    if (small && numpoints <= few_points)
        fill_rows_exact(
            numpoints, points, gfx.view.left, gfx.view.top, y_from, y_to, c,
            [](long long y, long long a, long long b) { fill_screen_span(int(y), int(a), int(b)); });
    else
        fill_rows_real(numpoints, points, y_from, y_to, c);

    for (int i = 0; i < numpoints; ++i) {
        int j = (i + 1) % numpoints;
        draw_screen_line(
            (long long)points[2 * i] + gfx.view.left, (long long)points[2 * i + 1] + gfx.view.top,
            (long long)points[2 * j] + gfx.view.left, (long long)points[2 * j + 1] + gfx.view.top, pen, c);
    }
    frame_changed = true;
}

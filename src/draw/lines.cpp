// Lines, arrowheads, loops and curves: the strength tables, the crossing of
// a line with a node's border, the curve's polynomial form and its polyline,
// and the arrowhead at the border, found on curves by bisection (a curve
// whose bisection fails is drawn without one).
// All positions are node pixel coordinates in the current viewport.
#include "draw/draw.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "draw/draw_internal.h"
#include "model/model.h"
#include "platform/platform.h"
#include "ui/screen.h"

std::int16_t linecolour = 0;
std::int16_t arrowfan = 18;
std::int16_t arrowlength = 10;
float c_del = 0.01f;

namespace {
constexpr std::array<std::int16_t, 10> start_line_colours = {1, 4, 2, 9, 7, 6, 5, 3, 10, 14};
constexpr std::array<std::int16_t, 16> start_line_styles = {0, 0, 1, 1, 2, 2, 3, 3, 0, 0, 1, 1, 2, 2, 3, 3};
constexpr std::array<std::int16_t, 16> start_line_thicks = {1, 3, 1, 3, 1, 3, 1, 3, 1, 3, 1, 3, 1, 3, 1, 3};
}  // namespace

std::array<std::int16_t, 10> line_colours = start_line_colours;
std::array<std::int16_t, 16> line_styles = start_line_styles;
std::array<std::int16_t, 16> line_thicks = start_line_thicks;

namespace {
void forget_back_corners();
}  // namespace

void reset_line_state() {
    forget_back_corners();
    linecolour = 0;
    arrowfan = 18;
    arrowlength = 10;
    c_del = 0.01f;
    line_colours = start_line_colours;
    line_styles = start_line_styles;
    line_thicks = start_line_thicks;
}

namespace {

// Table index of a strength: its magnitude, clamped to the table.
template <std::size_t N>
int strength_entry(const std::array<std::int16_t, N>& table, int strength) {
    const long magnitude = std::labs(static_cast<long>(strength));
    const long index = std::clamp(magnitude, 1L, static_cast<long>(N)) - 1;
    return table[static_cast<std::size_t>(index)];
}

// The curve of a line cell, or null for a straight line (or no cell).
const float* curve_of(const nodelist* nl) {
    return nl && nl->bez ? nl->bez->data() : nullptr;
}

// A point on the curve in power form at parameter t, in double precision.
struct curve_coeffs {
    std::int32_t ax, ay, bx, by, cx, cy;
};

double curve_x(const curve_coeffs& k, std::int32_t x1, double t) {
    return k.ax * t * t * t + k.bx * t * t + k.cx * t + x1;
}

double curve_y(const curve_coeffs& k, std::int32_t y1, double t) {
    return k.ay * t * t * t + k.by * t * t + k.cy * t + y1;
}

// Power-form coefficients of a curve from (x1, y1) to (x2, y2) with fractions
// bez (set_bez_pars on positions).
curve_coeffs coeffs_at(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, const float* bez) {
    const float straight[4] = {0.333f, 0.333f, 0.667f, 0.667f};  // only reached for a cell without a curve
    if (!bez) bez = straight;
    const std::int32_t dx = x2 - x1, dy = y2 - y1;
    const auto control = [](std::int32_t origin, std::int32_t extent, float fraction, std::int32_t limit) {
        const std::int32_t p = to_pixel(static_cast<float>(origin) + static_cast<float>(extent) * fraction);
        return std::clamp<std::int32_t>(p, 0, limit);
    };
    const std::int32_t p1x = control(x1, dx, bez[0], 640);
    const std::int32_t p2x = control(x1, dx, bez[2], 640);
    const std::int32_t p1y = control(y1, dy, bez[1], 480);
    const std::int32_t p2y = control(y1, dy, bez[3], 480);
    curve_coeffs k;
    k.cx = 3 * (p1x - x1);
    k.cy = 3 * (p1y - y1);
    k.bx = 3 * (p2x - p1x) - k.cx;
    k.by = 3 * (p2y - p1y) - k.cy;
    k.ax = dx - k.cx - k.bx;
    k.ay = dy - k.cy - k.by;
    return k;
}

curve_coeffs coeffs_of(const line_ends& e) {
    return coeffs_at(e.from.x, e.from.y, e.to.x, e.to.y, e.bez);
}

// Centre strictly inside the current viewport.
bool centre_inside(const line_end& n) {
    return 0 < n.x && n.x < curmaxx && 0 < n.y && n.y < curmaxy;
}

// Where the line from `from` (or from the second control point of the curve
// bez) toward to's centre crosses the border of to's shape with half-extents w, h.
void hit_point(const line_end& from, const line_end& to, const float* bez, std::int32_t w, std::int32_t h,
               std::int32_t* xhit, std::int32_t* yhit, int* quad) {
    const std::int32_t x2 = to.x, y2 = to.y;
    std::int32_t sx = from.x, sy = from.y;
    if (bez) {
        // The curve arrives from its second control point, taken unclamped.
        const std::int64_t dx = std::int64_t{x2} - from.x;
        const std::int64_t dy = std::int64_t{y2} - from.y;
        sx = to_pixel(static_cast<float>(from.x) + static_cast<float>(dx) * bez[2]);
        sy = to_pixel(static_cast<float>(from.y) + static_cast<float>(dy) * bez[3]);
    }
    const std::int32_t bx = x2 >= sx ? x2 - w : x2 + w;
    const std::int32_t by = y2 >= sy ? y2 - h : y2 + h;

    if (to.shape != shape_diamond) {
        // Boxes, ellipses (taken as their bounding box) and bare labels.
        const std::int32_t yh = wherehit(sx, sy, x2, y2, bx);
        if (y2 - h <= yh && yh <= y2 + h) {
            *xhit = bx;
            *yhit = yh;
            *quad = x2 >= sx ? 4 : 2;
        } else {
            *xhit = wherehit(sy, sx, y2, x2, by);
            *yhit = by;
            *quad = y2 >= sy ? 1 : 3;
        }
        return;
    }
    if (x2 < sx)
        *quad = y2 >= sy ? 1 : 2;
    else
        *quad = y2 < sy ? 3 : 4;
    diagcross(sx, sy, x2, y2, bx - x2, by - y2, xhit, yhit);
}

// A node as one end of a line: its centre and shape, not yet measured.
line_end end_of(const node* n) {
    return {n->x, n->y, node_shape_of(n), 0, 0};
}

// The end's half-extents from its node (measuring reads the label, so it is done only where needed).
void measure(line_end* e, const node* n) {
    half_extents_of(n, e->shape, &e->w, &e->h);
}

void pixel_line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    line(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2));
}

}  // namespace

int line_colour_of(int strength) {
    return strength_entry(line_colours, strength);
}

int line_style_of(int strength) {
    return strength_entry(line_styles, strength);
}

int line_thick_of(int strength) {
    return strength_entry(line_thicks, strength);
}

void self_line(node* n) {
    line_end e = end_of(n);
    measure(&e, n);
    self_loop(e);
}

void self_loop(const line_end& n) {
    pointer_hidden guard;
    const std::int32_t hw = n.w / 2;
    pixel_line(n.x - hw, n.y, n.x - hw, n.y - 10);
    pixel_line(n.x + hw, n.y, n.x + hw, n.y - 10);
    arc(static_cast<int>(n.x), static_cast<int>(n.y - 10), 0, 180, static_cast<int>(hw));
}

line_ends ends_of(node* n1, node* n2, nodelist* nl, bool for_arrow) {
    line_ends e;
    e.loop = n1 == n2;
    e.bez = curve_of(nl);
    e.from = end_of(n1);
    e.to = end_of(n2);
    if (e.loop || e.from.shape == shape_shapeless) measure(&e.from, n1);
    if (for_arrow || e.to.shape == shape_shapeless) measure(&e.to, n2);
    return e;
}

void draw_line(const line_ends& e) {
    if (e.loop) {
        self_loop(e.from);
        return;
    }
    if (!centre_inside(e.from) || !centre_inside(e.to)) return;
    if (e.from.x == e.to.x && e.from.y == e.to.y) return;

    pointer_hidden guard;
    if (!e.bez) {
        std::int32_t sx = e.from.x, sy = e.from.y, ex = e.to.x, ey = e.to.y;
        int quad;
        if (e.from.shape == shape_shapeless)
            hit_point(e.to, e.from, nullptr, e.from.w, e.from.h, &sx, &sy, &quad);
        if (e.to.shape == shape_shapeless) hit_point(e.from, e.to, nullptr, e.to.w, e.to.h, &ex, &ey, &quad);
        pixel_line(sx, sy, ex, ey);
        return;
    }

    const curve_coeffs k = coeffs_of(e);
    // A step that is not positive would never reach the end; draw with the usual step then.
    const float step = c_del > 0 ? c_del : 0.01f;
    std::int32_t px = e.from.x, py = e.from.y;
    float t = step;
    while (t <= 1) {
        const std::int32_t qx = to_pixel(curve_x(k, e.from.x, t));
        const std::int32_t qy = to_pixel(curve_y(k, e.from.y, t));
        pixel_line(px, py, qx, qy);
        px = qx;
        py = qy;
        if (t < 1) {
            t += step;
            if (t > 1) t = 1;
        } else {
            break;
        }
    }
}

void myline(node* n1, node* n2, nodelist* nl) {
    draw_line(ends_of(n1, n2, nl, false));
}

std::int32_t wherehit(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t xl) {
    if (x1 == x2) return 30000;
    const double r = static_cast<double>(std::int64_t{xl} - x1) / static_cast<double>(std::int64_t{x2} - x1);
    return to_pixel(y1 + static_cast<double>(std::int64_t{y2} - y1) * r);
}

void diagcross(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t dx,
               std::int32_t dy, std::int32_t* xhit, std::int32_t* yhit) {
    // The determinant is a 32-bit product sum (wrapping, as 32-bit arithmetic does), then a float.
    const auto wrap32 = [](std::int64_t v) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
    };
    const std::int32_t det = wrap32(static_cast<std::int64_t>(wrap32(std::int64_t{y1} - y2)) * dx +
                                    static_cast<std::int64_t>(wrap32(std::int64_t{x1} - x2)) * dy);
    const float d = static_cast<float>(det);
    if (d == 0) {
        *xhit = x1;
        *yhit = y1;
        return;
    }
    const float lambda = static_cast<float>(wrap32(std::int64_t{dx} * dy)) / d;
    *xhit = to_pixel((1 - lambda) * static_cast<float>(x2) + lambda * static_cast<float>(x1));
    *yhit = to_pixel((1 - lambda) * static_cast<float>(y2) + lambda * static_cast<float>(y1));
}

void set_hit(node* n1, node* n2, nodelist* nl, std::int32_t w, std::int32_t h, std::int32_t* xhit,
             std::int32_t* yhit, int* quad) {
    hit_point(end_of(n1), end_of(n2), curve_of(nl), w, h, xhit, yhit, quad);
}

void set_bez_pars(node* n1, node* n2, nodelist* nl, std::int32_t* ax, std::int32_t* ay, std::int32_t* bx,
                  std::int32_t* by, std::int32_t* cx, std::int32_t* cy) {
    const curve_coeffs k = coeffs_at(n1->x, n1->y, n2->x, n2->y, curve_of(nl));
    *ax = k.ax;
    *ay = k.ay;
    *bx = k.bx;
    *by = k.by;
    *cx = k.cx;
    *cy = k.cy;
}

double line_val(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x,
                std::int32_t y) {
    const double X1 = x1, Y1 = y1, X2 = x2, Y2 = y2;
    return (Y1 - Y2) * x + (X2 - X1) * y + X1 * Y2 - Y1 * X2;
}

namespace {

// The degrees of a direction from the arctangent of its slope, left-pointing
// (back) directions half a turn on: the rule arrow_degrees stands for.
int degrees_by_arctangent(double slope, bool back) {
    constexpr double pi = 3.14159265358979323846;
    float alpha = static_cast<float>(std::atan(slope));
    if (back) alpha = static_cast<float>(alpha - pi);
    return static_cast<int>(std::floor(alpha * 180 * 0.3183098861837907 + 0.5));
}

// degrees_by_arctangent without the arctangent.  Each step of its rounding
// (to float, to whole degrees) keeps order, so for each half turn the degrees
// grow with the slope in steps: start[i] is the least slope of the half
// turn's lowest degree + i or more, found once by halving over the doubles in
// order.  A slope's step is guessed from a grid over slope / (1 + |slope|)
// and moved to the step the slope lies on, without a branch where the guess
// is one off; the redraw turns thousands of arrowheads.
class degree_steps {
  public:
    degree_steps() {
        for (int back = 0; back < 2; ++back) {
            half_turn& h = halves_[static_cast<std::size_t>(back)];
            h.low = back ? -270 : -90;
            h.start.front() = -std::numeric_limits<double>::infinity();
            h.start.back() = std::numeric_limits<double>::infinity();
            for (int i = 1; i <= 180; ++i)
                h.start[static_cast<std::size_t>(i)] = least_slope_of(h.low + i, back != 0);
            for (int j = 0; j <= grid; ++j) {
                const double t = 2.0 * j / grid - 1;  // slope / (1 + |slope|)
                const double slope =
                    std::fabs(t) < 1 ? t / (1 - std::fabs(t)) : t * std::numeric_limits<double>::max();
                h.guess[static_cast<std::size_t>(j)] =
                    static_cast<std::uint8_t>(degrees_by_arctangent(slope, back != 0) - h.low);
            }
        }
    }

    int degrees(std::int64_t dy, std::int64_t dx) const {
        const double slope = static_cast<double>(dy) / static_cast<double>(dx);
        const double t =
            static_cast<double>(dx < 0 ? -dy : dy) / static_cast<double>(std::abs(dx) + std::abs(dy));
        const half_turn& h = halves_[dx < 0 ? 1 : 0];
        const auto at = std::min(static_cast<std::size_t>((t + 1) * (grid / 2)), std::size_t{grid});
        const std::size_t guess = h.guess[at];
        std::size_t i = guess + (slope >= h.start[guess + 1]) - (slope < h.start[guess]);
        while (slope >= h.start[i + 1]) ++i;  // never: the guess is at most one off
        while (slope < h.start[i]) --i;
        return h.low + static_cast<int>(i);
    }

  private:
    static constexpr int grid = 1024;  // a grid cell spans well under a degree

    // Doubles as integers in the same order (zero and minus zero apart).
    static std::int64_t order_of(double v) {
        const auto bits = std::bit_cast<std::int64_t>(v);
        return bits < 0 ? std::numeric_limits<std::int64_t>::min() - bits - 1 : bits;
    }
    static double double_of(std::int64_t k) {
        return std::bit_cast<double>(k < 0 ? std::numeric_limits<std::int64_t>::min() - k - 1 : k);
    }

    // The least finite slope of degree d or more; infinity when none has it.
    static double least_slope_of(int d, bool back) {
        std::int64_t lo = order_of(-std::numeric_limits<double>::max());
        std::int64_t hi = order_of(std::numeric_limits<double>::max());
        if (degrees_by_arctangent(double_of(hi), back) < d) return std::numeric_limits<double>::infinity();
        if (degrees_by_arctangent(double_of(lo), back) >= d) return -std::numeric_limits<double>::infinity();
        // Degree below d at lo, d or more at hi; their distance may exceed the int64 range.
        const auto distance = [&] { return static_cast<std::uint64_t>(hi) - static_cast<std::uint64_t>(lo); };
        while (distance() > 1) {
            const auto mid = static_cast<std::int64_t>(static_cast<std::uint64_t>(lo) + distance() / 2);
            (degrees_by_arctangent(double_of(mid), back) >= d ? hi : lo) = mid;
        }
        return double_of(hi);
    }

    // One half turn: from its lowest degree, 180 degree steps up.
    struct half_turn {
        int low = 0;                                 // the lowest degree
        std::array<double, 182> start{};             // least slope of each step; -inf, +inf at the ends
        std::array<std::uint8_t, grid + 1> guess{};  // the step at each grid point
    };
    std::array<half_turn, 2> halves_;  // pointing right (dx > 0), left (dx < 0)
};

}  // namespace

int arrow_degrees(std::int32_t x1, std::int32_t y1, std::int32_t xh, std::int32_t yh) {
    if (xh == x1) return y1 > yh ? -90 : 90;  // a right angle, as a float, in degrees
    static const degree_steps steps;
    return steps.degrees(std::int64_t{yh} - y1, std::int64_t{xh} - x1);
}

namespace {

// The offsets of an arrowhead's two back corners from its tip, pointing d degrees.
std::array<std::int32_t, 4> back_corners_of(int d) {
    const auto back = [](float trig) {
        return static_cast<std::int32_t>(std::floor(trig * arrowlength + 0.5));
    };
    return {back(qcos(d + arrowfan)), back(qsin(d + arrowfan)), back(qcos(d - arrowfan)),
            back(qsin(d - arrowfan))};
}

// Those offsets for each direction arrow_degrees gives (-270 to 90 degrees),
// worked out once for the arrowfan and arrowlength in force: the redraw
// draws thousands of arrowheads.
struct back_corner_table {
    std::int16_t fan = -1, length = -1;  // the settings the table holds; -1: not made yet
    std::array<std::array<std::int32_t, 4>, 361> offsets{};
};
back_corner_table corner_table;

void forget_back_corners() {
    corner_table = back_corner_table{};
}

std::array<std::int32_t, 4> back_offsets(int d) {
    if (d < -270 || d > 90) return back_corners_of(d);  // never from arrow_degrees
    if (corner_table.fan != arrowfan || corner_table.length != arrowlength) {
        for (int k = 0; k < 361; ++k)
            corner_table.offsets[static_cast<std::size_t>(k)] = back_corners_of(k - 270);
        corner_table.fan = arrowfan;
        corner_table.length = arrowlength;
    }
    return corner_table.offsets[static_cast<std::size_t>(d + 270)];
}

}  // namespace

void arrowhead_corners(std::int32_t x1, std::int32_t y1, std::int32_t xh, std::int32_t yh,
                       std::int32_t corners[6]) {
    const std::array<std::int32_t, 4> back = back_offsets(arrow_degrees(x1, y1, xh, yh));
    corners[0] = xh;
    corners[1] = yh;
    corners[2] = xh - back[0];
    corners[3] = yh - back[1];
    corners[4] = xh - back[2];
    corners[5] = yh - back[3];
}

void arrowhead(std::int32_t x1, std::int32_t y1, std::int32_t xh, std::int32_t yh) {
    std::int32_t corners[6];
    arrowhead_corners(x1, y1, xh, yh, corners);
    int points[6];
    for (int i = 0; i < 6; ++i) points[i] = static_cast<int>(corners[i]);
    pointer_hidden guard;
    fillpoly(3, points);
}

namespace {

// The tip of an arrow on a curve: where the curve meets the border of its end's
// box, by bisection on the curve parameter.  False when no point is found.
bool curve_tip(const line_ends& e, std::int32_t* tip_x, std::int32_t* tip_y, double* tip_t) {
    const curve_coeffs k = coeffs_of(e);
    const std::int32_t w = e.to.w, h = e.to.h;
    const std::int32_t x2 = e.to.x, y2 = e.to.y;
    const std::int32_t corner_x[4] = {x2 - w, x2 + w, x2 + w, x2 - w};
    const std::int32_t corner_y[4] = {y2 - h, y2 - h, y2 + h, y2 + h};
    constexpr double eps = 4;
    // Halving a parameter interval of doubles cannot go on usefully beyond this.
    constexpr int max_steps = 200;

    double vlow[4] = {}, vhigh[4] = {}, vmid[4] = {};
    double tlow = 0, thigh = 1;
    for (int i = 0; i < max_steps; ++i) {
        const double tm = i == 0 ? tlow : i == 1 ? thigh : (tlow + thigh) / 2;
        const std::int32_t px = to_pixel(curve_x(k, e.from.x, tm));
        const std::int32_t py = to_pixel(curve_y(k, e.from.y, tm));
        for (int j = 0; j < 4; ++j)
            vmid[j] =
                line_val(corner_x[j], corner_y[j], corner_x[(j + 1) % 4], corner_y[(j + 1) % 4], px, py);
        if (i == 0) {
            std::copy(vmid, vmid + 4, vlow);
            continue;
        }
        if (i == 1) {
            std::copy(vmid, vmid + 4, vhigh);
            continue;
        }
        const auto changes = [&](const double* v) {
            for (int j = 0; j < 4; ++j)
                if (v[j] * vmid[j] < 0) return true;
            return false;
        };
        bool found = false;
        for (int j = 0; j < 4 && !found; ++j) found = -eps < vmid[j] && vmid[j] < eps;
        if (changes(vhigh)) {
            tlow = tm;
            std::copy(vmid, vmid + 4, vlow);
        } else if (found) {
            *tip_x = px;
            *tip_y = py;
            *tip_t = tm;
            return true;
        } else if (changes(vlow)) {
            thigh = tm;
            std::copy(vmid, vmid + 4, vhigh);
        } else {
            return false;
        }
    }
    return false;
}

}  // namespace

bool arrow_has_tip(node* n1, node* n2, nodelist* nl) {
    if (!curve_of(nl)) return true;
    std::int32_t px, py;
    double tm;
    return curve_tip(ends_of(n1, n2, nl, true), &px, &py, &tm);
}

bool straight_arrow_corners(const line_ends& e, int corners[6]) {
    if (e.bez) return false;
    std::int32_t xhit, yhit;
    int quad;
    hit_point(e.from, e.to, nullptr, e.to.w, e.to.h, &xhit, &yhit, &quad);
    std::int32_t c[6];
    arrowhead_corners(e.from.x, e.from.y, xhit, yhit, c);
    for (int i = 0; i < 6; ++i) corners[i] = static_cast<int>(c[i]);
    return true;
}

void draw_arrow_corners(const int corners[6], int strength) {
    pointer_hidden guard;
    if (linecolour) {
        const int colour = line_colour_of(strength);
        setfillstyle(solid_fill, colour);
        setcolor(colour);
    }
    pointer_hidden inner;  // as arrowhead hides it once more
    fillpoly(3, corners);
}

void draw_arrow_at(const line_ends& e, int strength) {
    pointer_hidden guard;
    std::int32_t xhit, yhit;
    int quad;
    hit_point(e.from, e.to, e.bez, e.to.w, e.to.h, &xhit, &yhit, &quad);
    if (linecolour) {
        const int colour = line_colour_of(strength);
        setfillstyle(solid_fill, colour);
        setcolor(colour);
    }
    if (!e.bez) {
        arrowhead(e.from.x, e.from.y, xhit, yhit);
        return;
    }

    std::int32_t px, py;
    double tm;
    // A curve whose tip is not found has no arrowhead; the redraw goes on without
    // a word (the curve editor tells the user about the line it edits).
    if (!curve_tip(e, &px, &py, &tm)) return;
    const curve_coeffs k = coeffs_of(e);
    double ddx = 3.0 * k.ax * tm * tm + 2.0 * k.bx * tm + k.cx;
    double ddy = 3.0 * k.ay * tm * tm + 2.0 * k.by * tm + k.cy;
    // No non-zero component of the direction may be shorter than a pixel.
    if (std::fabs(ddx) > 0 && std::fabs(ddx) < 1) {
        const double m = std::fabs(ddx);
        ddx /= m;
        ddy /= m;
    }
    if (std::fabs(ddy) > 0 && std::fabs(ddy) < 1) {
        const double m = std::fabs(ddy);
        ddx /= m;
        ddy /= m;
    }
    arrowhead(to_pixel(px - ddx), to_pixel(py - ddy), px, py);
}

void draw_arrow(node* n1, node* n2, nodelist* nl, int strength) {
    draw_arrow_at(ends_of(n1, n2, nl, true), strength);
}

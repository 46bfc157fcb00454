// The geometry of the SVG, PDF and PNG pictures: the page of the printer
// settings, the mapping of node positions onto it that the PostScript
// picture uses (measured in DejaVu Sans), the fit that narrows it until every
// mark is on the page, the shapes, lines, curves and loops, and the
// arrowheads' tips on the true outline of their target shapes.  Owns the
// font it measures with (loaded once, kept for the run).
#include "files/files.h"

#include <cairo-ft.h>
#include <ft2build.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include FT_FREETYPE_H

#include "draw/draw.h"
#include "files/export_internal.h"
#include "ui/settings.h"

namespace {

// The font of every label, loaded from its file once; null until then, and
// when it can't be loaded.
cairo_font_face_t* label_face = nullptr;
bool face_tried = false;

cairo_font_face_t* font_face() {
    if (face_tried) return label_face;
    face_tried = true;
    static FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    if (FT_New_Face(library, picture_font_file, 0, &face) != 0) return nullptr;
    label_face = cairo_ft_font_face_create_for_ft_face(face, 0);
    if (cairo_font_face_status(label_face) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(label_face);
        label_face = nullptr;
        FT_Done_Face(face);
    }
    return label_face;
}

constexpr double page_inset = 0.25;   // points kept free inside the page against rounding
constexpr double outline_half = 0.5;  // half the width of a shape's outline, points
constexpr double arrow_length = 5;    // an arrowhead's length along its line, points at mark 1
constexpr double arrow_half = 2;      // half its width at the base
// A loop is a curve from the node's centre back to it with its control points
// twice the node's half-width to its left and right and as high above it as
// puts the curve's top loop_clear font sizes above the shape: as on the
// screen, it rises out of the node and arches over it, about as wide.
constexpr double loop_clear = 0.6;

// One mark of the fit: a place in node units and how far its ink reaches on
// either side, in points at mark scale 1.
struct mark {
    double u;
    double lo, hi;
};

// The span a set of marks takes on the page at scale s and mark scale m.
void span(const std::vector<mark>& marks, double s, double m, double* from, double* to) {
    *from = 1e300;
    *to = -1e300;
    for (const mark& k : marks) {
        *from = std::min(*from, k.u * s - k.lo * m);
        *to = std::max(*to, k.u * s + k.hi * m);
    }
}

bool fits(const std::vector<mark>& marks, double s, double m, double room) {
    double from, to;
    span(marks, s, m, &from, &to);
    return to - from <= room;
}

// The largest mark scale up to 1 at which the marks fit at half the scale s0.
double axis_mark(const std::vector<mark>& marks, double s0, double room) {
    if (fits(marks, s0 / 2, 1, room)) return 1;
    double lo = 0, hi = 1;
    for (int i = 0; i < 40; ++i) {
        const double mid = (lo + hi) / 2;
        (fits(marks, s0 / 2, mid, room) ? lo : hi) = mid;
    }
    return lo;
}

// The largest scale from s0 / 2 to s0 at which the marks fit at mark scale m.
double axis_scale(const std::vector<mark>& marks, double s0, double m, double room) {
    if (fits(marks, s0, m, room)) return s0;
    double lo = s0 / 2, hi = s0;
    for (int i = 0; i < 40; ++i) {
        const double mid = (lo + hi) / 2;
        (fits(marks, mid, m, room) ? lo : hi) = mid;
    }
    return lo;
}

// The offset nearest c0 that keeps the marks between low and high.
double axis_offset(const std::vector<mark>& marks, double s, double m, double c0, double low, double high) {
    double from, to;
    span(marks, s, m, &from, &to);
    const double least = low - from, most = high - to;
    if (least > most) return least;
    return std::clamp(c0, least, most);
}

// Where the ray from outside point (ox, oy) toward the centre (cx, cy) of a
// shape meets its outline, and whether a point lies inside it.
bool inside_shape(int shape, double hw, double hh, double dx, double dy) {
    const double ax = std::fabs(dx) / hw, ay = std::fabs(dy) / hh;
    switch (shape) {
        case shape_ellipse:
            return ax * ax + ay * ay <= 1;
        case shape_diamond:
            return ax + ay <= 1;
        default:
            return ax <= 1 && ay <= 1;
    }
}

// The fraction along the ray from the centre out to (dx, dy) at which it
// leaves the shape, for a point (dx, dy) outside it.
double ray_exit(int shape, double hw, double hh, double dx, double dy) {
    const double ax = std::fabs(dx) / hw, ay = std::fabs(dy) / hh;
    switch (shape) {
        case shape_ellipse:
            return 1 / std::sqrt(ax * ax + ay * ay);
        case shape_diamond:
            return 1 / (ax + ay);
        default:
            return 1 / std::max(ax, ay);
    }
}

fpoint bezier_slope(const fpoint p[4], double t) {
    const double u = 1 - t;
    return {3 * u * u * (p[1].x - p[0].x) + 6 * u * t * (p[2].x - p[1].x) + 3 * t * t * (p[3].x - p[2].x),
            3 * u * u * (p[1].y - p[0].y) + 6 * u * t * (p[2].y - p[1].y) + 3 * t * t * (p[3].y - p[2].y)};
}

}  // namespace

std::string picture_text(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        // The length of a well-formed UTF-8 sequence starting here, or 0.
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len > 1 && (i + len > bytes.size() || (len == 2 && c < 0xc2))) len = 0;
        for (std::size_t k = 1; k < len; ++k)
            if ((static_cast<unsigned char>(bytes[i + k]) & 0xc0) != 0x80) len = 0;
        if (len == 3) {  // no overlong forms and no surrogates
            const unsigned v = (c & 0x0fu) << 12 | (static_cast<unsigned char>(bytes[i + 1]) & 0x3fu) << 6;
            if (v < 0x800 || (v >= 0xd800 && v < 0xe000)) len = 0;
        } else if (len == 4) {
            const unsigned v = (c & 0x07u) << 18 | (static_cast<unsigned char>(bytes[i + 1]) & 0x3fu) << 12;
            if (v < 0x10000 || v > 0x10ffff) len = 0;
        }
        if (len == 1 && (c < 32 || c == 127)) {
            out += '?';  // a control byte has no glyph
        } else if (len >= 1) {
            out.append(bytes.substr(i, len));
        } else {
            // Not UTF-8: the byte is Latin-1, as the PostScript picture takes it.
            out += static_cast<char>(0xc0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3f));
            len = 1;
        }
        i += len;
    }
    return out;
}

cairo_scaled_font_t* picture_font(double size) {
    cairo_font_face_t* face = font_face();
    if (!face) return nullptr;
    cairo_matrix_t font_matrix, ctm;
    cairo_matrix_init_scale(&font_matrix, size, size);
    cairo_matrix_init_identity(&ctm);
    cairo_font_options_t* options = cairo_font_options_create();
    // Outlines as drawn, without hinting: the same widths at every scale and on every machine.
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_scaled_font_t* font = cairo_scaled_font_create(face, &font_matrix, &ctm, options);
    cairo_font_options_destroy(options);
    if (cairo_scaled_font_status(font) != CAIRO_STATUS_SUCCESS) {
        cairo_scaled_font_destroy(font);
        return nullptr;
    }
    return font;
}

std::string picture_problem() {
    if (const std::string problem = ps_settings_problem(); !problem.empty()) return problem;
    if (!font_face()) return std::string("Can't load the font ") + picture_font_file + " for the picture.";
    return "";
}

bool outline_hit(int shape, double hw, double hh, double cx, double cy, double ox, double oy, double* x,
                 double* y) {
    const double dx = ox - cx, dy = oy - cy;
    if (hw <= 0 || hh <= 0 || inside_shape(shape, hw, hh, dx, dy)) return false;
    const double f = ray_exit(shape, hw, hh, dx, dy);
    *x = cx + dx * f;
    *y = cy + dy * f;
    return true;
}

std::optional<picture_layout> layout_picture(graph* g) {
    if (g->size <= 0) return std::nullopt;
    cairo_scaled_font_t* font = picture_font(fontsize);
    if (!font) return std::nullopt;
    const auto measure = [&](const std::string& text, cairo_text_extents_t* ext) {
        cairo_scaled_font_text_extents(font, text.c_str(), ext);
    };
    const auto advance = [&](const std::string& text) {
        cairo_text_extents_t ext;
        measure(text, &ext);
        return ext.x_advance;
    };

    picture_layout p;
    p.width = static_cast<int>(width * 72.0f);
    p.height = static_cast<int>(height * 72.0f);
    p.font_size = fontsize;
    std::int32_t el, et, er, eb;
    bounding_box(&el, &et, &er, &eb, g);
    const node* L = g->left;
    const node* R = g->right;
    const node* T = g->top;
    const node* B = g->bottom;
    const double fs = fontsize;

    // The PostScript picture's mapping, X across and Y up from the lowest node.
    const auto name_width = [&](const node* n) {
        return advance(n->name.empty() ? "M" : picture_text(n->name));
    };
    const double tx = L->x - name_width(L), ty = -fs;
    const double sx0 = p.width / ((R->x - L->x) + name_width(L) + name_width(R));
    const double sy0 = p.height / ((B->y - T->y) + 4 * fs);

    // Nodes in chain order, numbered with the hidden ones.
    std::unordered_map<const node*, int> record_of;
    int k = 0;
    std::vector<fpoint> units;  // each node's (X, Y)
    for (node* n = g->nodes; n; n = n->next) {
        ++k;
        if (!n->isin) continue;
        picture_node pn;
        pn.n = n;
        pn.label = picture_text(picture_label(n, k));
        pn.shape = node_shape_of(n);
        pn.colour = node_colour_of(n);
        cairo_text_extents_t ext;
        measure(pn.label, &ext);
        pn.label_width = ext.x_advance;
        pn.ink_x0 = ext.x_bearing;
        pn.ink_x1 = ext.x_bearing + ext.width;
        pn.ink_y0 = ext.y_bearing;
        pn.ink_y1 = ext.y_bearing + ext.height;
        // A node without a label keeps the size of half a font size's width.
        const double zunx = std::max(pn.label_width, fs / 2), zuny = fs;
        switch (pn.shape) {
            case shape_ellipse:
                pn.hw = zunx / 1.5;
                pn.hh = zuny / 1.5;
                break;
            case shape_diamond:
                pn.hw = zunx;
                pn.hh = zuny;
                break;
            default:
                pn.hw = zunx / 2 + 3;
                pn.hh = zuny / 2 + 3;
                break;
        }
        pn.baseline = pn.shape == shape_shapeless ? fs / 2 : fs / 3;
        record_of[n] = static_cast<int>(p.nodes.size());
        p.nodes.push_back(pn);
        units.push_back({static_cast<double>(n->x), static_cast<double>(B->y - n->y)});
    }

    // Lines between shown nodes, with the marks of their curves and loops.
    std::vector<bool> arrowed(p.nodes.size()), looped(p.nodes.size());
    std::vector<double> line_half(p.nodes.size());
    struct unit_mark {
        fpoint at;
        double half;
    };
    std::vector<unit_mark> curve_marks;
    const bool coloured_lines = linecolour != 0;
    for (std::size_t i = 0; i < p.nodes.size(); ++i) {
        for (const nodelist* l = p.nodes[i].n->children; l; l = l->next) {
            const auto it = record_of.find(l->node);
            if (it == record_of.end()) continue;
            const auto j = static_cast<std::size_t>(it->second);
            picture_line pl;
            pl.from = static_cast<int>(i);
            pl.to = static_cast<int>(j);
            const int s = l->strength;
            if (coloured_lines) {
                pl.colour = line_colour_of(s);
                pl.width = linewidth;
            } else {
                pl.width = linewidth * line_thick_of(s);
                pl.dash = line_style_of(s) & 3;
            }
            line_half[i] = std::max(line_half[i], pl.width / 2);
            line_half[j] = std::max(line_half[j], pl.width / 2);
            const fpoint o = units[i], e = units[j];
            if (l->bez) {
                const bezier& bz = *l->bez;
                const float dx = static_cast<float>(l->node->x - p.nodes[i].n->x);
                const float dy = static_cast<float>(l->node->y - p.nodes[i].n->y);
                pl.curved = true;
                pl.c1 = {o.x + to_pixel(dx * bz[0]), o.y - to_pixel(dy * bz[1])};
                pl.c2 = {o.x + to_pixel(dx * bz[2]), o.y - to_pixel(dy * bz[3])};
                const fpoint q[4] = {o, {pl.c1.x, pl.c1.y}, {pl.c2.x, pl.c2.y}, e};
                std::vector<fpoint> turns;
                curve_turns(q, turns);
                for (const fpoint& t : turns) curve_marks.push_back({t, pl.width / 2});
            } else if (i == j || (o.x == e.x && o.y == e.y)) {
                // A loop above the node, in points at the marks' size (placed with the node):
                // a line to itself, or to a node in the same place.
                pl.loop = true;
                pl.curved = true;
                looped[i] = true;
            }
            pl.arrow = arrows && !(o.x == e.x && o.y == e.y);
            if (pl.arrow) arrowed[j] = true;
            p.lines.push_back(pl);
        }
    }

    // The marks of each axis: every node with its shape, label and arrowheads, every curve's turns.
    std::vector<mark> across, up;
    for (std::size_t i = 0; i < p.nodes.size(); ++i) {
        const picture_node& pn = p.nodes[i];
        double ex = pn.hw + outline_half, ey = pn.hh + outline_half;
        if (arrowed[i]) {
            ex += arrow_length + arrow_half;
            ey += arrow_length + arrow_half;
        }
        ex = std::max(ex, line_half[i]);
        ey = std::max(ey, line_half[i]);
        double left_ink = ex, right_ink = ex, down_ink = ey, up_ink = ey;
        if (looped[i]) up_ink = std::max(up_ink, pn.hh + loop_clear * fs + line_half[i]);
        if (!pn.label.empty()) {
            left_ink = std::max(left_ink, pn.label_width / 2 - pn.ink_x0);
            right_ink = std::max(right_ink, pn.ink_x1 - pn.label_width / 2);
            // Text ink runs from y_bearing (above the baseline, negative) to y_bearing + height.
            up_ink = std::max(up_ink, -pn.ink_y0 - pn.baseline);
            down_ink = std::max(down_ink, pn.ink_y1 + pn.baseline);
        }
        across.push_back({units[i].x, left_ink, right_ink});
        up.push_back({units[i].y, down_ink, up_ink});
    }
    for (const unit_mark& m : curve_marks) {
        across.push_back({m.at.x, m.half, m.half});
        up.push_back({m.at.y, m.half, m.half});
    }

    // The title centred at the top and the file name at the bottom left, each
    // made smaller when it would not fit across the page.
    const auto text_line = [&](const std::string& bytes, bool top) {
        picture_text_line t;
        t.text = picture_text(bytes);
        if (t.text.empty()) return t;
        cairo_text_extents_t ext;
        measure(t.text, &ext);
        // Room for the ink across, and from a font size (or the ink's top) above the baseline to the ink's
        // foot.
        const double above = std::max(fs, -ext.y_bearing), below = std::max(0.0, ext.y_bearing + ext.height);
        t.scale = std::min({1.0, (p.width - 2 * page_inset) / std::max(ext.width, 0.001),
                            (p.height - 2 * page_inset) / (above + below)});
        t.band = (above + below) * t.scale;
        if (top) {
            t.x = std::clamp((p.width - ext.x_advance * t.scale) / 2, page_inset - ext.x_bearing * t.scale,
                             p.width - page_inset - (ext.x_bearing + ext.width) * t.scale);
            t.y = page_inset + above * t.scale;
        } else {
            t.x = page_inset - ext.x_bearing * t.scale;
            t.y = p.height - page_inset - below * t.scale;
        }
        return t;
    };
    if (dotitle) p.title = text_line(title ? title : "", true);
    if (dofilename) p.file_name = text_line(g->name.value_or(""), false);
    // The marks keep clear of the title's and the file name's lines.
    const double low = page_inset + p.file_name.band, high = p.height - page_inset - p.title.band;
    const double room_x = p.width - 2 * page_inset, room_y = std::max(high - low, 1.0);
    p.mark = std::min(axis_mark(across, sx0, room_x), axis_mark(up, sy0, room_y));
    const double sx = axis_scale(across, sx0, p.mark, room_x);
    const double sy = axis_scale(up, sy0, p.mark, room_y);
    const double cx = axis_offset(across, sx, p.mark, -sx * tx, page_inset, p.width - page_inset);
    const double cy = axis_offset(up, sy, p.mark, -sy * ty, low, std::max(high, low + 1));
    // Page points, y down from the top.
    const auto place = [&](fpoint u) { return picture_point{u.x * sx + cx, p.height - (u.y * sy + cy)}; };

    for (std::size_t i = 0; i < p.nodes.size(); ++i) {
        picture_node& pn = p.nodes[i];
        const picture_point c = place(units[i]);
        pn.x = c.x;
        pn.y = c.y;
        pn.hw *= p.mark;
        pn.hh *= p.mark;
    }
    for (picture_line& pl : p.lines) {
        const picture_node& from = p.nodes[static_cast<std::size_t>(pl.from)];
        const picture_node& to = p.nodes[static_cast<std::size_t>(pl.to)];
        if (pl.loop) {
            // The curve's top is three quarters of the way to its control points' height.
            const double side = 2 * from.hw, lift = (from.hh + loop_clear * fs * p.mark) / 0.75;
            pl.c1 = {from.x - side, from.y - lift};
            pl.c2 = {from.x + side, from.y - lift};
        } else if (pl.curved) {
            pl.c1 = place({pl.c1.x, pl.c1.y});
            pl.c2 = place({pl.c2.x, pl.c2.y});
        }
        pl.width *= p.mark;
        if (!pl.arrow) continue;
        // The tip where the line or curve enters the target's outline, pointing along it there.
        const auto inside = [&](picture_point q) {
            return inside_shape(to.shape, to.hw, to.hh, q.x - to.x, q.y - to.y);
        };
        if (!pl.curved) {
            pl.arrow = outline_hit(to.shape, to.hw, to.hh, to.x, to.y, from.x, from.y, &pl.tip.x, &pl.tip.y);
            pl.toward = {to.x - from.x, to.y - from.y};
        } else {
            const fpoint q[4] = {{from.x, from.y}, {pl.c1.x, pl.c1.y}, {pl.c2.x, pl.c2.y}, {to.x, to.y}};
            if (inside({q[0].x, q[0].y})) {
                pl.arrow = false;  // the curve starts inside its target: there is no way in to mark
                continue;
            }
            // The last point outside: the curve ends at the centre, inside; bisect from
            // the latest sample outside to the first one inside after it.
            double out_t = 0;
            constexpr int samples = 64;
            for (int s = samples - 1; s >= 0; --s) {
                const fpoint b = bezier_at(q, static_cast<double>(s) / samples);
                if (!inside({b.x, b.y})) {
                    out_t = static_cast<double>(s) / samples;
                    break;
                }
            }
            double in_t = out_t + 1.0 / samples;
            for (int s = 0; s < 60; ++s) {
                const double mid = (out_t + in_t) / 2;
                const fpoint b = bezier_at(q, mid);
                (inside({b.x, b.y}) ? in_t : out_t) = mid;
            }
            const fpoint b = bezier_at(q, out_t);
            const fpoint d = bezier_slope(q, out_t);
            // The point found lies on the outline within the bisection's step; put it on exactly.
            if (!outline_hit(to.shape, to.hw, to.hh, to.x, to.y, to.x + (b.x - to.x) * (1 + 1e-9),
                             to.y + (b.y - to.y) * (1 + 1e-9), &pl.tip.x, &pl.tip.y)) {
                pl.tip = {b.x, b.y};
            }
            pl.toward = {d.x, d.y};
            if (d.x == 0 && d.y == 0) pl.toward = {to.x - b.x, to.y - b.y};
        }
        if (pl.toward.x == 0 && pl.toward.y == 0) pl.arrow = false;
    }

    cairo_scaled_font_destroy(font);
    return p;
}

// The HP-GL/2 plot: the size rules (char_hpg_w, char_hpg_h, halfwidth,
// halfheight), hpgl_text, which writes the PCL switch, the scaling, the
// title and file name, every shown node with its shape and every line with
// its arrowhead, and save_hpgl with the menu command do_hpgl.  Writes no
// program-wide state of its own.
#include "files/files.h"

#include <new>

#include "draw/draw.h"
#include "files/export_internal.h"
#include "ui/dialog.h"
#include "ui/screen.h"
#include "ui/settings.h"

namespace {

constexpr char esc = 27;
constexpr char etx = 3;

// The picture height the text margin assumes, in points: hpheight inches when set, else 10 inches.
float plot_height() {
    return hpheight > 0 ? 72 * hpheight : 720.0f;
}

// The font sizes the text margin keeps free: 3 for the title and the file name, 1.5 for one of them.
double text_lines_room() {
    return dotitle && dofilename ? 3.0 : 1.5;
}

// A text for LB: a control byte (ETX ends the label, ESC starts a PCL command) becomes '?'.
std::string label_text(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
    return out;
}

long trunc_long(double v) {
    return to_pixel(v);
}

// A pen-down path point by point: a point where the pen already stands is
// left out, since a segment of no length draws nothing and plotters warn of it.
struct pen_path {
    long x, y;  // where the pen stands
    void to(std::string& out, long nx, long ny) {
        if (nx == x && ny == y) return;
        appendf(out, "PD%ld,%ld;\n", nx, ny);
        x = nx;
        y = ny;
    }
};

}  // namespace

float char_hpg_w(long userwidth) {
    const float w = hpwidth != 0 ? 72 * hpwidth : 720.0f;
    return static_cast<float>(static_cast<long>(hpfsize) * userwidth) / w;
}

float char_hpg_h(long userheight) {
    const float h = hpheight != 0 ? 72 * hpheight : 518.4f;
    return static_cast<float>(static_cast<long>(hpfsize) * userheight) / h;
}

long halfwidth(const node* n, float charwidth) {
    const long box = trunc_long(static_cast<double>(n->name.size() + 1) * charwidth * 0.75);
    return node_shape_of(n) == shape_box ? box : trunc_long(static_cast<double>(box) * 1.5);
}

long halfheight(const node*, float charheight) {
    return trunc_long(static_cast<double>(trunc_long(charheight * 0.75)) * 1.5);
}

std::string hpgl_settings_problem() {
    if (hpfsize < 1) return "The font size must be at least 1 to make a plot.";
    if (hpwidth < 0 || hpheight < 0) return "The width and height of a plot cannot be negative.";
    if (hpg_smooth < 1 || hpg_smooth > 360) return "The smoothing angle must be from 1 to 360 degrees.";
    if ((dotitle || dofilename) && plot_height() - hpfsize * text_lines_room() <= 0)
        return "The height is too small for the title and file name lines.";
    return "";
}

std::string hpgl_text(graph* g) {
    std::string out;
    if (g->size <= 0) return out;
    std::int32_t el, et, er, eb;
    bounding_box(&el, &et, &er, &eb, g);
    // The extreme nodes' centres give the ranges; a range of no width is
    // widened to the drawing area's, centred on the nodes.
    long lx = g->left->x, rx = g->right->x, ty = g->top->y, by = g->bottom->y;
    if (rx == lx) {
        lx -= curmaxx / 2;
        rx = lx + curmaxx;
    }
    if (by == ty) {
        ty -= curmaxy / 2;
        by = ty + curmaxy;
    }
    const auto turn = [&](long y) { return ty + by - y; };

    const int lines = dotitle && dofilename ? 2 : 1;
    const long margin = dotitle || dofilename ? trunc_long(static_cast<double>((by - ty) * hpfsize) * 1.5 /
                                                           (plot_height() - hpfsize * text_lines_room()))
                                              : 0;
    const float cw = char_hpg_w(rx - lx);
    const float ch = char_hpg_h((by - ty) + margin * lines);
    const long hh = halfheight(nullptr, ch);

    appendf(out, "%c%%0B\nIN; DF; SP1\n", esc);
    if (hpwidth > 0 && hpheight > 0)
        appendf(out, "IP%d,%d,%d,%d;\n", static_cast<int>(left * 1000), static_cast<int>(bottom * 1000),
                static_cast<int>((left + hpwidth) * 1000), static_cast<int>((bottom + hpheight) * 1000));
    appendf(out, "SC %ld,%ld,%ld,%ld;\n", lx, rx, ty - (dofilename ? margin : 0) - hh,
            by + (dotitle ? margin : 0) + hh);
    appendf(out, "SI %f,%f;\n", hpfsize * 2.5 / 72, hpfsize * 2.5 / 72);
    if (dotitle) {
        const std::string t = label_text(title);
        appendf(out, "PU%ld,%ld; LB%s%c\n",
                trunc_long((rx + lx - static_cast<double>(t.size() + 1) * cw * 1.5) / 2),
                trunc_long(by + hh + 1.5 * ch), t.c_str(), etx);
    }
    if (dofilename)
        appendf(out, "PU%ld,%ld; LB%s%c\n", trunc_long(lx + 2 * cw), trunc_long(ty - hh - 1.5 * ch),
                label_text(g->name.value_or("")).c_str(), etx);

    for (node* n = g->nodes; n; n = n->next) {
        if (!n->isin) continue;
        const long x = n->x, Y = turn(n->y);
        const long hw = halfwidth(n, cw);
        if (colour) appendf(out, "SP%d; ", node_type_of(n) + 1);
        appendf(out, "PU%ld,%ld; LB%s%c\n", trunc_long(x - static_cast<double>(n->name.size()) * cw * 0.75),
                trunc_long(Y - ch / 2), label_text(n->name).c_str(), etx);
        switch (node_shape_of(n)) {
            case shape_box:
                appendf(out, "PU%ld,%ld; EA%ld,%ld;\n", x - hw, Y + hh, x + hw, Y - hh);
                break;
            case shape_diamond:
                appendf(out, "PU%ld,%ld; PD%ld,%ld,%ld,%ld,%ld,%ld,%ld,%ld;\n", x - hw, Y, x, Y + hh, x + hw,
                        Y, x, Y - hh, x - hw, Y);
                break;
            case shape_ellipse: {
                appendf(out, "PU%ld,%ld;\n", x, Y + hh);
                pen_path path{x, Y + hh};
                for (int a = hpg_smooth; a <= 360; a += hpg_smooth)
                    path.to(out, trunc_long(static_cast<float>(x) + static_cast<float>(hw) * qsin(a)),
                            trunc_long(static_cast<float>(Y) + static_cast<float>(hh) * qcos(a)));
                break;
            }
            default:
                break;
        }
    }
    if (colour) out += "SP1;\n";

    for (node* n = g->nodes; n; n = n->next) {
        if (!n->isin) continue;
        for (nodelist* l = n->children; l; l = l->next) {
            node* m = l->node;
            if (!m->isin) continue;
            if (m == n) {
                // The screen's loop: two strokes of 10 up from the centre joined by a half circle.
                const long r = halfwidth(n, cw) / 2, x = n->x, Y = turn(n->y);
                appendf(out, "PU%ld,%ld;\n", x - r, Y);
                pen_path path{x - r, Y};
                path.to(out, x - r, Y + 10);
                for (int a = 180 - hpg_smooth; a > 0; a -= hpg_smooth)
                    path.to(out, trunc_long(static_cast<float>(x) + static_cast<float>(r) * qcos(a)),
                            trunc_long(static_cast<float>(Y + 10) + static_cast<float>(r) * qsin(a)));
                path.to(out, x + r, Y + 10);
                path.to(out, x + r, Y);
                continue;
            }
            if (m->x == n->x && m->y == n->y) continue;  // no direction between coincident centres
            std::int32_t sx, sy, ex, ey;
            int quad;
            set_hit(m, n, l, halfwidth(n, cw), hh, &sx, &sy, &quad);
            set_hit(n, m, nullptr, halfwidth(m, cw), hh, &ex, &ey, &quad);
            // A line whose ends meet on the border has no length and no direction to plot.
            if (sx == ex && sy == ey) continue;
            appendf(out, "PU%ld,%ld; PD%ld,%ld;\n", static_cast<long>(sx), turn(sy), static_cast<long>(ex),
                    turn(ey));
            std::int32_t c[6];
            arrowhead_corners(sx, sy, ex, ey, c);
            const bool flat = (c[2] == c[0] && c[3] == c[1]) || (c[4] == c[0] && c[5] == c[1]) ||
                              (c[2] == c[4] && c[3] == c[5]);
            if (arrows && !flat) {
                appendf(out, "PU%ld,%ld;PM0;PD%ld,%ld,%ld,%ld,%ld,%ld;PM2;FP;\n", static_cast<long>(c[0]),
                        turn(c[1]), static_cast<long>(c[2]), turn(c[3]), static_cast<long>(c[4]), turn(c[5]),
                        static_cast<long>(c[0]), turn(c[1]));
            }
        }
    }
    appendf(out, "PU0,0;PG;\nSP0;IN;\n%cE\n", esc);
    return out;
}

void save_hpgl(const char* file) {
    if (const std::string problem = hpgl_settings_problem(); !problem.empty()) {
        info_box(problem.c_str());
        return;
    }
    save_file out = openok(file);
    if (!out) return;
    std::string text;
    try {
        const drawing_area_view view;  // a range of no width is widened to the drawing area's
        export_guard guard(current_graph);
        text = hpgl_text(current_graph);
    } catch (const std::bad_alloc&) {
        info_box("Not enough memory to make the plot.");
        return;
    }
    std::fwrite(text.data(), 1, text.size(), out.fp());
    close_saved(out);
}

void do_hpgl() {
    generic_save("HP-GL", "hgl", save_hpgl);
}

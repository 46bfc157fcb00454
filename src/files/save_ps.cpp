// The PostScript picture: ps_text writes the header, the definitions of the
// settings and the network, the prologue, the nodes, the fit of the marks,
// the lines and the node drawing commands; save_ps writes it through openok
// (hiding the nodes off the screen of a zoomed view for the moment) and
// do_ps is the menu command.  Writes no program-wide state of its own.
#include "files/files.h"

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <new>
#include <unordered_map>

#include "draw/draw.h"
#include "files/export_internal.h"
#include "ui/dialog.h"
#include "ui/screen.h"
#include "ui/settings.h"

int nind(const node* n) {
    return getindex(n);
}

void repl(std::string& s, char from, char to) {
    for (char& c : s)
        if (c == from) c = to;
}

std::string ps_string(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += ch;
        } else if (c < 32 || c > 126) {
            appendf(out, "\\%03o", c);
        } else {
            out += ch;
        }
    }
    return out;
}

bool fixed_picture_dates = false;

std::optional<std::time_t> picture_epoch() {
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch && *epoch) {
        char* end = nullptr;
        const long long seconds = std::strtoll(epoch, &end, 10);
        // A value that is not a whole number of seconds is ignored, as reproducible builds do.
        if (*end == '\0') return static_cast<std::time_t>(seconds);
    }
    if (fixed_picture_dates) return 0;
    return std::nullopt;
}

std::string picture_date() {
    const std::optional<std::time_t> when = picture_epoch();
    if (!when) return config_date();
    std::tm utc{};
    char text[64];
    if (!gmtime_r(&*when, &utc) || !std::strftime(text, sizeof text, "%a %b %e %H:%M:%S %Y", &utc))
        return config_date();
    return text;
}

std::string ps_settings_problem() {
    if (fontsize < 1) return "The font size must be at least 1 to make a picture.";
    if (static_cast<int>(width * 72) <= 0 || static_cast<int>(height * 72) <= 0)
        return "The width and height must be at least one point to make a picture.";
    return "";
}

namespace {

// The printed colours of node values 0 to 9 (10 to 15 print black).
constexpr float rgb[10][3] = {
    {0.0f, 0.0f, 0.0f}, {0.6f, 0.6f, 1.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 1.0f}, {1.0f, 0.0f, 0.0f},
    {1.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, {0.8f, 0.8f, 0.8f}, {0.2f, 0.2f, 0.2f}, {0.8f, 0.8f, 1.0f},
};

const char* const dash_commands[4] = {"", "[2] 0 setdash\n", "[3 2 2 2] 0 setdash\n", "[4] 0 setdash\n"};

constexpr double fit_inset = 0.25;  // points kept free inside the rectangle against rounding

struct ps_node {
    node* n;
    int k;               // number on the chain
    long X, Y;           // written position (Y grows upwards)
    int t;               // value index written as its type
    double line_half;    // half the widest line that ends here, points
    bool arrow = false;  // an arrowhead points at it
};

struct ps_line {
    int from, to;  // indices into the node records
    int w;         // width factor (the strength itself with coloured lines)
    int style;     // dash style
    bool curved;
    long p1x, p1y, p2x, p2y;
};

// The value index of n in the current field when that value exists, else 0.
int ps_type(const graph* g, const node* n) {
    const int f = g->curfield;
    if (f < 0 || f >= max_fields) return 0;
    const int t = n->type[static_cast<std::size_t>(f)];
    if (t < 0 || t >= max_values || !g->types[static_cast<std::size_t>(f)][static_cast<std::size_t>(t)])
        return 0;
    return t;
}

// A name measured for the mapping; an empty one is measured as "M", so that
// the scale's divisor can't be 0.
std::string measured(const node* n) {
    return n->name.empty() ? "M" : ps_string(n->name);
}

// A text for a comment line: control bytes would end the comment.
std::string comment_text(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
    return out;
}

// The rectangle the marks are fitted into: the page rectangle, inside the
// bounding box too (their truncations can differ by a point), less the inset.
void fit_rect(int l, int b, int w, int h, const int box[4], double out[4]) {
    out[0] = std::max(l, box[0]) + fit_inset;
    out[1] = std::max(b, box[1]) + fit_inset;
    out[2] = std::min(l + w, box[2]) - fit_inset;
    out[3] = std::min(b + h, box[3]) - fit_inset;
}

}  // namespace

std::string ps_text(graph* g, std::string_view date) {
    std::string out;
    if (g->size <= 0) return out;
    std::int32_t el, et, er, eb;
    bounding_box(&el, &et, &er, &eb, g);
    const node* L = g->left;
    const node* R = g->right;
    const node* T = g->top;
    const node* B = g->bottom;
    const bool with_colour = colour != 0;
    const bool coloured_lines = with_colour && linecolour != 0;

    // Nodes numbered once, in chain order; only shown nodes get a record.
    std::vector<ps_node> nodes;
    std::unordered_map<const node*, int> record_of;
    int k = 0;
    for (node* n = g->nodes; n; n = n->next) {
        ++k;
        if (!n->isin) continue;
        record_of[n] = static_cast<int>(nodes.size());
        nodes.push_back({n, k, n->x, static_cast<long>(B->y) - n->y, ps_type(g, n), 0.0});
    }

    // Lines between shown nodes, with the marks their curves and loops make.
    const double loop = fontsize * 2.5;
    std::vector<ps_line> lines;
    std::vector<std::pair<fpoint, double>> marks;  // a fpoint of a curve and the half width of its line
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        ps_node& from = nodes[i];
        for (const nodelist* l = from.n->children; l; l = l->next) {
            const auto it = record_of.find(l->node);
            if (it == record_of.end()) continue;
            ps_node& to = nodes[static_cast<std::size_t>(it->second)];
            const int s = l->strength;
            ps_line line{static_cast<int>(i), it->second, s, 0, false, 0, 0, 0, 0};
            if (dotted) {
                line.style = line_style_of(s);
                if (!coloured_lines) line.w = line_thick_of(s);
            }
            const double half = (coloured_lines ? linewidth : linewidth * std::abs(line.w)) / 2.0;
            from.line_half = std::max(from.line_half, half);
            to.line_half = std::max(to.line_half, half);
            const fpoint o{static_cast<double>(from.X), static_cast<double>(from.Y)};
            const fpoint e{static_cast<double>(to.X), static_cast<double>(to.Y)};
            if (l->bez) {
                const bezier& bz = *l->bez;
                const float dx = static_cast<float>(to.n->x - from.n->x);
                const float dy = static_cast<float>(to.n->y - from.n->y);
                line.curved = true;
                line.p1x = from.X + to_pixel(dx * bz[0]);
                line.p1y = from.Y - to_pixel(dy * bz[1]);
                line.p2x = from.X + to_pixel(dx * bz[2]);
                line.p2y = from.Y - to_pixel(dy * bz[3]);
                const fpoint p[4] = {o,
                                     {static_cast<double>(line.p1x), static_cast<double>(line.p1y)},
                                     {static_cast<double>(line.p2x), static_cast<double>(line.p2y)},
                                     e};
                std::vector<fpoint> turns;
                curve_turns(p, turns);
                for (const fpoint& q : turns) marks.push_back({q, half});
                if (arrows && (line.p2x != to.X || line.p2y != to.Y)) to.arrow = true;
            } else if (from.X == to.X && from.Y == to.Y) {
                const fpoint p[4] = {o, {o.x - loop, o.y + loop / 2}, {o.x + loop, o.y + loop / 2}, o};
                std::vector<fpoint> turns;
                curve_turns(p, turns);
                for (const fpoint& q : turns) marks.push_back({q, half});
            } else if (arrows) {
                to.arrow = true;
            }
            lines.push_back(line);
        }
    }

    // 4-6. Header.
    const int box_l = static_cast<int>(left * 72.0f);
    const int box_b = static_cast<int>(bottom * 72.0f);
    const int box_r = static_cast<int>((left + width) * 72.0f);
    const int box_t = static_cast<int>((bottom + height) * 72.0f);
    out += encapsulated ? "%!PS-Adobe-3.0 EPSF-3.0\n" : "%!PS-Adobe-3.0\n";
    // Turned a quarter, the page shows the rectangle at x 612 - top .. 612 - bottom.
    if (landscape)
        appendf(out, "%%%%BoundingBox: %d %d %d %d\n", 612 - box_t, box_l, 612 - box_b, box_r);
    else
        appendf(out, "%%%%BoundingBox: %d %d %d %d\n", box_l, box_b, box_r, box_t);
    appendf(out, "%%%%Creator: Vexlo 3\n%%%%CreationDate: %.*s\n\n\n", static_cast<int>(date.size()),
            date.data());

    // 7-10. Page, title, file name, colours.
    if (landscape) out += "90 rotate 0 -612 translate\n";
    if (dotitle) {
        std::string t = title;
        repl(t, '\\', '/');
        appendf(out, "/vxtitle (%s) def\n/vxdotitle true def\n\n", ps_string(t).c_str());
    } else {
        out += "/vxdotitle false def\n\n";
    }
    if (dofilename) {
        std::string name = g->name.value_or("");
        repl(name, '\\', '/');
        appendf(out, "/vxfilename (%s) def\n/vxdofilename true def\n\n", ps_string(name).c_str());
    } else {
        out += "/vxdofilename false def\n\n";
    }
    if (with_colour) {
        out += "/vxcolarray\n [\n";
        for (const auto& c : rgb) appendf(out, "  [%f %f %f]\n", c[0], c[1], c[2]);
        for (int i = 0; i < 6; ++i) out += " [0.0 0.0 0.0]\n";
        out += " ] def\n\n";
    }

    // 11. The type procedure: a palette number and a shape name for each value.
    const int f = g->curfield >= 0 && g->curfield < max_fields ? g->curfield : 0;
    out += "/nodeshape {\n/type exch def\n";
    for (int i = 0; i < max_values; ++i) {
        const auto& value = g->types[static_cast<std::size_t>(f)][static_cast<std::size_t>(i)];
        if (i > 0 && !value) break;
        const int shape = node_shape[static_cast<std::size_t>(i)];
        const char* shape_name = shape >= 0 && shape < nshapes ? shapenames[shape] : "Shapeless";
        const std::string text = value ? comment_text(*value) : "No types";
        if (with_colour)
            appendf(out, "type /type%d_vxn eq {%d /%s} if %% (%s)\n", i,
                    g->colours[static_cast<std::size_t>(f)][static_cast<std::size_t>(i)] & 15, shape_name,
                    text.c_str());
        else
            appendf(out, "type /type%d_vxn eq {0 /%s} if %% (%s)\n", i, shape_name, text.c_str());
    }
    out += "} def\n\n";

    // 12-14. Settings and the font (turned to Latin-1, so that names keep their letters).
    appendf(out, "%% Defaults for this graph\n/vxfontsize %d def\n", fontsize);
    appendf(out, "/vxlinebase %f def\n", linewidth);
    appendf(out, "/vxdoarrows %s def\n", arrows ? "true" : "false");
    appendf(out, "/vxlinecolour %s def\n", coloured_lines ? "true" : "false");
    if (coloured_lines) {
        out += "/vxlinepal [";
        for (const auto& c : line_print_rgb) appendf(out, " [%.2f %.2f %.2f]", c[0], c[1], c[2]);
        out += " ] def\n/vxlinecols [";
        for (const std::int16_t c : line_colours) appendf(out, " %d", c & 15);
        out += " ] def\n";
    }
    const int vxwidth = static_cast<int>(width * 72.0f);
    const int vxheight = static_cast<int>(height * 72.0f);
    const int vxleft = static_cast<int>(left * 72.0f);
    const int vxbottom = static_cast<int>(bottom * 72.0f);
    appendf(out, "/vxwidth %d def\n/vxheight %d def\n/vxleft %d def\n/vxbottom %d def\n", vxwidth, vxheight,
            vxleft, vxbottom);
    const int box[4] = {box_l, box_b, box_r, box_t};
    double rect[4];
    fit_rect(vxleft, vxbottom, vxwidth, vxheight, box, rect);
    appendf(out, "/vxfitrect [%.2f %.2f %.2f %.2f] def\n", rect[0], rect[1], rect[2], rect[3]);
    appendf(out, "/%s findfont vxfontsize scalefont setfont\n", fontname);
    // PostScript's Latin-1 vector has curly quotes at 39 and 96; Latin-1 has the straight ones.
    out +=
        "currentfont dup length dict begin {1 index /FID ne {def} {pop pop} ifelse} forall\n"
        "/Encoding ISOLatin1Encoding 256 array copy dup 39 /quotesingle put dup 96 /grave put def\n"
        "currentdict end /vxlatin1 exch definefont setfont\n\n";

    // 15. The mapping.
    appendf(out, "%% Specifics for this graph\n/vxtx %ld (%s) stringwidth pop sub def\n",
            static_cast<long>(L->x), measured(L).c_str());
    out += "/vxty 0 vxfontsize sub def\n";
    appendf(out, "/vxscalex vxwidth %d (%s) stringwidth pop add (%s) stringwidth pop add div def\n",
            static_cast<int>(R->x - L->x), measured(L).c_str(), measured(R).c_str());
    appendf(out, "/vxscaley vxheight %d vxfontsize 4 mul add div def\n", static_cast<int>(B->y - T->y));

    // 16. The node procedure.
    out += "/nodeshow {\n nodeshape /shape exch def ";
    out += with_colour ? "vxsetcol\n" : "pop\n";
    for (int i = 0; i < nshapes; ++i)
        appendf(out, " shape /%s eq {%sshow} if\n", shapenames[i], shapenames[i]);
    out += "} def\n";

    // 17-18. The prologue and the nodes.
    out += ps_prologue;
    for (const ps_node& n : nodes)
        appendf(out, "/n_%d {%3ld %3ld (%s) /type%d_vxn} def\n", n.k, n.X, n.Y,
                ps_string(picture_label(n.n, n.k)).c_str(), n.t);

    // The fit of every mark into the rectangle.
    appendf(out, "%zu vxfitbegin\n", nodes.size() + marks.size());
    for (const ps_node& n : nodes)
        appendf(out, "n_%d %.2f %d vxfitnode\n", n.k, n.line_half, n.arrow ? 1 : 0);
    for (const auto& [p, half] : marks) appendf(out, "%.2f %.2f %.2f vxfitpoint\n", p.x, p.y, half);
    out += "vxfit\n";

    // 19. Lines.
    for (const ps_line& l : lines) {
        const int from = nodes[static_cast<std::size_t>(l.from)].k;
        const int to = nodes[static_cast<std::size_t>(l.to)].k;
        out += dash_commands[l.style & 3];
        if (l.curved)
            appendf(out, "n_%d n_%d %d %ld %ld %ld %ld vxcurve\n", from, to, l.w, l.p1x, l.p1y, l.p2x, l.p2y);
        else
            appendf(out, "n_%d n_%d %d vxline\n", from, to, l.w);
        if ((l.style & 3) != 0) out += "[] 0 setdash\n";
    }

    // 20-21. Nodes over the lines, and the page.
    out += "1 setlinewidth\n";
    for (const ps_node& n : nodes) appendf(out, "n_%d nodeshow\n", n.k);
    if (!encapsulated) out += "\nshowpage\n";
    return out;
}

void save_ps(const char* file) {
    if (const std::string problem = ps_settings_problem(); !problem.empty()) {
        info_box(problem.c_str());
        return;
    }
    graph* g = current_graph;
    // What lies on the screen is measured against the drawing area; the
    // dialogs keep the viewport they are shown in.
    bool on_screen = true;
    if (zoomed) {
        const drawing_area_view view;
        on_screen = nodes_on_screen(g) > 0;
    }
    if (!on_screen) {
        info_box("No node lies wholly on the screen: there is nothing to save.");
        return;
    }
    save_file out = openok(file);
    if (!out) return;
    std::string text;
    try {
        const drawing_area_view view;
        export_guard guard(g);
        if (zoomed) guard.hide_offscreen();
        text = ps_text(g, picture_date());
    } catch (const std::bad_alloc&) {
        info_box("Not enough memory to make the picture.");
        return;
    }
    std::fwrite(text.data(), 1, text.size(), out.fp());
    close_saved(out);
}

void do_ps() {
    const char* format = encapsulated ? "eps" : "ps";
    generic_save(format, format, save_ps);
}

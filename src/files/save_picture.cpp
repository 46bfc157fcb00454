// The SVG, PDF and PNG pictures: draws a picture_layout through cairo (lines,
// arrowheads, then nodes with their labels, then the title and the file
// name) on an SVG, PDF or image surface, and the writers save_svg, save_pdf
// and save_png, which go through openok.  Owns png_scale; its reset also
// clears the batch switches of the saves.
#include "files/files.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <algorithm>
#include <cmath>
#include <new>

#include "draw/draw.h"
#include "files/export_internal.h"
#include "ui/dialog.h"
#include "ui/screen.h"
#include "ui/settings.h"

float png_scale = 0;

namespace {

constexpr double arrow_length = 5;        // an arrowhead's length along its line, points at mark 1
constexpr double arrow_half = 2;          // half its width at the base
constexpr double max_png_pixels = 200e6;  // a larger vector PNG is refused rather than half made

// The dash patterns of the screen's line styles, points at mark 1 (those of the PostScript picture).
const std::vector<double> dash_patterns[4] = {{}, {2}, {3, 2, 2, 2}, {4}};

// The screen's colour of a palette number, 0 to 1.
void screen_colour(int entry, double rgb[3]) {
    std::uint8_t c[3];
    palette_rgb(entry & 15, c);
    for (int i = 0; i < 3; ++i) rgb[i] = c[i] / 255.0;
}

void set_colour(cairo_t* cr, const double rgb[3]) {
    cairo_set_source_rgb(cr, rgb[0], rgb[1], rgb[2]);
}

void shape_path(cairo_t* cr, const picture_node& n) {
    cairo_new_path(cr);
    switch (n.shape) {
        case shape_ellipse:
            cairo_save(cr);
            cairo_translate(cr, n.x, n.y);
            cairo_scale(cr, n.hw, n.hh);
            cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(cr);
            cairo_close_path(cr);
            break;
        case shape_diamond:
            cairo_move_to(cr, n.x - n.hw, n.y);
            cairo_line_to(cr, n.x, n.y - n.hh);
            cairo_line_to(cr, n.x + n.hw, n.y);
            cairo_line_to(cr, n.x, n.y + n.hh);
            cairo_close_path(cr);
            break;
        default:
            cairo_rectangle(cr, n.x - n.hw, n.y - n.hh, 2 * n.hw, 2 * n.hh);
            break;
    }
}

void draw_text(cairo_t* cr, const std::string& text, double x, double y, double size) {
    cairo_set_font_size(cr, size);
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
}

void draw_picture(cairo_t* cr, const picture_layout& p, cairo_font_face_t* face) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_font_face(cr, face);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
    const double m = p.mark;

    // Lines, then arrowheads, then nodes, as the screen draws them.  The lines of
    // one look (colour, width, dashes) are one path, stroked once, in the order
    // each look first appears; so are the arrowheads of one colour.  (A picture of
    // thousands of lines is then thousands of path pieces, not of strokes.)
    struct look {
        int colour, dash;
        double width;
        std::vector<std::size_t> lines;
    };
    std::vector<look> looks;
    for (std::size_t i = 0; i < p.lines.size(); ++i) {
        const picture_line& l = p.lines[i];
        auto it = std::find_if(looks.begin(), looks.end(), [&](const look& k) {
            return k.colour == l.colour && k.dash == l.dash && k.width == l.width;
        });
        if (it == looks.end()) it = looks.insert(looks.end(), look{l.colour, l.dash, l.width, {}});
        it->lines.push_back(i);
    }
    const auto line_colour = [&](int colour) {
        double rgb[3] = {0, 0, 0};
        if (colour >= 0)
            for (int i = 0; i < 3; ++i) rgb[i] = line_print_rgb[colour & 15][i];
        set_colour(cr, rgb);
    };
    for (const look& k : looks) {
        line_colour(k.colour);
        cairo_set_line_width(cr, k.width);
        std::vector<double> dashes;
        for (const double d : dash_patterns[k.dash & 3]) dashes.push_back(d * m);
        cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0);
        cairo_new_path(cr);
        for (const std::size_t i : k.lines) {
            const picture_line& l = p.lines[i];
            const picture_node& from = p.nodes[static_cast<std::size_t>(l.from)];
            const picture_node& to = p.nodes[static_cast<std::size_t>(l.to)];
            cairo_move_to(cr, from.x, from.y);
            if (l.curved)
                cairo_curve_to(cr, l.c1.x, l.c1.y, l.c2.x, l.c2.y, to.x, to.y);
            else
                cairo_line_to(cr, to.x, to.y);
        }
        cairo_stroke(cr);
    }
    cairo_set_dash(cr, nullptr, 0, 0);
    std::vector<int> head_colours;
    for (const look& k : looks)
        if (std::find(head_colours.begin(), head_colours.end(), k.colour) == head_colours.end())
            head_colours.push_back(k.colour);
    for (const int colour : head_colours) {
        line_colour(colour);
        cairo_new_path(cr);
        for (const picture_line& l : p.lines) {
            if (!l.arrow || l.colour != colour) continue;
            const double len = std::hypot(l.toward.x, l.toward.y);
            const double dx = l.toward.x / len, dy = l.toward.y / len;
            const double bx = l.tip.x - dx * arrow_length * m, by = l.tip.y - dy * arrow_length * m;
            cairo_move_to(cr, l.tip.x, l.tip.y);
            cairo_line_to(cr, bx - dy * arrow_half * m, by + dx * arrow_half * m);
            cairo_line_to(cr, bx + dy * arrow_half * m, by - dx * arrow_half * m);
            cairo_close_path(cr);
        }
        cairo_fill(cr);
    }

    // Nodes in chain order: the shape filled in its value's colour (white on a
    // monochrome screen) and outlined, a shapeless node only blanking the lines under its label.
    const double white[3] = {1, 1, 1}, black[3] = {0, 0, 0};
    for (const picture_node& n : p.nodes) {
        double fill[3] = {1, 1, 1};
        if (colourp && n.shape != shape_shapeless) screen_colour(n.colour, fill);
        shape_path(cr, n);
        set_colour(cr, fill);
        if (n.shape == shape_shapeless) {
            cairo_fill(cr);
        } else {
            cairo_fill_preserve(cr);
            cairo_set_source_rgb(cr, 0, 0, 0);
            cairo_set_line_width(cr, m);
            cairo_stroke(cr);
        }
        if (n.label.empty()) continue;
        // Black, or white where the fill is too dark for black to read.
        const double light = 0.299 * fill[0] + 0.587 * fill[1] + 0.114 * fill[2];
        set_colour(cr, light < 0.45 ? white : black);
        draw_text(cr, n.label, n.x - n.label_width * m / 2, n.y + n.baseline * m, p.font_size * m);
    }

    cairo_set_source_rgb(cr, 0, 0, 0);
    for (const picture_text_line* t : {&p.title, &p.file_name})
        if (!t->text.empty()) draw_text(cr, t->text, t->x, t->y, p.font_size * t->scale);
}

cairo_status_t append_bytes(void* closure, const unsigned char* data, unsigned int length) {
    try {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    } catch (const std::bad_alloc&) {
        return CAIRO_STATUS_NO_MEMORY;
    }
    return CAIRO_STATUS_SUCCESS;
}

// The cairo face behind the labels' font.
cairo_font_face_t* label_face() {
    cairo_scaled_font_t* font = picture_font(12);
    if (!font) return nullptr;
    cairo_font_face_t* face = cairo_scaled_font_get_font_face(font);
    cairo_font_face_reference(face);
    cairo_scaled_font_destroy(font);
    return face;
}

// cairo numbers the surfaces of a run from one up, so that an SVG picture's
// group would be named by how many pictures the run made before it; the one
// surface group of a picture is named surface1, so that the same picture is
// the same text.  (A picture refers to no group by name.)
void name_svg_surface(std::string& svg) {
    constexpr std::string_view open = "<g id=\"surface";
    const std::size_t at = svg.find(open);
    if (at == std::string::npos || svg.find("#surface") != std::string::npos) return;
    std::size_t end = at + open.size();
    while (end < svg.size() && svg[end] >= '0' && svg[end] <= '9') ++end;
    if (end < svg.size() && svg[end] == '"') svg = svg.substr(0, at + open.size()) + "1" + svg.substr(end);
}

// A PDF date (ISO 8601, UTC) for seconds since 1970.
std::string pdf_date(std::time_t when) {
    std::tm utc{};
    char text[32];
    if (!gmtime_r(&when, &utc) || !std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc)) return "";
    return text;
}

// The picture of current_graph in format to file, as save_ps saves its own.
void save_vector(const char* file, picture_format format) {
    if (const std::string problem = picture_problem(); !problem.empty()) {
        info_box(problem.c_str());
        return;
    }
    graph* g = current_graph;
    const drawing_area_view view;  // what lies on the screen is measured against the drawing area
    if (zoomed && nodes_on_screen(g) == 0) {
        info_box("No node lies wholly on the screen: there is nothing to save.");
        return;
    }
    if (format == picture_format::png) {
        const double w = std::floor(static_cast<int>(width * 72.0f) * static_cast<double>(png_scale));
        const double h = std::floor(static_cast<int>(height * 72.0f) * static_cast<double>(png_scale));
        if (w < 1 || h < 1 || w * h > max_png_pixels) {
            info_box("The PNG scale makes a picture of no pixels or of too many to write.");
            return;
        }
    }
    save_file out = openok(file);
    if (!out) return;
    std::optional<std::string> bytes;
    try {
        export_guard guard(g);
        if (zoomed) guard.hide_offscreen();
        if (const std::optional<picture_layout> p = layout_picture(g))
            bytes = picture_file(*p, format, png_scale, picture_epoch());
    } catch (const std::bad_alloc&) {
        info_box("Not enough memory to make the picture.");
        return;
    }
    if (!bytes) {
        info_box(("Cannot write file " + out.target() + ".").c_str());
        return;
    }
    std::fwrite(bytes->data(), 1, bytes->size(), out.fp());
    close_saved(out);
}

}  // namespace

std::optional<std::string> picture_file(const picture_layout& p, picture_format format, double scale,
                                        std::optional<std::time_t> date) {
    cairo_font_face_t* face = label_face();
    if (!face) return std::nullopt;
    std::string bytes;
    cairo_surface_t* surface = nullptr;
    switch (format) {
        case picture_format::svg:
            surface = cairo_svg_surface_create_for_stream(append_bytes, &bytes, p.width, p.height);
            break;
        case picture_format::pdf:
            surface = cairo_pdf_surface_create_for_stream(append_bytes, &bytes, p.width, p.height);
            if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
                // The same bytes for the same picture: the dates are the picture's own, never the clock's.
                const std::string when = pdf_date(date.value_or(std::time(nullptr)));
                cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATE_DATE, when.c_str());
                cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_MOD_DATE, when.c_str());
                cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "Vexlo");
            }
            break;
        case picture_format::png:
            surface =
                cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(std::floor(p.width * scale)),
                                           static_cast<int>(std::floor(p.height * scale)));
            break;
    }
    cairo_t* cr = cairo_create(surface);
    if (format == picture_format::png) cairo_scale(cr, scale, scale);
    draw_picture(cr, p, face);
    bool ok = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    if (format == picture_format::png && ok)
        ok = cairo_surface_write_to_png_stream(surface, append_bytes, &bytes) == CAIRO_STATUS_SUCCESS;
    cairo_surface_finish(surface);
    ok = ok && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    cairo_font_face_destroy(face);
    if (!ok) return std::nullopt;
    if (format == picture_format::svg) name_svg_surface(bytes);
    return bytes;
}

std::optional<std::string> screen_png() {
    std::string bytes;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, screen_width, screen_height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return std::nullopt;
    }
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    std::uint8_t palette[16][3];
    for (int i = 0; i < 16; ++i) palette_rgb(i, palette[i]);
    for (int y = 0; y < screen_height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < screen_width; ++x) {
            const std::uint8_t* c = palette[framebuffer[y][x] & 15];
            row[x] = static_cast<std::uint32_t>(c[0]) << 16 | static_cast<std::uint32_t>(c[1]) << 8 | c[2];
        }
    }
    cairo_surface_mark_dirty(surface);
    const bool ok = cairo_surface_write_to_png_stream(surface, append_bytes, &bytes) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!ok) return std::nullopt;
    return bytes;
}

void save_svg(const char* file) {
    save_vector(file, picture_format::svg);
}

void save_pdf(const char* file) {
    save_vector(file, picture_format::pdf);
}

void save_png(const char* file) {
    if (png_scale > 0) return save_vector(file, picture_format::png);
    std::optional<std::string> bytes;
    try {
        bytes = screen_png();
    } catch (const std::bad_alloc&) {
    }
    save_file out = openok(file);
    if (!out) return;
    if (!bytes) {
        info_box(("Cannot write file " + out.target() + ".").c_str());
        return;
    }
    std::fwrite(bytes->data(), 1, bytes->size(), out.fp());
    close_saved(out);
}

void reset_picture_state() {
    png_scale = 0;
    replace_without_asking = false;
    fixed_picture_dates = false;
}

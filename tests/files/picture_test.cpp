// The SVG, PDF and PNG pictures: golden SVG text for a tiny network, the
// arrowheads' tips on the true outline of box, ellipse and diamond, the fit
// of wide marks into the page, labels as UTF-8, and what librsvg and poppler
// draw of the files (ink at the nodes, every label, the arrowheads where the
// geometry puts them); the morph's film as giflib decodes it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "draw/draw.h"
#include "files/files.h"
#include "platform/platform.h"
#include "support/netbuild.h"
#include "support/readers.h"
#include "support/session.h"
#include "ui/screen.h"
#include "ui/settings.h"

namespace {

class picture_test : public net_test {
  protected:
    // g, made the current graph (the picture takes its styles from it).
    graph* current(const char* description) {
        graph* g = net(description);
        if (!shown_) shown_ = current_graph;  // the start's graph, given back at the end
        current_graph = g;
        return g;
    }
    void TearDown() override {
        if (shown_) current_graph = shown_;
        net_test::TearDown();
    }
    std::string file(const picture_layout& p, picture_format f, const char* name) {
        const std::optional<std::string> bytes = picture_file(p, f, 1, 0);
        EXPECT_TRUE(bytes.has_value());
        const std::string path = dir_.path(name);
        write_file(path, bytes.value_or(""));
        return path;
    }
    temp_dir dir_{"vexlo_picture"};
    graph* shown_ = nullptr;
};

// Each node's value in field 0 picks its shape: value 1 a box, 2 an ellipse, 3 a diamond, 0 shapeless.
void set_value(graph* g, int index, int value) {
    nth_node(g, index)->type[0] = static_cast<std::int16_t>(value);
}

const picture_line* line_between(const picture_layout& p, int from, int to) {
    for (const picture_line& l : p.lines)
        if (l.from == from && l.to == to) return &l;
    return nullptr;
}

TEST_F(picture_test, a_tiny_network_as_svg_text) {
    colourp = 1;
    graph* g = current("fields=f; a b; a.f=x b.f=y; a@100,100 b@300,200; a>b:2 b>a~.2,.1,.8,.9");
    const std::optional<picture_layout> p = layout_picture(g);
    ASSERT_TRUE(p);
    const std::string golden = read_file(std::string(VEXLO_SOURCE_DIR) + "/tests/files/golden/tiny.svg");
    EXPECT_EQ(picture_file(*p, picture_format::svg, 1, std::nullopt).value_or(""), golden);
}

// An arrowhead from a node at (x, y) to the target at (300, 200), whose shape its value picks.
struct tip_case {
    const char* what;
    int value;  // the target's value: 1 box, 2 ellipse, 3 diamond, 0 shapeless
    int x, y;   // where the line comes from
    bool curved;
};

const tip_case tip_cases[] = {
    {"box from the left", 1, 100, 200, false},    {"box from above right", 1, 450, 60, false},
    {"ellipse diagonally", 2, 100, 60, false},    {"ellipse from below", 2, 300, 420, false},
    {"diamond diagonally", 3, 140, 60, false},    {"diamond from the right", 3, 600, 210, false},
    {"shapeless diagonally", 0, 100, 100, false}, {"ellipse along a curve", 2, 100, 100, true},
    {"diamond along a curve", 3, 500, 400, true}, {"box along a curve", 1, 120, 380, true},
};

// Which side of a shape of half-extents hw, hh the point (dx, dy) from its centre is on: 1 on the outline.
double outline_measure(int shape, double hw, double hh, double dx, double dy) {
    const double ax = std::fabs(dx) / hw, ay = std::fabs(dy) / hh;
    if (shape == shape_ellipse) return std::sqrt(ax * ax + ay * ay);
    if (shape == shape_diamond) return ax + ay;
    return std::max(ax, ay);
}

TEST_F(picture_test, arrowheads_end_on_the_true_outline) {
    for (const tip_case& c : tip_cases) {
        SCOPED_TRACE(c.what);
        graph* g = current(c.curved ? "s t; s>t~.1,.9,.3,1.2" : "s t; s>t");
        nth_node(g, 1)->x = c.x;
        nth_node(g, 1)->y = c.y;
        nth_node(g, 2)->x = 300;
        nth_node(g, 2)->y = 200;
        set_value(g, 2, c.value);
        const std::optional<picture_layout> p = layout_picture(g);
        ASSERT_TRUE(p);
        const picture_line* l = line_between(*p, 0, 1);
        ASSERT_TRUE(l && l->arrow);
        const picture_node& to = p->nodes[1];
        const double dx = l->tip.x - to.x, dy = l->tip.y - to.y;
        EXPECT_NEAR(outline_measure(to.shape, to.hw, to.hh, dx, dy), 1.0, 1e-6);
        if (!c.curved) {
            // On the line from the source's centre, which points at the target's centre.
            const picture_node& from = p->nodes[0];
            const double cross =
                (l->tip.x - from.x) * (to.y - from.y) - (l->tip.y - from.y) * (to.x - from.x);
            EXPECT_NEAR(cross / std::hypot(to.x - from.x, to.y - from.y), 0, 1e-6);
        }
        // Not where the ray meets the bounding box, for the shapes that are not boxes.
        if ((to.shape == shape_ellipse || to.shape == shape_diamond) && !c.curved && std::fabs(dx) > 1 &&
            std::fabs(dy) > 1) {
            EXPECT_LT(outline_measure(shape_box, to.hw, to.hh, dx, dy), 0.95);
        }
        // The head points into the target.
        EXPECT_GT(l->toward.x * (to.x - l->tip.x) + l->toward.y * (to.y - l->tip.y), 0);
    }
}

TEST_F(picture_test, wide_marks_are_fitted_into_the_page) {
    // A long name beside the rightmost node (the mapping leaves room for the rightmost
    // node's own name only), a diamond at the bottom, a loop at the top.
    graph* g = current("a b c; a>a c>b; a@316,5 b@630,225 c@600,445");
    nth_node(g, 3)->name = "a very long name that reaches far beyond the drawing";
    set_value(g, 3, 3);
    const std::optional<picture_layout> p = layout_picture(g);
    ASSERT_TRUE(p);
    for (const picture_node& n : p->nodes) {
        SCOPED_TRACE(n.label);
        const double half = std::max(n.hw, n.label_width * p->mark / 2);
        EXPECT_GE(n.x - half, 0);
        EXPECT_LE(n.x + half, p->width);
        EXPECT_GE(n.y - n.hh, 0);
        EXPECT_LE(n.y + n.hh, p->height);
    }
    EXPECT_LT(p->mark, 1.0);  // the long name alone is wider than the page can hold at its size
    // A small drawing keeps the marks at their size.
    const std::optional<picture_layout> q = layout_picture(current("x y; x>y; x@100,100 y@400,300"));
    ASSERT_TRUE(q);
    EXPECT_EQ(q->mark, 1.0);
}

TEST_F(picture_test, a_loop_stands_above_its_node) {
    for (int value = 0; value < 4; ++value) {
        graph* g = current("a b; a>a a>b; a@316,5 b@300,300");  // a at the top of the drawing
        set_value(g, 1, value);
        const std::optional<picture_layout> p = layout_picture(g);
        ASSERT_TRUE(p);
        const picture_line* loop = line_between(*p, 0, 0);
        ASSERT_TRUE(loop && loop->loop && !loop->arrow);
        const picture_node& a = p->nodes[0];
        // The curve's top (three quarters of the way to its control points) clears the shape and stays on the
        // page.
        const double top = a.y + 0.75 * (loop->c1.y - a.y);
        EXPECT_LT(top, a.y - a.hh - 0.5 * p->font_size * p->mark) << "value " << value;
        EXPECT_GT(top - loop->width / 2, 0) << "value " << value;
        EXPECT_DOUBLE_EQ(loop->c1.y, loop->c2.y);
        EXPECT_DOUBLE_EQ(a.x - loop->c1.x, loop->c2.x - a.x);
    }
}

struct text_case {
    const char* bytes;
    const char* utf8;
};

const text_case text_cases[] = {
    {"plain", "plain"},
    {"Jos\xc3\xa9", "Jos\xc3\xa9"},                // UTF-8 stays
    {"Jos\xe9", "Jos\xc3\xa9"},                    // a Latin-1 byte becomes its letter
    {"a\tb\x7f", "a?b?"},                          // control bytes have no glyph
    {"\xe2\x82", "\xc3\xa2\xc2\x82"},              // a cut sequence is Latin-1
    {"\xed\xa0\x80", "\xc3\xad\xc2\xa0\xc2\x80"},  // a surrogate is no UTF-8
    {"\xf0\x9f\x99\x82", "\xf0\x9f\x99\x82"},      // four bytes
};

TEST(picture_text, labels_become_utf8) {
    for (const text_case& c : text_cases) EXPECT_EQ(picture_text(c.bytes), c.utf8) << c.bytes;
}

// The colour of page point (x, y) in an RGB picture at zoom pixels a point.
struct rendered {
    std::vector<std::uint8_t> rgb;
    unsigned w = 0, h = 0;
    double zoom = 1;
    const std::uint8_t* at(double x, double y) const {
        const auto px = static_cast<unsigned>(std::lround(x * zoom)),
                   py = static_cast<unsigned>(std::lround(y * zoom));
        return px < w && py < h ? &rgb[(static_cast<std::size_t>(py) * w + px) * 3] : nullptr;
    }
    bool dark(double x, double y) const {
        const std::uint8_t* c = at(x, y);
        return c && c[0] < 90 && c[1] < 90 && c[2] < 90;
    }
    bool white(double x, double y) const {
        const std::uint8_t* c = at(x, y);
        return c && c[0] > 240 && c[1] > 240 && c[2] > 240;
    }
};

struct reader_case {
    const char* name;
    picture_format format;
    rendered (*render)(const std::string& path);
};

const reader_case reader_cases[] = {
    {"librsvg", picture_format::svg,
     [](const std::string& path) {
         rendered r;
         r.zoom = 4;
         r.rgb = rsvg_pixels(path, r.zoom, &r.w, &r.h);
         return r;
     }},
    {"poppler", picture_format::pdf,
     [](const std::string& path) {
         rendered r;
         r.zoom = 4;
         r.rgb = poppler_pixels(path, 288, &r.w, &r.h);
         return r;
     }},
};

TEST_F(picture_test, the_readers_draw_nodes_labels_and_arrowheads_where_they_belong) {
    colourp = 1;
    set_up_colours();
    graph* g = current(
        "hub box oval kite; hub>box hub>oval hub>kite box>oval; hub@316,225 box@80,60 oval@560,70 "
        "kite@300,420");
    set_value(g, 1, 2);
    set_value(g, 2, 1);
    set_value(g, 3, 2);
    set_value(g, 4, 3);
    const std::optional<picture_layout> p = layout_picture(g);
    ASSERT_TRUE(p);
    for (const reader_case& c : reader_cases) {
        SCOPED_TRACE(c.name);
        const rendered r = c.render(file(*p, c.format, c.format == picture_format::svg ? "r.svg" : "r.pdf"));
        ASSERT_FALSE(r.rgb.empty());
        EXPECT_EQ(r.w, static_cast<unsigned>(p->width * r.zoom));
        for (const picture_node& n : p->nodes) {
            SCOPED_TRACE(n.label);
            // The fill: the value's colour on the screen, beside the label inside the outline.
            const std::uint8_t* fill = r.at(n.x + n.hw - 2, n.y);
            ASSERT_TRUE(fill);
            std::uint8_t want[3];
            palette_rgb(n.colour, want);
            for (int k = 0; k < 3; ++k) EXPECT_NEAR(fill[k], want[k], 12) << "channel " << k;
            // The label: ink of another colour between the label's ends.
            int label_ink = 0;
            for (double dx = -n.label_width / 2; dx <= n.label_width / 2; dx += 0.25)
                for (double dy = -p->font_size / 3; dy <= p->font_size / 3; dy += 0.25)
                    if (const std::uint8_t* c = r.at(n.x + dx, n.y + dy))
                        label_ink +=
                            std::abs(c[0] - fill[0]) + std::abs(c[1] - fill[1]) + std::abs(c[2] - fill[2]) >
                            300;
            EXPECT_GT(label_ink, 20) << "no label";
        }
        for (const picture_line& l : p->lines) {
            const picture_node& to = p->nodes[static_cast<std::size_t>(l.to)];
            SCOPED_TRACE(to.label);
            ASSERT_TRUE(l.arrow);
            const double len = std::hypot(l.toward.x, l.toward.y);
            const double ux = l.toward.x / len, uy = l.toward.y / len;
            // Just outside the outline the ink is as wide as the head there (1.2 points; the
            // line alone is 0.5), so the head reaches the outline: across the line, dark points.
            const auto ink_across = [&](double back) {
                int dark = 0;
                for (double t = -3; t <= 3; t += 0.125)
                    dark += r.dark(l.tip.x - ux * back - uy * t, l.tip.y - uy * back + ux * t) ? 1 : 0;
                return dark * 0.125;
            };
            EXPECT_GT(ink_across(1.5 * p->mark), 0.85);
            // and it goes no further: past the outline is the fill (the labels are white here).
            EXPECT_FALSE(r.dark(l.tip.x + ux * 1.5, l.tip.y + uy * 1.5));
        }
    }
}

TEST_F(picture_test, png_at_a_scale_and_the_screen) {
    graph* g = current("a b; a>b; a@100,100 b@300,200");
    const std::optional<picture_layout> p = layout_picture(g);
    ASSERT_TRUE(p);
    const std::string path = dir_.path("x4.png");
    write_file(path, picture_file(*p, picture_format::png, 4, std::nullopt).value_or(""));
    unsigned w = 0, h = 0;
    EXPECT_FALSE(read_png_rgb(path, &w, &h).empty());
    EXPECT_EQ(w, 1440u);
    EXPECT_EQ(h, 1440u);
    // The screen: 640 by 480, each pixel its palette entry's colour.
    setfillstyle(solid_fill, 4);
    bar(10, 20, 30, 40);
    const std::string shot = dir_.path("screen.png");
    write_file(shot, screen_png().value_or(""));
    const std::vector<std::uint8_t> rgb = read_png_rgb(shot, &w, &h);
    ASSERT_EQ(w, 640u);
    ASSERT_EQ(h, 480u);
    std::uint8_t red[3];
    palette_rgb(4, red);
    const std::uint8_t* c = &rgb[(30 * 640 + 20) * 3];
    EXPECT_EQ(std::vector<int>(c, c + 3), std::vector<int>(red, red + 3));
}

TEST(film, every_frame_decodes_with_the_display_pace_and_plays_once) {
    film f;
    for (int i = 0; i < 3; ++i) {
        setfillstyle(solid_fill, 2 + i);
        bar(graph_left, graph_top, graph_left + 40 * (i + 1), graph_top + 30);
        add_film_frame(f);
    }
    const std::optional<std::string> bytes = film_gif(f, 2);
    ASSERT_TRUE(bytes);
    const temp_dir dir("vexlo_film");
    const std::string path = dir.path("film.gif");
    write_file(path, *bytes);
    gif_picture gif;
    ASSERT_TRUE(read_gif(path, &gif));
    EXPECT_EQ(gif.version, "GIF89a");
    EXPECT_EQ(gif.images, 3);
    EXPECT_EQ(gif.delays, std::vector<int>({2, 2, 2}));
    EXPECT_FALSE(gif.loops);
    EXPECT_EQ(gif.width, 633);
    EXPECT_EQ(gif.height, 452);
    ASSERT_EQ(gif.colours.size(), 16u);
    std::uint8_t rgb[3];
    palette_rgb(2, rgb);
    EXPECT_EQ(gif.colours[2], (std::array<int, 3>{rgb[0], rgb[1], rgb[2]}));
    EXPECT_EQ(gif.pixels[0], 2);  // the first frame's top-left pixel
    EXPECT_FALSE(film_gif(film{}, 2));
}

}  // namespace

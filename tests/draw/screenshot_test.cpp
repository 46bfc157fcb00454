// Screenshots of typical nodes and lines for a person to look at: written
// only when VEXLO_DRAW_SHOTS names a directory, so ordinary runs draw nothing to disk.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "draw/draw_fixture.h"
#include "shell/shell.h"
#include "ui/screen.h"
#include "ui/settings.h"

namespace {

// The picture: every shape in every label mode, lines of several strengths
// in both line modes, a loop, curves with arrowheads, and a clipped label.
void draw_sampler(int colour) {
    colourp = static_cast<std::int16_t>(colour);
    set_up_colours();
    setfillstyle(solid_fill, main_bk);
    bar(0, 0, 639, 479);
    set_graph_viewport();
    const char* names[] = {"Anna", "Bert", "Carla", "Dieter"};
    const int modes[] = {0, 1, 2, 3};
    for (int row = 0; row < 4; ++row) {
        shownames = static_cast<std::int16_t>(modes[row]);
        for (int type = 0; type < 4; ++type)
            add_node(names[type], 40 + 70 * type, 30 + 40 * row, type)->draw();
    }
    shownames = 3;
    node* a = add_node("Anna", 380, 40, 1);
    node* b = add_node("Bert", 560, 40, 2);
    node* c = add_node("Carla", 380, 170, 3);
    node* d = add_node("Dieter", 560, 170, 0);
    node* e = add_node("Eva", 470, 260, 1);
    nodelist* ab = add_line(a, b, 1);
    nodelist* bd = add_line(b, d, 2);
    nodelist* dc = add_line(d, c, 7);
    nodelist* ca = add_line(c, a, 3);
    nodelist* ae = add_line(a, e, 5);
    bend(ae, 0.2f, 0.9f, 0.5f, 1.1f);
    nodelist* ee = add_line(e, e, 1);
    nodelist* ed = add_line(e, d, 4);
    bend(ed, 1.0f, 0.0f, 1.0f, 0.0f);
    struct drawn {
        node *from, *to;
        nodelist* cell;
    };
    const drawn lines[] = {{a, b, ab}, {b, d, bd}, {d, c, dc}, {c, a, ca},
                           {a, e, ae}, {e, e, ee}, {e, d, ed}};
    for (const drawn& l : lines) {
        setcolor(main_fore);
        setlinestyle(line_style_of(l.cell->strength), 0, line_thick_of(l.cell->strength));
        myline(l.from, l.to, l.cell);
    }
    setlinestyle(solid_line, 0, norm_width);
    setcolor(main_fore);
    setfillstyle(solid_fill, main_fore);
    for (const drawn& l : lines) draw_arrow(l.from, l.to, l.cell, l.cell->strength);
    for (node* n : {a, b, c, d, e}) n->draw();

    // Colour mode below, and a label clipped at the left edge.
    linecolour = 1;
    node* f = add_node("Frank", 60, 330, 1);
    node* g = add_node("Greta", 300, 330, 2);
    node* h = add_node("Hanna", 180, 420, 3);
    nodelist* fg = add_line(f, g, 2);
    nodelist* gh = add_line(g, h, 4);
    nodelist* hf = add_line(h, f, 9);
    for (const drawn& l : {drawn{f, g, fg}, drawn{g, h, gh}, drawn{h, f, hf}}) {
        setcolor(line_colour_of(l.cell->strength));
        myline(l.from, l.to, l.cell);
    }
    for (const drawn& l : {drawn{f, g, fg}, drawn{g, h, gh}, drawn{h, f, hf}})
        draw_arrow(l.from, l.to, l.cell, l.cell->strength);
    for (node* n : {f, g, h}) n->draw();
    add_node("Clipped label", 12, 400, 2)->draw();
    unset_graph_viewport();
}

// Blows the screen rectangle from (x, y), 160 by 120 pixels, up four times over the whole frame.
void magnify(int x, int y) {
    static std::uint8_t part[120][160];
    for (int r = 0; r < 120; ++r)
        for (int c = 0; c < 160; ++c) part[r][c] = framebuffer[y + r][x + c];
    for (int r = 0; r < screen_height; ++r)
        for (int c = 0; c < screen_width; ++c) framebuffer[r][c] = part[r / 4][c / 4];
}

TEST(screenshots, typical_nodes_and_lines) {
    const char* dir = std::getenv("VEXLO_DRAW_SHOTS");
    if (!dir) GTEST_SKIP() << "set VEXLO_DRAW_SHOTS to a directory to write the screenshots";
    for (int colour : {1, 0}) {
        reset_program_state();
        draw_sampler(colour);
        const std::string path = std::string(dir) + (colour ? "/draw_colour.png" : "/draw_mono.png");
        EXPECT_TRUE(write_png(path.c_str())) << path;
    }
    // Close-ups: arrowheads at a box, a bare label and a diamond; a curve's end and the loop.
    const struct {
        int x, y;
        const char* name;
    } closeups[] = {{480, 20, "/draw_zoom_arrows.png"},
                    {440, 180, "/draw_zoom_curve.png"},
                    {0, 320, "/draw_zoom_colour.png"}};
    for (const auto& z : closeups) {
        reset_program_state();
        draw_sampler(1);
        magnify(z.x, z.y);
        const std::string path = std::string(dir) + z.name;
        EXPECT_TRUE(write_png(path.c_str())) << path;
    }
}

}  // namespace

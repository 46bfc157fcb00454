// Shared by the picture writers (save_ps.cpp, save_hpgl.cpp, save_gif.cpp,
// picture_layout.cpp, save_picture.cpp): formatted appending, the drawing
// area as the viewport for the length of a save, the guard that leaves the
// network as it was, the line colours on paper and the labels' font.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <cairo.h>

#include "model/model.h"
#include "platform/platform.h"

// Appends printf-formatted text to out (any length).
void appendf(std::string& out, const char* fmt, ...) __attribute__((format(printf, 2, 3)));

// The drawing area is the viewport (curmaxx, curmaxy 632 by 451) while it lives;
// the viewport and sizes in force before come back afterwards.
class drawing_area_view {
  public:
    drawing_area_view();
    ~drawing_area_view();
    drawing_area_view(const drawing_area_view&) = delete;
    drawing_area_view& operator=(const drawing_area_view&) = delete;

  private:
    viewporttype saved_{};
    std::int16_t maxx_, maxy_;
};

// What a picture writer may touch for a while and must give back: the four
// extreme nodes (bounding_box sets them) and, with hide_offscreen, the shown
// nodes that do not lie wholly on the screen, with changed and components_old.
class export_guard {
  public:
    explicit export_guard(graph* g);
    ~export_guard();  // shows the hidden nodes again, restores the flags and the extreme nodes
    export_guard(const export_guard&) = delete;
    export_guard& operator=(const export_guard&) = delete;

    // Hides (takeout) every shown node not wholly inside the current viewport.
    void hide_offscreen();

  private:
    graph* g_;
    node *left_, *top_, *right_, *bottom_;
    char changed_;
    int components_old_;
    std::vector<node*> hidden_;
};

// How many shown nodes of g lie wholly inside the current viewport (node::onscreen).
int nodes_on_screen(const graph* g);

// The print colour (red, green, blue from 0 to 1) of every palette number for
// lines coloured by strength: the screen's colours, darker where they would not show on paper.
extern const float line_print_rgb[16][3];

// The label of n, number k on the chain: what the screen shows with
// screen_names on ("Save names as on screen?"), else the whole name.
std::string picture_label(const node* n, int k);

// A point of a picture's curve, in the units of the picture's mapping.
struct fpoint {
    double x, y;
};

// The cubic curve with control points p at t (0 to 1).
fpoint bezier_at(const fpoint p[4], double t);

// Appends the points where the cubic curve p turns back in x or in y: with
// its ends, they bound it on both axes.
void curve_turns(const fpoint p[4], std::vector<fpoint>& out);

// ------------------------------------------------------------ PostScript

// The fixed procedures of the PostScript picture (ps_prologue.cpp).
extern const char* const ps_prologue;

// ------------------------------------------------------------ SVG, PDF, PNG

// DejaVu Sans at size points, unhinted (the same widths at every scale), for
// measuring labels; the caller destroys it.  Null when the font can't be loaded.
cairo_scaled_font_t* picture_font(double size);

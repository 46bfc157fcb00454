// Shared by the three picture writers (save_ps.cpp, save_hpgl.cpp,
// save_gif.cpp): formatted appending, the drawing area as the viewport for
// the length of a save, and the guard that leaves the network as it was.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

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

// ------------------------------------------------------------ PostScript

// The fixed procedures of the PostScript picture (ps_prologue.cpp).
extern const char* const ps_prologue;

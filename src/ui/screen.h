// The screen's two areas: the whole screen and the drawing area as clipped
// viewports (with the size of the one set last), the pointer guard every
// drawing operation takes, and the view flags that decide how wide the top
// strip is (the overview picture stands at its right end while zoomed).
#pragma once

#include <cstdint>

// ---------------------------------------------------------------- viewports

extern std::int16_t curmaxx;  // width of the viewport set last: 632 for the drawing area, 639 for the screen
extern std::int16_t curmaxy;  // height of the viewport set last: 451 for the drawing area, 479 for the screen

constexpr int graph_left = 6;  // screen x of the drawing area's left edge (node x = 0)
constexpr int graph_top = 22;  // screen y of the drawing area's top edge (node y = 0)

void set_graph_viewport();    // the drawing area (6,22)-(638,473) becomes the clipped viewport
void unset_graph_viewport();  // the whole screen becomes the clipped viewport
int viewmaxx();               // right - left of the current viewport
int viewmaxy();               // bottom - top of the current viewport

// ------------------------------------------------------------ the view flags

extern std::int16_t
    zoomed;  // 0 (start); non-zero while only part of the network shows; the view moves set it
extern std::int16_t showsmall;  // 1: the overview is shown while zoomed (start 1); read by cleartop

// ----------------------------------------------------------- mouse pointer
//
// Every drawing operation hides the pointer before it draws and shows it
// afterwards; the driver counts, so hides and shows nest.

void hide_pointer();  // pointer off while drawing (counted), through the mouse when there is one
void show_pointer();  // undoes one hide_pointer

// Hides the pointer for the lifetime of the guard.
struct pointer_hidden {
    pointer_hidden() { hide_pointer(); }
    ~pointer_hidden() { show_pointer(); }
    pointer_hidden(const pointer_hidden&) = delete;
    pointer_hidden& operator=(const pointer_hidden&) = delete;
};

void reset_screen_state();  // curmaxx, curmaxy to the whole screen; zoomed 0, showsmall 1

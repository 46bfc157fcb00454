// The two scroll bars along the drawing area's left and bottom edges.
#pragma once

// One scroll bar.  While the drawing is zoomed it shows a thumb for the part of
// the network on screen, measured against the network's whole extent.
class scrollbar {
  public:
    char ori = 0;                                  // 0 horizontal, 1 vertical
    int left = 0, top = 0, right = 0, bottom = 0;  // the bar's screen rectangle, edges included
    int blockstart = 0;                            // first screen coordinate of the thumb along the bar
    int blockend = 0;                              // last screen coordinate of the thumb

    // Draws the bar and, while zoomed and the current graph has nodes, its thumb
    // (setting blockstart and blockend).  Screen coordinates.
    void showbar();
};
using ScrollBar = scrollbar;

extern scrollbar horiz_bar;  // the horizontal bar along the bottom edge
extern scrollbar vert_bar;   // the vertical bar along the left edge
extern scrollbar* horiz;     // &horiz_bar
extern scrollbar* vert;      // &vert_bar

void init_bars();                                 // horizontal (10,475)-(639,479), vertical (0,22)-(5,470)
void show_bars();                                 // the vertical bar, then the horizontal one
int overbar(int x, int y, const scrollbar* bar);  // 1 when (x, y) lies on the bar's rectangle, edges included

void reset_scrollbar_state();  // both bars back to their start-up rectangles and thumbs

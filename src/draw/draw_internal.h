// Shared between the picture module's own files: the reset of the state each
// file owns, called by reset_draw_state.
#pragma once

#include "draw/draw.h"

void reset_node_state();  // nodes.cpp: shownames, node_shape
void reset_line_state();  // lines.cpp: linecolour, arrowfan, arrowlength, c_del, the strength tables

// n->width() and n->height() (into *w, *h) for n's shape, node_shape_of(n), known to the caller.
void half_extents_of(const node* n, int shape, std::int32_t* w, std::int32_t* h);

// ------------------------------------------------------------ lines.cpp

// One end of a line as its drawing reads it: the node's centre, its shape and
// (where measured) its half-extents.
struct line_end {
    std::int32_t x, y;  // the centre, node pixel coordinates
    int shape;          // node_shape_of the node
    std::int32_t w, h;  // width() and height(), or 0 where the drawing does not need them
};

// What drawing one line and its arrowhead read of its cell and two nodes,
// gathered once, so that the redraw's two passes over the lines need not go
// back to the nodes.  Measured: a loop's node, a shapeless start, and the end
// when the arrowhead is wanted or the end is shapeless.
struct line_ends {
    line_end from, to;
    const float* bez;  // the curve's fractions, null for a straight line
    bool loop;         // a line from a node to itself
};

line_ends ends_of(node* n1, node* n2, nodelist* nl, bool for_arrow);  // the ends of n1 -> n2
void draw_line(const line_ends& e);                                   // myline on gathered ends
void draw_arrow_at(const line_ends& e, int strength);                 // draw_arrow on gathered ends
void self_loop(const line_end& n);                                    // self_line on a gathered end

// The corners draw_arrow_at fills for a straight line, into corners (x, y
// pairs, as for fillpoly); false for a curve, whose tip takes a search.
bool straight_arrow_corners(const line_ends& e, int corners[6]);
// draw_arrow_at for a straight line from its corners: the line colour of the strength where lines show it.
void draw_arrow_corners(const int corners[6], int strength);

// Shared between the picture module's own files: the reset of the state each
// file owns, called by reset_draw_state.
#pragma once

#include "draw/draw.h"

void reset_node_state();  // nodes.cpp: shownames, node_shape
void reset_line_state();  // lines.cpp: linecolour, arrowfan, arrowlength, c_del, the strength tables

// Stand-ins for the menu font settings and the full redraw until the screen
// services land: weak, so the real definitions replace them.  Remove once
// src/shell/status.cpp (font, size) and src/draw/display.cpp are in.
#include "draw/draw.h"
#include "shell/shell.h"

__attribute__((weak)) std::int16_t font = 1;
__attribute__((weak)) std::int16_t size = 1;
__attribute__((weak)) void display_graph(graph*) {}

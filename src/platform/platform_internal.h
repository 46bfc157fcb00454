// Shared between the platform's own files: the pieces of state each file
// owns and resets, and the hooks the backends offer to the input layer.
#pragma once

#include "platform/platform.h"

void reset_graphics_state();  // graphics.cpp and friends: viewport, styles, palette, text, frame
void reset_input_state();     // keyboard, mouse driver, backends, script queue, transcript

// Placeholder until the drawing primitives land.
#include "platform/platform_internal.h"
void reset_graphics_state() {}

// The frame every drawing call writes and every backend shows, and the one
// reset of the whole platform.
#include "platform/platform.h"
#include "platform/platform_internal.h"

std::uint8_t framebuffer[screen_height][screen_width];
bool frame_changed = false;

void reset_platform_state() {
    reset_graphics_state();
    reset_stamp_state();
    reset_ellipse_state();
    reset_input_state();
}

// The reset of every program-wide variable of the picture module.
#include "draw/draw.h"

#include "draw/draw_internal.h"

void reset_draw_state() {
    fill_sine();
    reset_node_state();
    reset_line_state();
    reset_scrollbar_state();
}

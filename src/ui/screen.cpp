// The two viewports of the screen and the size of the one set last, the
// pointer guard of all drawing, and the view flags zoomed and showsmall.
// Writes curmaxx and curmaxy whenever a viewport is set.
#include "ui/screen.h"

#include "platform/platform.h"

std::int16_t curmaxx = 639;
std::int16_t curmaxy = 479;
std::int16_t zoomed = 0;
std::int16_t showsmall = 1;

void reset_screen_state() {
    curmaxx = 639;
    curmaxy = 479;
    zoomed = 0;
    showsmall = 1;
}

void hide_pointer() {
    mouse_driver_hide();
}

void show_pointer() {
    mouse_driver_show();
}

int viewmaxx() {
    viewporttype vp;
    getviewsettings(&vp);
    return vp.right - vp.left;
}

int viewmaxy() {
    viewporttype vp;
    getviewsettings(&vp);
    return vp.bottom - vp.top;
}

void set_graph_viewport() {
    setviewport(graph_left, graph_top, getmaxx() - 1, getmaxy() - 6, 1);
    curmaxx = static_cast<std::int16_t>(viewmaxx());
    curmaxy = static_cast<std::int16_t>(viewmaxy());
}

void unset_graph_viewport() {
    curmaxy = static_cast<std::int16_t>(getmaxy());
    curmaxx = static_cast<std::int16_t>(getmaxx());
    setviewport(0, 0, curmaxx, curmaxy, 1);
}

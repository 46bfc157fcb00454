// The mouse driver: the pointer position and button state, per button the
// presses and releases since the last query of each kind with the position of
// the last such event, the limits, and the show/hide counter of the pointer.
// Backends feed it through mouse_driver_move and mouse_driver_button.
#include "platform/platform.h"
#include "platform/platform_internal.h"

#include <algorithm>
#include <utility>

namespace {
struct event_count {
    int count = 0;     // events since the last query of this kind
    int x = 0, y = 0;  // where the last one happened
};

struct driver_state {
    int x = 0, y = 0;  // current position, screen pixels
    int buttons = 0;   // bit 0 left, bit 1 right, bit 2 middle
    event_count presses[3];
    event_count releases[3];
    int minx = 0, maxx = screen_width - 1;
    int miny = 0, maxy = screen_height - 1;
    int counter = -1;  // 0: pointer shown; below 0: hidden
};

driver_state driver;
int current_video_mode = 3;  // text mode until the screen opens

int clamp_x(int x) {
    return std::clamp(x, driver.minx, driver.maxx);
}
int clamp_y(int y) {
    return std::clamp(y, driver.miny, driver.maxy);
}

bool valid_button(int button) {
    return button >= 0 && button < 3;
}

mouse_report take(event_count& e) {
    mouse_report r{driver.buttons, e.count, e.x, e.y};
    e.count = 0;
    return r;
}
}  // namespace

void mouse_driver_move(int x, int y) {
    driver.x = clamp_x(x);
    driver.y = clamp_y(y);
}

void mouse_driver_button(int button, bool down) {
    if (!valid_button(button)) return;
    int bit = 1 << button;
    if (down == ((driver.buttons & bit) != 0)) return;  // no change: not an event
    event_count& e = down ? driver.presses[button] : driver.releases[button];
    ++e.count;
    e.x = driver.x;
    e.y = driver.y;
    driver.buttons ^= bit;
}

void reset_mouse_driver_state() {
    driver = driver_state{};
    current_video_mode = 3;
}

void set_video_mode(int mode) {
    current_video_mode = mode;
}
int video_mode() {
    return current_video_mode;
}
int video_page() {
    return 0;
}

// Both backends have a pointer: the window's system pointer, or the script's.
bool mouse_driver_present() {
    return true;
}

void mouse_driver_reset() {
    int x = driver.x, y = driver.y;
    driver = driver_state{};
    mouse_driver_move(x, y);  // the pointer stays where the user left it
}

// An extra show does not run ahead: the pointer shows at 0 and the counter stops there.
void mouse_driver_show() {
    driver.counter = std::min(driver.counter + 1, 0);
}
void mouse_driver_hide() {
    --driver.counter;
}
int mouse_driver_counter() {
    return driver.counter;
}

mouse_report mouse_driver_position() {
    before_mouse_query();
    return mouse_report{driver.buttons, 0, driver.x, driver.y};
}

mouse_report mouse_driver_presses(int button) {
    before_mouse_query();
    if (!valid_button(button)) return mouse_report{driver.buttons, 0, driver.x, driver.y};
    return take(driver.presses[button]);
}

mouse_report mouse_driver_releases(int button) {
    before_mouse_query();
    if (!valid_button(button)) return mouse_report{driver.buttons, 0, driver.x, driver.y};
    return take(driver.releases[button]);
}

void mouse_driver_set_position(int x, int y) {
    mouse_driver_move(x, y);
    if (!headless()) window_warp(driver.x, driver.y);
}

void mouse_driver_xrange(int minx, int maxx) {
    if (minx > maxx) std::swap(minx, maxx);
    driver.minx = minx;
    driver.maxx = maxx;
    mouse_driver_move(driver.x, driver.y);
}

void mouse_driver_yrange(int miny, int maxy) {
    if (miny > maxy) std::swap(miny, maxy);
    driver.miny = miny;
    driver.maxy = maxy;
    mouse_driver_move(driver.x, driver.y);
}

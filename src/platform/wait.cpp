// Where the program meets its backend: the screen hooks initgraph and friends
// call, the waits of loops that only wait for input, the frames of animations,
// the backend's turn before mouse queries, and the one reset of the input side.
#include "platform/platform.h"
#include "platform/platform_internal.h"

#include <cstdlib>

namespace {
void quit_now() {
    std::exit(0);
}
}  // namespace

void (*close_request_handler)() = quit_now;

bool backend_open() {
    set_video_mode(18);
    if (headless() || window_open()) return true;
    set_video_mode(3);
    return false;
}

const char* backend_error() {
    return headless() ? "" : window_error();
}

void backend_close() {
    if (!headless()) window_close();
    set_video_mode(3);
}

void backend_hide() {
    if (!headless()) window_hide();
    set_video_mode(3);
}

void backend_show() {
    if (!headless()) window_show();
    set_video_mode(18);
}

void wait_for_input() {
    if (headless())
        headless_wait();
    else
        window_wait();
}

void show_frame() {
    if (!headless()) window_present();
}

namespace {
unsigned long frames_handed = 0;  // frames present_frame handed to the display
}  // namespace

void (*frame_watcher)() = nullptr;

void present_frame() {
    if (!headless() && !window_present_frame()) return;
    ++frames_handed;
    if (frame_watcher) frame_watcher();
}

unsigned long frames_presented() {
    return frames_handed;
}

void before_mouse_query() {
    if (headless())
        headless_mouse_query();
    else
        window_poll();
}

void reset_input_state() {
    window_close();
    reset_headless_state();
    reset_keyboard_state();
    reset_mouse_driver_state();
    reset_transcript_state();
    close_request_handler = quit_now;
    frames_handed = 0;
    frame_watcher = nullptr;
}

// Placeholder screen hooks until the window and headless backends land:
// the frame buffer is the whole screen.  Weak, so real definitions win.
#include "platform/platform_internal.h"

__attribute__((weak)) bool backend_open() {
    return true;
}
__attribute__((weak)) const char* backend_error() {
    return "";
}
__attribute__((weak)) void backend_close() {}
__attribute__((weak)) void backend_hide() {}
__attribute__((weak)) void backend_show() {}

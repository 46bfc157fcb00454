// Pixel goldens for the drawing tests: a region of the frame as text, one
// hex digit per pixel ('.' for colour 0), rows separated by newlines, so a
// failing comparison shows the wrong pixel in place.
#pragma once

#include <algorithm>
#include <string>

#include "platform/platform.h"

// The screen rectangle from (x, y), w by h pixels, as golden text.
inline std::string frame_region(int x, int y, int w, int h) {
    std::string out;
    for (int r = y; r < y + h; ++r) {
        for (int c = x; c < x + w; ++c) {
            int v = framebuffer[r][c];
            out += v ? "0123456789abcdef"[v & 15] : '.';
        }
        out += '\n';
    }
    return out;
}

// Golden rows written one string per row in the test, joined with newlines.
template <class... Rows>
std::string golden(const Rows&... rows) {
    std::string out;
    ((out += rows, out += '\n'), ...);
    return out;
}

// Number of pixels of the whole frame that are not colour 0.
inline int lit_pixels() {
    int n = 0;
    for (auto& row : framebuffer)
        for (auto p : row) n += p != 0;
    return n;
}

// Bounding box of the lit pixels of the whole frame (left > right when none).
struct lit_box {
    int left = screen_width, top = screen_height, right = -1, bottom = -1;
};
inline lit_box lit_bounds() {
    lit_box b;
    for (int y = 0; y < screen_height; ++y)
        for (int x = 0; x < screen_width; ++x)
            if (framebuffer[y][x]) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

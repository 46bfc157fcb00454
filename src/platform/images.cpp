// Saved screen rectangles: imagesize, getimage and putimage.  An image is a
// 4-byte header (width and height, 16 bits each, little-endian) followed by
// one palette number per pixel, row by row.
#include "platform/platform_internal.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr long long max_side = 65535;  // the header holds 16-bit sides

void write16(unsigned char* p, unsigned v) {
    p[0] = std::uint8_t(v & 0xff);
    p[1] = std::uint8_t(v >> 8);
}
unsigned read16(const unsigned char* p) {
    return p[0] | (p[1] << 8);
}

}  // namespace

// 0 when a side exceeds what the header can hold.
unsigned imagesize(int left, int top, int right, int bottom) {
    long long w = std::llabs((long long)right - left) + 1, h = std::llabs((long long)bottom - top) + 1;
    if (w > max_side || h > max_side) return 0;
    return unsigned(4 + w * h);
}

// Pixels off the screen read as colour 0; the viewport does not clip reading.
void getimage(int left, int top, int right, int bottom, void* bitmap) {
    if (!bitmap || imagesize(left, top, right, bottom) == 0) return;
    long long l = std::min(left, right) + (long long)gfx.view.left;
    long long t = std::min(top, bottom) + (long long)gfx.view.top;
    long long w = std::llabs((long long)right - left) + 1, h = std::llabs((long long)bottom - top) + 1;
    auto* out = static_cast<unsigned char*>(bitmap);
    write16(out, unsigned(w));
    write16(out + 2, unsigned(h));
    out += 4;
    for (long long y = 0; y < h; ++y, out += w) {
        long long sy = t + y;
        if (sy < 0 || sy >= screen_height) {
            std::memset(out, 0, w);
            continue;
        }
        for (long long x = 0; x < w; ++x) {
            long long sx = l + x;
            out[x] = sx >= 0 && sx < screen_width ? framebuffer[sy][sx] : 0;
        }
    }
}

// Clipped to the viewport like every drawing call; op xor_put combines by
// exclusive or, anything else copies.
void putimage(int left, int top, const void* bitmap, int op) {
    if (!bitmap) return;
    const auto* in = static_cast<const unsigned char*>(bitmap);
    long long w = read16(in), h = read16(in + 2);
    in += 4;
    long long l = (long long)left + gfx.view.left, t = (long long)top + gfx.view.top;
    clip_rect c = current_clip();
    long long x_from = std::max<long long>(l, c.left), x_to = std::min<long long>(l + w - 1, c.right);
    long long y_from = std::max<long long>(t, c.top), y_to = std::min<long long>(t + h - 1, c.bottom);
    for (long long sy = y_from; sy <= y_to; ++sy) {
        const unsigned char* src = in + (sy - t) * w + (x_from - l);
        std::uint8_t* dst = &framebuffer[sy][0];
        if (op == xor_put) {
            for (long long sx = x_from; sx <= x_to; ++sx) dst[sx] ^= *src++ & 15;
        } else {
            for (long long sx = x_from; sx <= x_to; ++sx) dst[sx] = *src++ & 15;
        }
    }
    frame_changed = true;
}

// Build-time tool: cuts Vexlo's application icon out of a screenshot of its
// own screen.  It finds the drawing (every pixel unlike the background) inside
// a search rectangle, cuts a square of the given side centred on it, and
// scales the square to the icon's size, each icon pixel the area-weighted mean
// of the screen pixels it covers (so a whole multiple repeats pixels, a
// smaller size blends them).  The icon keeps the screen's background: a small
// piece of Vexlo's screen reads well on light and dark desktops alike.
//
// usage: icon_png SCREENSHOT.png X0 Y0 X1 Y1 SIDE SIZE ICON.png
//   X0 Y0 X1 Y1  the search rectangle (inclusive); the pixel at X0 Y0 is the background
//   SIDE         the square cut from the screen, in screen pixels
//   SIZE         the icon's width and height
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct rgba_image {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels;  // 4 bytes a pixel, rows top to bottom
    const unsigned char* at(int x, int y) const { return &pixels[(std::size_t(y) * width + x) * 4]; }
};

bool read_png(const char* path, rgba_image* out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path)) return false;
    image.format = PNG_FORMAT_RGBA;
    out->width = static_cast<int>(image.width);
    out->height = static_cast<int>(image.height);
    out->pixels.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, out->pixels.data(), 0, nullptr) != 0;
}

bool write_png(const char* path, const rgba_image& img) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(img.width);
    image.height = static_cast<png_uint_32>(img.height);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, path, 0, img.pixels.data(), 0, nullptr) != 0;
}

bool same_colour(const unsigned char* a, const unsigned char* b) {
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2];
}

// Reads a whole non-negative number; false for anything else.
bool read_count(const char* text, int* out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 0 || v > 100000) return false;
    *out = static_cast<int>(v);
    return true;
}

// A rectangle of screen pixels, corners included.
struct box {
    int x0, y0, x1, y1;
    bool holds(int x, int y) const { return x >= x0 && y >= y0 && x <= x1 && y <= y1; }
};

// The square [left, left + side) x [top, top + side) of the screen scaled to
// size x size.  Pixels outside the search rectangle take the background colour,
// so that nothing of the screen's frame or menu bar gets in.
rgba_image cut_and_scale(const rgba_image& screen, const box& search, const unsigned char* background,
                         int left, int top, int side, int size) {
    rgba_image icon;
    icon.width = icon.height = size;
    icon.pixels.assign(std::size_t(size) * size * 4, 0);
    const double step = static_cast<double>(side) / size;  // screen pixels per icon pixel
    for (int iy = 0; iy < size; ++iy)
        for (int ix = 0; ix < size; ++ix) {
            // The icon pixel covers [x0, x1) x [y0, y1) of the square: the mean
            // of the screen pixels there, each weighted by the area it shares.
            const double x0 = ix * step, x1 = (ix + 1) * step;
            const double y0 = iy * step, y1 = (iy + 1) * step;
            double sum[3] = {0, 0, 0};
            for (int sy = static_cast<int>(y0); sy < y1; ++sy)
                for (int sx = static_cast<int>(x0); sx < x1; ++sx) {
                    const double w = (std::min<double>(sx + 1, x1) - std::max<double>(sx, x0)) *
                                     (std::min<double>(sy + 1, y1) - std::max<double>(sy, y0));
                    const int px = left + sx, py = top + sy;
                    const unsigned char* p = search.holds(px, py) ? screen.at(px, py) : background;
                    for (int c = 0; c < 3; ++c) sum[c] += w * p[c];
                }
            unsigned char* out = &icon.pixels[(std::size_t(iy) * size + ix) * 4];
            for (int c = 0; c < 3; ++c) out[c] = static_cast<unsigned char>(sum[c] / (step * step) + 0.5);
            out[3] = 255;
        }
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    int x0, y0, x1, y1, side, size;
    if (argc != 9 || !read_count(argv[2], &x0) || !read_count(argv[3], &y0) || !read_count(argv[4], &x1) ||
        !read_count(argv[5], &y1) || !read_count(argv[6], &side) || !read_count(argv[7], &size) ||
        side == 0 || size == 0) {
        std::fprintf(stderr, "usage: icon_png SCREENSHOT.png X0 Y0 X1 Y1 SIDE SIZE ICON.png\n");
        return 2;
    }
    rgba_image screen;
    if (!read_png(argv[1], &screen)) {
        std::fprintf(stderr, "icon_png: cannot read %s\n", argv[1]);
        return 1;
    }
    if (x1 < x0 || y1 < y0 || x1 >= screen.width || y1 >= screen.height) {
        std::fprintf(stderr, "icon_png: the search rectangle is not inside the %dx%d screen\n", screen.width,
                     screen.height);
        return 1;
    }
    unsigned char background[4];
    std::copy_n(screen.at(x0, y0), 4, background);
    // The drawing's extent: every pixel of the rectangle unlike the background.
    int left = x1 + 1, right = x0 - 1, top = y1 + 1, bottom = y0 - 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (!same_colour(screen.at(x, y), background)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < left) {
        std::fprintf(stderr, "icon_png: %s shows no drawing in the search rectangle\n", argv[1]);
        return 1;
    }
    if (right - left + 1 > side || bottom - top + 1 > side) {
        std::fprintf(stderr, "icon_png: the drawing (%dx%d) does not fit a square of %d\n", right - left + 1,
                     bottom - top + 1, side);
        return 1;
    }
    const int cut_left = (left + right + 1 - side) / 2;
    const int cut_top = (top + bottom + 1 - side) / 2;
    if (!write_png(argv[8],
                   cut_and_scale(screen, box{x0, y0, x1, y1}, background, cut_left, cut_top, side, size))) {
        std::fprintf(stderr, "icon_png: cannot write %s\n", argv[8]);
        return 1;
    }
    return 0;
}

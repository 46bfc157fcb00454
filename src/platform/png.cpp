// Screenshots: the frame with the palette applied, as the user sees it,
// written as an indexed PNG through libpng; and the frame as RGB pixels,
// which the window uploads.
#include "platform/platform.h"
#include "platform/platform_internal.h"

#include <png.h>

#include <cstring>

void frame_to_rgb(std::uint32_t* out) {
    std::uint32_t colour[16];
    for (int i = 0; i < 16; ++i) {
        std::uint8_t rgb[3];
        palette_rgb(i, rgb);
        colour[i] = std::uint32_t{rgb[0]} << 16 | std::uint32_t{rgb[1]} << 8 | rgb[2];
    }
    const std::uint8_t* in = &framebuffer[0][0];
    for (int i = 0; i < screen_width * screen_height; ++i) out[i] = colour[in[i] & 15];
}

bool write_png(const char* path) {
    png_color colormap[16];
    for (int i = 0; i < 16; ++i) {
        std::uint8_t rgb[3];
        palette_rgb(i, rgb);
        colormap[i] = png_color{rgb[0], rgb[1], rgb[2]};
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = screen_width;
    image.height = screen_height;
    image.format = PNG_FORMAT_RGB_COLORMAP;
    image.colormap_entries = 16;
    int ok = png_image_write_to_file(&image, path, 0, &framebuffer[0][0], screen_width, colormap);
    png_image_free(&image);
    return ok != 0;
}

// The GIF picture of the screen: the capture rectangle (s_left .. s_bottom),
// the colour count (vals_used, all_vals) with the pixel callback mygetp, the
// encoder GIFEncode over giflib writing into the save file, save_gif and the
// menu command do_gif.  Writes the capture rectangle and the colour count.
#include "files/files.h"

#include <gif_lib.h>

#include <algorithm>
#include <new>
#include <string>
#include <vector>

#include "draw/draw.h"
#include "files/export_internal.h"
#include "ui/dialog.h"
#include "ui/screen.h"
#include "ui/status.h"

int s_left = 0, s_top = 0, s_right = 0, s_bottom = 0;
int vals_used[16] = {};
int all_vals = 0;

void reset_gif_state() {
    s_left = s_top = s_right = s_bottom = 0;
    std::fill(std::begin(vals_used), std::end(vals_used), 0);
    all_vals = 0;
}

namespace {

// The colours the picture gives the palette numbers, whatever the screen shows;
// 11 and 13 have no row and stay black.
constexpr int gif_colours[14][4] = {
    {0, 0, 0, 0},        {1, 0, 0, 255},      {2, 0, 255, 0},     {3, 0, 200, 200},    {4, 255, 0, 0},
    {5, 255, 0, 255},    {6, 255, 100, 50},   {7, 200, 200, 200}, {8, 128, 128, 128},  {9, 128, 128, 255},
    {10, 128, 255, 128}, {12, 255, 128, 128}, {14, 255, 255, 0},  {15, 255, 255, 255},
};

// giflib's output: the bytes go to the save file given as user data.
int write_to_file(GifFileType* gif, const GifByteType* bytes, int length) {
    auto* fp = static_cast<std::FILE*>(gif->UserData);
    return static_cast<int>(std::fwrite(bytes, 1, static_cast<std::size_t>(length), fp));
}

// The rows of an interlaced image in the order the file stores them.
std::vector<int> row_order(int height, bool interlaced) {
    std::vector<int> rows;
    if (!interlaced) {
        for (int y = 0; y < height; ++y) rows.push_back(y);
        return rows;
    }
    constexpr int start[4] = {0, 4, 2, 1};
    constexpr int step[4] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = start[pass]; y < height; y += step[pass]) rows.push_back(y);
    return rows;
}

}  // namespace

int mygetp(int x, int y) {
    const int p = getpixel(s_left + x, s_top + y);
    if (all_vals < 16 && std::find(vals_used, vals_used + all_vals, p) == vals_used + all_vals)
        vals_used[all_vals++] = p;
    return p;
}

int GIFEncode(std::FILE* fp, int width, int height, int interlace, int background, int transparent,
              int bits_per_pixel, const int* red, const int* green, const int* blue,
              int (*get_pixel)(int x, int y)) {
    if (width <= 0 || height <= 0 || bits_per_pixel < 1 || bits_per_pixel > 8) return 0;
    const int colours = 1 << bits_per_pixel;
    std::vector<GifColorType> table(static_cast<std::size_t>(colours));
    for (int i = 0; i < colours; ++i)
        table[static_cast<std::size_t>(i)] = {static_cast<GifByteType>(red[i]),
                                              static_cast<GifByteType>(green[i]),
                                              static_cast<GifByteType>(blue[i])};
    // Every pixel once, row by row from the top, before anything is written.
    std::vector<GifPixelType> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                   static_cast<std::size_t>(x)] = static_cast<GifPixelType>(get_pixel(x, y) & (colours - 1));

    int error = 0;
    GifFileType* gif = EGifOpen(fp, write_to_file, &error);
    if (!gif) return 0;
    ColorMapObject* map = GifMakeMapObject(colours, table.data());
    bool ok = map != nullptr;
    EGifSetGifVersion(gif, true);
    ok = ok && EGifPutScreenDesc(gif, width, height, bits_per_pixel, background, map) == GIF_OK;
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
    gcb.TransparentColor = transparent;
    GifByteType extension[4];
    const auto length = static_cast<int>(EGifGCBToExtension(&gcb, extension));
    ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, length, extension) == GIF_OK;
    ok = ok && EGifPutImageDesc(gif, 0, 0, width, height, interlace != 0, nullptr) == GIF_OK;
    for (const int y : row_order(height, interlace != 0)) {
        if (!ok) break;
        ok = EGifPutLine(gif, pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                         width) == GIF_OK;
    }
    // Closing writes the trailer and releases giflib's record; the file stays open.
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    GifFreeMapObject(map);
    return ok ? 1 : 0;
}

void save_gif(const char* file) {
    graph* g = current_graph;
    {
        const drawing_area_view view;
        const export_guard guard(g);
        std::int32_t l, t, r, b;
        bounding_box(&l, &t, &r, &b, g);
        // Lines reaching beyond the nodes are cut at the rectangle; the rectangle itself at the drawing area.
        s_left = std::max<std::int32_t>(l - 1, 0);
        s_top = std::max<std::int32_t>(t - 1, 0);
        s_right = std::min<std::int32_t>(r + 1, curmaxx);
        s_bottom = std::min<std::int32_t>(b + 1, curmaxy);
    }
    if (g->size <= 0 || s_right < s_left || s_bottom < s_top) {
        info_box("No part of the drawing is on the screen: there is nothing to save.");
        return;
    }
    save_file out = openok(file);
    if (!out) return;
    const int w = s_right - s_left, h = s_bottom - s_top;
    barmsg("Please wait: making a GIF file of the graph (size " + std::to_string(w) + " by " +
           std::to_string(h) + ")");
    int red[16] = {}, green[16] = {}, blue[16] = {};
    for (const auto& row : gif_colours) {
        red[row[0]] = row[1];
        green[row[0]] = row[2];
        blue[row[0]] = row[3];
    }
    int encoded = 0;
    try {
        const drawing_area_view view;  // pixels are read relative to the drawing area
        const pointer_hidden hidden;
        all_vals = 0;
        encoded = GIFEncode(out.fp(), w + 1, h + 1, 0, 0, 0, 4, red, green, blue, mygetp);
    } catch (const std::bad_alloc&) {
        encoded = 0;
    }
    if (!encoded) {
        info_box(("Cannot write file " + out.target() + ".").c_str());
        return;
    }
    if (!close_saved(out)) return;
    barmsg(std::to_string(all_vals) + " colours used in a " + std::to_string(w) + "x" + std::to_string(h) +
           " image. (hit a key to continue)");
    wait_for_key();
}

void do_gif() {
    generic_save("GIF", "gif", save_gif);
}

// The morph as a film: frames taken from the drawing area of the frame
// buffer (add_film_frame) and written as one animated GIF through giflib
// (film_gif).  Writes no program-wide state.
#include "files/files.h"

#include <gif_lib.h>

#include <new>

#include "platform/platform.h"
#include "ui/screen.h"

namespace {

// giflib's write callback: UserData is the string film_gif hands to EGifOpen. An exception must
// not unwind through giflib's C code, so running out of memory becomes a short count, which giflib
// takes as a failed write.
int append_to_string(GifFileType* gif, const GifByteType* bytes, int length) {
    try {
        static_cast<std::string*>(gif->UserData)
            ->append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length));
    } catch (const std::bad_alloc&) {
        return 0;
    }
    return length;
}

}  // namespace

// Stores one byte per pixel, rows packed without padding. Both edges are included: 638 - 6 + 1 =
// 633 wide, 473 - 22 + 1 = 452 high. film_gif reads every frame with the one width and height kept
// here.
void add_film_frame(film& f) {
    // The drawing area (6,22)-(638,473), as set_graph_viewport makes it.
    const int right = screen_width - 2, bottom = screen_height - 7;
    f.width = right - graph_left + 1;
    f.height = bottom - graph_top + 1;
    std::vector<std::uint8_t> pixels;
    pixels.reserve(static_cast<std::size_t>(f.width) * static_cast<std::size_t>(f.height));
    for (int y = graph_top; y <= bottom; ++y)
        pixels.insert(pixels.end(), &framebuffer[y][graph_left], &framebuffer[y][right] + 1);
    f.frames.push_back(std::move(pixels));
}

// Colours come from the palette at the time of this call, not of capture. An empty film or any
// giflib failure gives nullopt, never a partial GIF.
std::optional<std::string> film_gif(const film& f, int delay_cs) {
    if (f.frames.empty() || f.width <= 0 || f.height <= 0) return std::nullopt;
    GifColorType table[16];
    for (int i = 0; i < 16; ++i) {
        std::uint8_t rgb[3];
        palette_rgb(i, rgb);
        table[i] = {rgb[0], rgb[1], rgb[2]};
    }
    std::string bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, append_to_string, &error);
    if (!gif) return std::nullopt;
    ColorMapObject* map = GifMakeMapObject(16, table);
    bool ok = map != nullptr;
    // Graphics control extensions need GIF89a, and the version goes out with the screen
    // descriptor, so it is set first.
    EGifSetGifVersion(gif, true);
    ok = ok && EGifPutScreenDesc(gif, f.width, f.height, 4, 0, map) == GIF_OK;
    // No looping extension: the film plays once and stays on its last frame.
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSE_DO_NOT;
    gcb.DelayTime = delay_cs;
    gcb.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    const auto length = static_cast<int>(EGifGCBToExtension(&gcb, extension));
    std::vector<GifPixelType> row(static_cast<std::size_t>(f.width));
    for (const std::vector<std::uint8_t>& frame : f.frames) {
        if (!ok) break;
        // The control block applies to the image that follows it, so it is repeated per frame; the
        // null map selects the global table.
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, length, extension) == GIF_OK &&
             EGifPutImageDesc(gif, 0, 0, f.width, f.height, false, nullptr) == GIF_OK;
        for (int y = 0; ok && y < f.height; ++y) {
            const std::uint8_t* from =
                frame.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(f.width);
            // The mask keeps indices within the 16-entry table: 18 becomes 2.
            for (int x = 0; x < f.width; ++x) row[static_cast<std::size_t>(x)] = from[x] & 15;
            ok = EGifPutLine(gif, row.data(), f.width) == GIF_OK;
        }
    }
    // The close stands left of && so that it runs even after an error; it still appends the
    // trailer to bytes.
    ok = EGifCloseFile(gif, &error) == GIF_OK && ok;
    GifFreeMapObject(map);
    if (!ok) return std::nullopt;
    return bytes;
}

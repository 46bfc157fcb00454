// The 16-entry palette and the 64 hardware colours behind it, with the usual
// EGA/VGA defaults.  The palette is applied when a frame is shown, so a change
// recolours what is already drawn.
#include "platform/platform_internal.h"

#include <algorithm>

namespace {

constexpr palettetype default_palette = {16, {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63}};

palettetype palette_now = default_palette;
std::uint8_t hardware_rgb[64][3];  // components 0-63 of each hardware colour

// Hardware colour bits: 0 blue, 1 green, 2 red at two thirds, 3 blue, 4 green,
// 5 red at one third (so 20 is brown and 56 dark grey).
void set_default_colours() {
    for (int n = 0; n < 64; ++n) {
        hardware_rgb[n][0] = std::uint8_t(42 * ((n >> 2) & 1) + 21 * ((n >> 5) & 1));
        hardware_rgb[n][1] = std::uint8_t(42 * ((n >> 1) & 1) + 21 * ((n >> 4) & 1));
        hardware_rgb[n][2] = std::uint8_t(42 * (n & 1) + 21 * ((n >> 3) & 1));
    }
}

}  // namespace

void reset_palette_state() {
    palette_now = default_palette;
    set_default_colours();
}

void getpalette(palettetype* palette) {
    if (palette) *palette = palette_now;
}

void setpalette(int entry, int hardware_colour) {
    if (entry < 0 || entry > 15 || hardware_colour < 0 || hardware_colour > 63) {
        gfx.result = -11;
        return;
    }
    palette_now.colors[entry] = static_cast<signed char>(hardware_colour);
    frame_changed = true;
}

void setrgbpalette(int hardware_colour, int red, int green, int blue) {
    if (hardware_colour < 0 || hardware_colour > 63) {
        gfx.result = -11;
        return;
    }
    // Components outside 0-63 are brought into range.
    hardware_rgb[hardware_colour][0] = std::uint8_t(std::clamp(red, 0, 63));
    hardware_rgb[hardware_colour][1] = std::uint8_t(std::clamp(green, 0, 63));
    hardware_rgb[hardware_colour][2] = std::uint8_t(std::clamp(blue, 0, 63));
    frame_changed = true;
}

void getrgbpalette(int hardware_colour, std::uint8_t rgb[3]) {
    for (int i = 0; i < 3; ++i)
        rgb[i] = hardware_colour < 0 || hardware_colour > 63 ? 0 : hardware_rgb[hardware_colour][i];
}

void palette_rgb(int entry, std::uint8_t rgb[3]) {
    const std::uint8_t* c = hardware_rgb[palette_now.colors[entry & 15] & 63];
    for (int i = 0; i < 3; ++i) rgb[i] = std::uint8_t((c[i] * 255 + 31) / 63);
}

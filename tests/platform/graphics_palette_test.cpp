// The palette: EGA/VGA defaults, entries pointed at other hardware colours,
// hardware colours changed, and the RGB the backends show.
#include <gtest/gtest.h>

#include "platform/platform.h"

namespace {
// The tests follow an entry through two tables: the entry points at a hardware colour, and that
// colour holds the red, green and blue that palette_rgb returns as 8-bit values. setpalette
// changes the pointer, while setrgbpalette changes the colour behind it. The tests expect the
// default palette at their start.
struct rgb_case {
    int entry;
    std::uint8_t r, g, b;
};
void expect_rgb(int entry, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::uint8_t got[3];
    palette_rgb(entry, got);
    EXPECT_EQ(got[0], r) << "entry " << entry;
    EXPECT_EQ(got[1], g) << "entry " << entry;
    EXPECT_EQ(got[2], b) << "entry " << entry;
}
}  // namespace

TEST(graphics_palette, defaults) {
    palettetype p;
    getpalette(&p);
    EXPECT_EQ(p.size, 16);
    // From entry 8 on, entry i points at hardware colour i + 48, so entry 9 points at 57. Entry 6
    // points at 20.
    const int hardware[16] = {0, 1, 2, 3, 4, 5, 20, 7, 56, 57, 58, 59, 60, 61, 62, 63};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(p.colors[i], hardware[i]) << i;
    const rgb_case colours[] = {
        {0, 0, 0, 0},      {1, 0, 0, 170},     {2, 0, 170, 0},     {3, 0, 170, 170},
        {4, 170, 0, 0},    {5, 170, 0, 170},   {6, 170, 85, 0},    {7, 170, 170, 170},
        {8, 85, 85, 85},   {9, 85, 85, 255},   {10, 85, 255, 85},  {11, 85, 255, 255},
        {12, 255, 85, 85}, {13, 255, 85, 255}, {14, 255, 255, 85}, {15, 255, 255, 255},
    };
    for (const auto& c : colours) expect_rgb(c.entry, c.r, c.g, c.b);
}

TEST(graphics_palette, a_new_rgb_recolours_the_entry_that_points_at_it) {
    palettetype p;
    getpalette(&p);
    // Cleared first, so that the check below shows the colour change itself marks the frame as
    // changed.
    frame_changed = false;
    setrgbpalette(p.colors[9], 63, 0, 21);
    EXPECT_TRUE(frame_changed);
    expect_rgb(9, 255, 0, 85);
    expect_rgb(1, 0, 0, 170);
    setrgbpalette(p.colors[2], 99, -5, 32);  // components are kept to 0-63
    expect_rgb(2, 255, 0, 130);
}

TEST(graphics_palette, setpalette_points_an_entry_at_another_hardware_colour) {
    setpalette(1, 4);
    expect_rgb(1, 170, 0, 0);
    setpalette(1, 64);  // out of range: ignored
    setpalette(16, 1);
    expect_rgb(1, 170, 0, 0);
    palettetype p;
    getpalette(&p);
    EXPECT_EQ(p.colors[1], 4);
}

TEST(graphics_palette, reset_restores_the_defaults) {
    // Both tables are spoilt: entry 15 turns black through colour 63, and entry 0 no longer points
    // at 0.
    setrgbpalette(63, 0, 0, 0);
    setpalette(0, 63);
    reset_platform_state();
    expect_rgb(15, 255, 255, 255);
    expect_rgb(0, 0, 0, 0);
}

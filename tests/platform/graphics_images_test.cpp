// Saved screen rectangles: sizes, copy and exclusive-or round trips, clipping.
#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics_golden.h"
#include "platform/platform.h"

namespace {
// Writes straight to the frame buffer, past viewport and write mode. Colours start at 1 and rise
// by 1 per column and 2 per row, modulo 16, so a 3 by 3 picture reads 123, 345, 567.
void paint(int x0, int y0, int w, int h) {
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) framebuffer[y0 + y][x0 + x] = std::uint8_t((x + 2 * y + 1) & 15);
}
}  // namespace

TEST(graphics_images, imagesize_holds_the_header_and_one_byte_a_pixel) {
    // Both corners are included: 0 to 9 by 0 to 4 is 10 by 5 pixels. The order of the corners
    // makes no difference.
    EXPECT_EQ(imagesize(0, 0, 9, 4), 4u + 50u);
    EXPECT_EQ(imagesize(9, 4, 0, 0), 4u + 50u);
    EXPECT_EQ(imagesize(0, 0, 1, 479), 4u + 960u);
    // A rectangle 70001 pixels wide is refused with size 0.
    EXPECT_EQ(imagesize(0, 0, 70000, 0), 0u);
}

TEST(graphics_images, copy_round_trip_to_another_place) {
    paint(0, 0, 4, 3);
    std::vector<unsigned char> buf(imagesize(0, 0, 3, 2));
    getimage(0, 0, 3, 2, buf.data());
    putimage(10, 5, buf.data(), copy_put);
    EXPECT_EQ(frame_region(10, 5, 4, 3), frame_region(0, 0, 4, 3));
}

TEST(graphics_images, exclusive_or_put_twice_gives_back_the_picture) {
    paint(0, 0, 8, 8);
    std::vector<unsigned char> buf(imagesize(2, 2, 5, 5));
    getimage(2, 2, 5, 5, buf.data());
    std::string before = frame_region(0, 0, 8, 8);
    putimage(2, 2, buf.data(), xor_put);  // a picture xor itself is black
    EXPECT_EQ(frame_region(2, 2, 4, 4), golden("....", "....", "....", "...."));
    putimage(2, 2, buf.data(), xor_put);
    EXPECT_EQ(frame_region(0, 0, 8, 8), before);
}

TEST(graphics_images, menu_highlight_combines_the_fill_with_the_saved_picture) {
    framebuffer[0][0] = 15;
    framebuffer[0][1] = 0;
    std::vector<unsigned char> buf(imagesize(0, 0, 1, 0));
    getimage(0, 0, 1, 0, buf.data());
    setfillstyle(solid_fill, 8);
    bar(0, 0, 1, 0);
    // The picture saved before the bar was 15 and 0, and the bar made both pixels 8: 8 ^ 15 = 7
    // and 8 ^ 0 = 8.
    putimage(0, 0, buf.data(), xor_put);
    EXPECT_EQ(frame_region(0, 0, 2, 1), golden("78"));
}

TEST(graphics_images, are_relative_to_the_viewport_and_clipped_by_it) {
    paint(0, 0, 3, 3);
    std::vector<unsigned char> buf(imagesize(0, 0, 2, 2));
    getimage(0, 0, 2, 2, buf.data());
    setviewport(20, 20, 21, 21, 1);
    // The image lands on screen (19, 19), one pixel outside the viewport, so its first row and
    // column are cut off and 45 over 67 remains. The clipped part must be skipped in the image
    // too, or 12 over 34 would appear.
    putimage(-1, -1, buf.data(), copy_put);
    EXPECT_EQ(frame_region(19, 19, 4, 4), golden("....", ".45.", ".67.", "...."));
    putimage(2000000000, -2000000000, buf.data(), copy_put);
}

TEST(graphics_images, pixels_off_the_screen_read_as_black) {
    setfillstyle(solid_fill, 9);
    bar(0, 0, 639, 479);
    // Only the upper left 2 by 2 of these 4 by 4 pixels is on the screen; the size still counts
    // all sixteen.
    std::vector<unsigned char> buf(imagesize(638, 478, 641, 481));
    getimage(638, 478, 641, 481, buf.data());
    // Clears the 9s, so what is compared afterwards comes from the image alone.
    cleardevice();
    putimage(0, 0, buf.data(), copy_put);
    EXPECT_EQ(frame_region(0, 0, 5, 5), golden("99...", "99...", ".....", ".....", "....."));
}

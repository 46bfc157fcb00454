// Screenshots as the user sees them: write_png's pixels read back through
// libpng, and a whole scripted run of the program whose screenshot shows the
// test picture.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace {
// The PNG's pixels as RGB triples, or nothing when it cannot be read.
std::vector<std::uint8_t> read_rgb(const std::string& path, unsigned* width, unsigned* height) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
    *width = image.width;
    *height = image.height;
    return rgb;
}

void expect_colour(const std::vector<std::uint8_t>& rgb, int x, int y, int entry) {
    std::uint8_t want[3];
    palette_rgb(entry, want);
    const std::uint8_t* got = &rgb[(static_cast<std::size_t>(y) * 640 + x) * 3];
    EXPECT_EQ(got[0], want[0]) << x << "," << y << " entry " << entry;
    EXPECT_EQ(got[1], want[1]) << x << "," << y << " entry " << entry;
    EXPECT_EQ(got[2], want[2]) << x << "," << y << " entry " << entry;
}

TEST(screenshot, pixels_are_the_palette_colours_of_the_frame) {
    framebuffer[0][0] = 15;
    framebuffer[479][639] = 4;
    framebuffer[100][200] = 9;
    setrgbpalette(9, 63, 32, 0);  // the palette in force is what the file shows
    std::string path = testing::TempDir() + "frame.png";
    ASSERT_TRUE(write_png(path.c_str()));
    unsigned w = 0, h = 0;
    std::vector<std::uint8_t> rgb = read_rgb(path, &w, &h);
    ASSERT_EQ(w, 640u);
    ASSERT_EQ(h, 480u);
    expect_colour(rgb, 0, 0, 15);
    expect_colour(rgb, 639, 479, 4);
    expect_colour(rgb, 200, 100, 9);
    expect_colour(rgb, 1, 0, 0);
    EXPECT_FALSE(write_png("/nonexistent/dir/x.png"));
}

TEST(screenshot, a_scripted_run_shows_the_test_picture) {
    std::string dir = testing::TempDir();
    std::string script = dir + "picture.vxs", shot = dir + "picture.png";
    std::remove(shot.c_str());
    std::FILE* f = std::fopen(script.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fprintf(f, "# the test picture, then a key\nscreenshot %s\nkey q\n", shot.c_str());
    std::fclose(f);
    std::string command = std::string(VEXLO_BINARY) + " --script " + script + " >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    unsigned w = 0, h = 0;
    std::vector<std::uint8_t> rgb = read_rgb(shot, &w, &h);
    ASSERT_EQ(w, 640u);
    expect_colour(rgb, 0, 0, 15);                                               // the white frame
    expect_colour(rgb, 100, 100, 1);                                            // the blue block
    for (int c = 0; c < 16; ++c) expect_colour(rgb, 20 + c * 30 + 15, 430, c);  // the palette strip
}
}  // namespace

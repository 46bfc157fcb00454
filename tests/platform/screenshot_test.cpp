// Screenshots as the user sees them: write_png's pixels read back through
// libpng, and a whole scripted run of the program whose screenshot shows the
// opening picture.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/session.h"

namespace {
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
    std::vector<std::uint8_t> rgb = read_png_rgb(path, &w, &h);
    ASSERT_EQ(w, 640u);
    ASSERT_EQ(h, 480u);
    expect_colour(rgb, 0, 0, 15);
    expect_colour(rgb, 639, 479, 4);
    expect_colour(rgb, 200, 100, 9);
    expect_colour(rgb, 1, 0, 0);
    EXPECT_FALSE(write_png("/nonexistent/dir/x.png"));
}

TEST(screenshot, a_scripted_run_shows_the_opening_picture) {
    // In a directory of its own with a colour configuration, so that no
    // question is asked; the screenshot is taken while the opening picture waits for a key.
    std::string dir = testing::TempDir() + "opening_picture";
    std::string script = dir + "/picture.vxs", shot = dir + "/picture.png";
    ASSERT_EQ(std::system(("rm -rf " + dir + " && mkdir -p " + dir).c_str()), 0);
    std::FILE* f = std::fopen((dir + "/config.vx3").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("colour = y\n", f);
    std::fclose(f);
    f = std::fopen(script.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fprintf(f, "# the opening picture, then two keys\nscreenshot %s\nkey a\nkey q\n", shot.c_str());
    std::fclose(f);
    std::string command =
        "cd " + dir + " && " + VEXLO_BINARY + " --script " + script + " </dev/null >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    unsigned w = 0, h = 0;
    std::vector<std::uint8_t> rgb = read_png_rgb(shot, &w, &h);
    ASSERT_EQ(w, 640u);
    expect_colour(rgb, 50, 400, 8);    // the drawing area in the colour scheme's dark gray
    expect_colour(rgb, 300, 300, 7);   // the about box, left standing
    expect_colour(rgb, 451, 116, 4);   // "V": a red box (type 1)
    expect_colour(rgb, 502, 126, 2);   // "X": a green ellipse (type 2)
    expect_colour(rgb, 506, 165, 9);   // "3": a light blue diamond (type 3)
    expect_colour(rgb, 480, 122, 14);  // the lines between them in main_fore
    expect_colour(rgb, 506, 145, 14);
}
}  // namespace

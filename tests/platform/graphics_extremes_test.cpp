// Every drawing call with extreme arguments stays inside the frame buffer;
// run under the address sanitizer, this catches any stray write.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "platform/graphics_golden.h"
#include "platform/platform.h"

namespace {
// Holds both sides of the right edge, 639 and 640, and INT_MIN, whose negation does not fit in an
// int.
constexpr int extremes[] = {INT_MIN, -100000, -1, 0, 1, 639, 640, 100000, INT_MAX};
// Shorter because four nested loops run over it: 5 to the fourth is 625 combinations for each
// viewport, thickness and mode, where the nine values above would give 6561.
constexpr int corners[] = {INT_MIN, -1, 0, 640, INT_MAX};  // for the four-coordinate calls
}  // namespace

TEST(graphics_extremes, no_call_writes_outside_the_frame) {
    const char pattern[8] = {1, 2, 4, 8, 16, 32, 64, char(128)};
    // The first pass has clipping switched off, so only the screen's own edges can stop a write;
    // the second clips to a viewport in the bottom right corner.
    for (int view : {0, 1}) {
        reset_platform_state();
        if (view)
            setviewport(600, 400, 639, 479, 1);
        else
            setviewport(10, 10, 20, 20, 0);
        setfillpattern(pattern, 7);
        for (int thickness : {norm_width, thick_width}) {
            setlinestyle(dashed_line, 0, thickness);
            for (int mode : {copy_put, xor_put}) {
                setwritemode(mode);
                for (int a : corners)
                    for (int b : corners)
                        for (int c : corners)
                            for (int d : corners) {
                                line(a, b, c, d);
                                rectangle(a, b, c, d);
                                bar(a, b, c, d);
                                const int pts[] = {a, b, c, d, b, a};
                                fillpoly(3, pts);
                            }
                for (int a : extremes)
                    for (int b : extremes)
                        for (int c : extremes) {
                            // The masks make the radii non-negative but still large: -1 becomes
                            // 65535 and 4095, while INT_MIN becomes 0.
                            fillellipse(a, b, c & 0xffff, c & 0xfff);
                            // Runs in one of the four thickness and mode combinations, which keeps
                            // these long arcs from being repeated.
                            if (thickness == norm_width && mode == copy_put) arc(a, b, a, c, c & 0xffff);
                            putpixel(a, b, c);
                            moveto(a, b);
                            linerel(c, c);
                            outtextxy(a, b, "Extreme");
                        }
            }
        }
        for (int size : {1, 10, 0}) {
            setusercharsize(INT_MAX, 1, INT_MAX, 1);
            settextstyle(triplex_font, horiz_dir, size);
            for (int a : extremes) outtextxy(a, a, "Wg");
            // A width computed at such a scale must not overflow into a negative number.
            EXPECT_GE(textwidth("Wg"), 0);
        }
        // The image is 40 by 80 pixels, exactly the size of the second viewport, so there it is
        // read right up to the screen's corner.
        std::vector<unsigned char> image(imagesize(0, 0, 39, 79));
        getimage(0, 0, 39, 79, image.data());
        for (int a : extremes)
            for (int b : extremes) {
                putimage(a, b, image.data(), copy_put);
                putimage(a, b, image.data(), xor_put);
            }
    }
    // Adds no check of its own: a stray write shows as a crash or a sanitizer report, not as a
    // wrong pixel.
    SUCCEED();
}

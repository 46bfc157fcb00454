/*
 * Checks that the frame buffer takes exactly 307200 bytes, 640 by 480.
 */
#include <gtest/gtest.h>

#include "platform/platform.h"

TEST(frame, has_the_screen_size) {
    EXPECT_EQ(sizeof framebuffer, std::size_t{640 * 480});
}

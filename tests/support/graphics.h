// Test helpers for the graphics state: checks of the viewport in force, so a
// failure names every edge that is off.
#pragma once

#include <gtest/gtest.h>

// The viewport in force is (left, top)-(right, bottom) and, unless clip is
// -1, clips (1) or does not (0).
testing::AssertionResult viewport_is(int left, int top, int right, int bottom, int clip = -1);

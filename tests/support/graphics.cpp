// The graphics-state checks of the tests (graphics.h): the viewport in force
// compared edge by edge.
#include "support/graphics.h"

#include <string>

#include "platform/platform.h"

testing::AssertionResult viewport_is(int left, int top, int right, int bottom, int clip) {
    viewporttype vp;
    getviewsettings(&vp);
    if (vp.left == left && vp.top == top && vp.right == right && vp.bottom == bottom &&
        (clip == -1 || vp.clip == clip))
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "viewport (" << vp.left << ", " << vp.top << ")-(" << vp.right << ", " << vp.bottom << ") clip "
           << vp.clip << ", expected (" << left << ", " << top << ")-(" << right << ", " << bottom << ")"
           << (clip == -1 ? std::string() : " clip " + std::to_string(clip));
}

// The mouse driver: press and release counts per button with the position of
// the last event, limits, and the pointer's show/hide counter.
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/platform_internal.h"

namespace {
// Moves and button changes are fed to the driver as a backend would feed them, then read back
// through its queries. The driver keeps separate press and release counts for each button, with
// the position of the last such event, and a query returns its count and sets it back to zero.
// Position, limits, counts and the pointer counter are shared state that a reset puts back.
TEST(mouse_driver, counts_presses_and_releases_per_button_since_the_last_query) {
    mouse_driver_move(10, 20);
    mouse_driver_button(0, true);
    mouse_driver_move(30, 40);
    mouse_driver_button(0, false);
    mouse_driver_button(0, true);
    mouse_driver_move(50, 60);
    mouse_driver_button(1, true);

    mouse_report p = mouse_driver_presses(0);
    EXPECT_EQ(p.count, 2);
    EXPECT_EQ(p.x, 30);  // the last press
    EXPECT_EQ(p.y, 40);
    // One bit per button held now: button 0 gives 1 and button 1 gives 2.
    EXPECT_EQ(p.buttons, 3);
    EXPECT_EQ(mouse_driver_presses(0).count, 0);
    mouse_report r = mouse_driver_releases(0);
    EXPECT_EQ(r.count, 1);
    EXPECT_EQ(r.x, 30);
    EXPECT_EQ(mouse_driver_presses(1).count, 1);
    mouse_report now = mouse_driver_position();
    EXPECT_EQ(now.x, 50);
    EXPECT_EQ(now.y, 60);
}

TEST(mouse_driver, a_press_while_held_is_not_counted_again) {
    mouse_driver_button(0, true);
    // Only a change from up to down counts, so repeated reports of a held button add nothing.
    mouse_driver_button(0, true);
    mouse_driver_button(2, false);  // released while up: nothing
    EXPECT_EQ(mouse_driver_presses(0).count, 1);
    EXPECT_EQ(mouse_driver_releases(2).count, 0);
    EXPECT_EQ(mouse_driver_presses(7).count, 0);  // no such button
}

TEST(mouse_driver, limits_hold_the_pointer) {
    // The limits are sorted to 50-100, edges included. A position outside is moved to the nearest
    // edge: x = 0 becomes 50 and y = 479 becomes 20.
    mouse_driver_xrange(100, 50);  // either order
    mouse_driver_yrange(10, 20);
    mouse_driver_move(0, 479);
    mouse_report r = mouse_driver_position();
    EXPECT_EQ(r.x, 50);
    EXPECT_EQ(r.y, 20);
    // Setting the position directly obeys the same limits as moving.
    mouse_driver_set_position(639, 0);
    r = mouse_driver_position();
    EXPECT_EQ(r.x, 100);
    EXPECT_EQ(r.y, 10);
    mouse_driver_reset();  // limits back to the whole screen
    mouse_driver_move(639, 479);
    EXPECT_EQ(mouse_driver_position().x, 639);
}

TEST(mouse_driver, pointer_counter_shows_at_zero_and_does_not_run_ahead) {
    EXPECT_EQ(mouse_driver_counter(), -1);  // hidden at start
    mouse_driver_show();
    EXPECT_EQ(mouse_driver_counter(), 0);
    mouse_driver_show();
    EXPECT_EQ(mouse_driver_counter(), 0);
    mouse_driver_hide();
    // Hides add up, so two of them take two shows to undo, whereas extra shows at 0 are not
    // stored.
    mouse_driver_hide();
    EXPECT_EQ(mouse_driver_counter(), -2);
    mouse_driver_show();
    mouse_driver_show();
    EXPECT_EQ(mouse_driver_counter(), 0);
    mouse_driver_reset();
    EXPECT_EQ(mouse_driver_counter(), -1);
}

TEST(mouse_driver, reset_clears_counts) {
    mouse_driver_button(1, true);
    mouse_driver_reset();
    EXPECT_EQ(mouse_driver_presses(1).count, 0);
}
}  // namespace

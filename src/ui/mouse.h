// The mouse wrapper `msmouse` over the platform's mouse driver, the program's
// one mouse, the screen-to-drawing-area conversions, waiting for a release,
// and the rubber-band rectangle that the zoom and the block sweep share.
#pragma once

#include <cstdint>

// ---------------------------------------------------------------- the mouse

// The driver's state as the mouse wrapper last saw it; positions are in the
// program's units (screen pixels in graphics mode, character cells from 1 in
// the text modes 0-3).
struct mstat_t {
    std::int16_t verify;      // 1 when a mouse driver answered the reset; 0 makes every operation do nothing
    std::int16_t crtmode;     // video mode read at reset
    std::int16_t cursoron;    // -1 after a successful reset; show and hide leave it alone
    std::int16_t buttons;     // button state of the last query: bit 0 left, bit 1 right, bit 2 middle
    std::int16_t numpress;    // presses (getbutton) or releases (releasebutton) since the previous such query
    std::int16_t x, y;        // position of the last query
    std::int16_t minx, maxx;  // horizontal limits
    std::int16_t miny, maxy;  // vertical limits
    std::int16_t crtpage;     // active video page read at reset
};

// One row per video mode 0-19: driver width and height, and the divisors from
// driver coordinates to program units.
struct screen_mode {
    int width, height, xdiv, ydiv;
};
extern const screen_mode screentab[20];

struct mouse_report;

// The mouse: shows and hides the pointer, reads its position and counts
// button presses and releases through the platform's driver.
class msmouse {
  public:
    msmouse();   // verify = 1, then reset()
    ~msmouse();  // resets the driver (hiding the pointer), whether or not it answered
    msmouse(const msmouse&) = delete;
    msmouse& operator=(const msmouse&) = delete;

    void reset();                    // reads the video mode and page, resets the driver and the record
    bool initok() const;             // true when a driver answered
    void showcursor();               // pointer counter up
    void hidecursor();               // pointer counter down
    mstat_t* getposition();          // buttons and current position; null without a driver
    void setposition(int x, int y);  // moves the pointer; outside the limits it goes to (0, 0)
    mstat_t* getbutton(int b);  // presses of button b (0 left, 1 right, 2 middle) since the last call for b
    mstat_t* releasebutton(int b);  // releases of button b since the last call for b
    void zonex(int x1, int x2);     // horizontal limits
    void zoney(int y1, int y2);     // vertical limits

    mstat_t mstat{};  // the driver state as last seen

  private:
    int t() const;  // 1 in the text modes (positions count from 1), else 0
    const screen_mode& mode() const;
    void store_position(int cx, int dx);
    mstat_t* store_count(const mouse_report& r);  // a press or release query's answer into mstat
};

// The one mouse of the program, null when there is none.  This module owns
// it (create_mouse, delete_mouse); `mouse` only observes it.
extern msmouse* mouse;
msmouse* create_mouse();   // makes the one instance (replacing any earlier one) and returns it
void delete_mouse();       // releases it; `mouse` becomes null
void reset_mouse_state();  // no mouse (tests)

int m_to_g_x(int x);  // screen x to drawing-area x: x - 6
int m_to_g_y(int y);  // screen y to drawing-area y: y - 22

// ------------------------------------------- waiting on the mouse (mouse.cpp, rubberband.cpp)
//
// Every loop that waits for the mouse waits through wait_for_input() and
// shows each change at once.  Buttons: 0 left, 1 right.

// Waits until button is released (there may already have been a release) and
// stores the reported position in *x, *y when they are given; false without a mouse.
bool wait_for_release(int button, int* x = nullptr, int* y = nullptr);

// From the pointer's screen position, a rectangle in colour follows the pointer
// until button click is released; the screen behind it is restored.  The caller
// reads the pointer afterwards for the second corner.  Leaves the whole-screen viewport.
void rubberband(int click, int colour);

// rubberband with the start corner at screen (sx, sy), such as the press that
// began a sweep, so that the band shows the very rectangle the caller uses.
void rubberband_from(int sx, int sy, int click, int colour);

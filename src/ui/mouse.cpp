// The mouse wrapper `msmouse`: keeps the driver's last answer in `mstat` and
// turns driver coordinates into program units by the video mode's row of
// `screentab`.  Also the program's one mouse, `mouse`, m_to_g_x/m_to_g_y and
// wait_for_release.
#include "ui/mouse.h"

#include <memory>

#include "platform/platform.h"

// Modes 8-12 have no row of their own; they and modes beyond the table use the
// program's screen, so no division by zero can happen.
const screen_mode screentab[20] = {
    {640, 200, 16, 8}, {640, 200, 16, 8}, {640, 200, 8, 8}, {640, 200, 8, 8}, {640, 200, 2, 1},
    {640, 200, 2, 1},  {640, 200, 1, 1},  {640, 200, 8, 8}, {0, 0, 0, 0},     {0, 0, 0, 0},
    {0, 0, 0, 0},      {0, 0, 0, 0},      {0, 0, 0, 0},     {640, 200, 2, 1}, {640, 200, 1, 1},
    {640, 350, 1, 1},  {640, 350, 1, 1},  {640, 480, 1, 1}, {640, 480, 1, 1}, {640, 200, 1, 1},
};

namespace {
constexpr screen_mode program_screen{screen_width, screen_height, 1, 1};
std::unique_ptr<msmouse> owner;  // the one mouse, when there is one

std::int16_t i16(int v) {
    return static_cast<std::int16_t>(v);
}
std::uint16_t u16(int v) {
    return static_cast<std::uint16_t>(v);
}
}  // namespace

msmouse* mouse = nullptr;

msmouse::msmouse() {
    mstat.verify = 1;
    reset();
}

msmouse::~msmouse() {
    mouse_driver_reset();
}

const screen_mode& msmouse::mode() const {
    int m = mstat.crtmode;
    if (m < 0 || m >= 20 || screentab[m].xdiv == 0) return program_screen;
    return screentab[m];
}

int msmouse::t() const {
    return mstat.crtmode <= 3 ? 1 : 0;
}

// Driver coordinates (cx, dx) to program units, unsigned division as the driver's words are.
void msmouse::store_position(int cx, int dx) {
    mstat.x = i16(u16(cx) / mode().xdiv + t());
    mstat.y = i16(u16(dx) / mode().ydiv + t());
}

void msmouse::reset() {
    mstat.crtmode = i16(video_mode());
    mstat.crtpage = i16(video_page());
    if (!mouse_driver_present()) {
        mstat.verify = 0;
        return;
    }
    mouse_driver_reset();
    mstat.verify = 1;
    mstat.cursoron = -1;
    mstat.buttons = mstat.numpress = mstat.x = mstat.y = mstat.minx = mstat.miny = 0;
    mstat.maxx = i16(mode().width - 1);
    mstat.maxy = i16(mode().height - 1);
}

bool msmouse::initok() const {
    return mstat.verify != 0;
}

void msmouse::showcursor() {
    if (initok()) mouse_driver_show();
}

void msmouse::hidecursor() {
    if (initok()) mouse_driver_hide();
}

mstat_t* msmouse::getposition() {
    if (!initok()) return nullptr;
    mouse_report r = mouse_driver_position();
    mstat.buttons = i16(r.buttons);
    store_position(r.x, r.y);
    return &mstat;
}

void msmouse::setposition(int x, int y) {
    if (!initok()) return;
    int cx = (x - t()) * mode().xdiv;
    int dx = (y - t()) * mode().ydiv;
    if (u16(cx) < u16(mstat.minx) || u16(dx) < u16(mstat.miny) || u16(cx) > u16(mstat.maxx) ||
        u16(dx) > u16(mstat.maxy))
        x = y = cx = dx = 0;
    mstat.x = i16(x);
    mstat.y = i16(y);
    mouse_driver_set_position(cx, dx);
}

mstat_t* msmouse::store_count(const mouse_report& r) {
    mstat.buttons = i16(r.buttons);
    mstat.numpress = i16(r.count);
    store_position(r.x, r.y);
    return &mstat;
}

mstat_t* msmouse::getbutton(int b) {
    if (!initok()) return nullptr;
    return store_count(mouse_driver_presses(b));
}

mstat_t* msmouse::releasebutton(int b) {
    if (!initok()) return nullptr;
    return store_count(mouse_driver_releases(b));
}

void msmouse::zonex(int x1, int x2) {
    if (!initok()) return;
    mouse_driver_xrange((x1 - t()) * mode().xdiv, (x2 - t()) * mode().xdiv);
    mstat.minx = i16(x1 - t());
    mstat.maxx = i16(x2 - t());
}

void msmouse::zoney(int y1, int y2) {
    if (!initok()) return;
    mouse_driver_yrange((y1 - t()) * mode().ydiv, (y2 - t()) * mode().ydiv);
    mstat.miny = i16(y1 - t());
    mstat.maxy = i16(y2 - t());
}

msmouse* create_mouse() {
    owner.reset();
    owner = std::make_unique<msmouse>();
    mouse = owner.get();
    return mouse;
}

void delete_mouse() {
    mouse = nullptr;
    owner.reset();
}

void reset_mouse_state() {
    delete_mouse();
}

int m_to_g_x(int x) {
    return x - 6;
}
int m_to_g_y(int y) {
    return y - 22;
}

bool wait_for_release(int button, int* x, int* y) {
    if (!mouse) return false;
    for (;;) {
        mstat_t* r = mouse->releasebutton(button);
        if (!r) return false;
        if (r->numpress != 0) {
            if (x) *x = r->x;
            if (y) *y = r->y;
            return true;
        }
        wait_for_input();
    }
}

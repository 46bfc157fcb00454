// The drawing state behind the classic graphics calls (viewport, colours,
// styles, write mode, current position), starting and stopping graphics,
// and single pixels.  Owns `gfx`; reset_graphics_state() restores start-up.
#include "platform/platform_internal.h"

#include <climits>
#include <cstring>

graphics_state gfx;

namespace {

// Assigned whole to gfx, so one copy resets each setting. Viewport corners are inclusive, hence
// the - 1. cleardevice reuses the view alone.
constexpr graphics_state start_state = {
    .view = {0, 0, screen_width - 1, screen_height - 1, 1},
    .pos_x = 0,
    .pos_y = 0,
    .colour = 15,
    .bkcolour = 0,
    .fill_style = solid_fill,
    .fill_colour = 15,
    .fill_rows = {0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff},
    .line_style = solid_line,
    .line_upattern = 0xffff,
    .line_thickness = norm_width,
    .write_mode = copy_put,
    .font = default_font,
    .direction = horiz_dir,
    .charsize = 1,
    .hjust = left_text,
    .vjust = top_text,
    .mult_x = 1,
    .div_x = 1,
    .mult_y = 1,
    .div_y = 1,
    .result = gr_ok,
};

int colour_number(int c) {
    // Keeps the low four bits, so the result is 0 to 15 for any int: 16 becomes 0, 17 becomes 1
    // and -1 becomes 15.
    return c & 15;
}

// initgraph and setgraphmode start from the default state and palette, keeping the error code.
void set_graph_defaults() {
    // Saved first because the assignment below overwrites result with gr_ok.
    int result = gfx.result;
    gfx = start_state;
    gfx.result = result;
    reset_palette_state();
}

}  // namespace

void reset_graphics_state() {
    gfx = start_state;
    std::memset(framebuffer, 0, sizeof framebuffer);
    // The blanked framebuffer counts as unchanged here, whereas cleardevice marks it changed.
    frame_changed = false;
    reset_palette_state();
}

// ---------------------------------------------------------- start and stop

int registerfarbgidriver() {
    return 0;
}
int registerfarbgifont() {
    return triplex_font;
}

void initgraph(int* driver, int* mode, const char*) {
    set_graph_defaults();
    // The defaults are already set at this point, so a failed start still leaves gfx in a known
    // state. The framebuffer and *mode are then left untouched.
    if (!backend_open()) {
        gfx.result = gr_init_failed;
        if (driver) *driver = gr_init_failed;
        return;
    }
    // Drops the earlier code that set_graph_defaults kept; setgraphmode has no such line, so there
    // a pending error survives.
    gfx.result = gr_ok;
    if (driver) *driver = 9;  // the VGA driver
    if (mode) *mode = getgraphmode();
    cleardevice();
}

int graphresult() {
    int r = gfx.result;
    // Reading clears the code, so a second call returns gr_ok. A caller that needs it twice must
    // keep a copy.
    gfx.result = gr_ok;
    return r;
}

const char* grapherrormsg(int code) {
    switch (code) {
        case gr_ok:
            return "No error";
        case gr_init_failed: {
            const char* why = backend_error();
            // The backend's own reason wins; a null or empty one falls back to the fixed text.
            return why && *why ? why : "Graphics hardware not detected";
        }
        case gr_invalid_font:
            return "Invalid font number";
    }
    return "Unknown graphics error";
}

void closegraph() {
    backend_close();
}
void restorecrtmode() {
    backend_hide();
}

void setgraphmode(int) {
    set_graph_defaults();
    backend_show();
    cleardevice();
}

int getgraphmode() {
    return 18;
}
int getmaxx() {
    return screen_width - 1;
}
int getmaxy() {
    return screen_height - 1;
}

void cleardevice() {
    std::memset(framebuffer, 0, sizeof framebuffer);
    // Clears the whole screen whatever the viewport was, then returns to the full-screen view.
    // Colours and styles stay as they are.
    gfx.view = start_state.view;
    gfx.pos_x = gfx.pos_y = 0;
    frame_changed = true;
}

// ----------------------------------------------------------------- viewport

void setviewport(int left, int top, int right, int bottom, int clip) {
    // A viewport must lie on the screen with its corners in order; others are refused.
    if (left < 0 || top < 0 || right >= screen_width || bottom >= screen_height || left > right ||
        top > bottom) {
        // The previous viewport and position stay in force after a refusal.
        gfx.result = -11;
        return;
    }
    gfx.view = {left, top, right, bottom, clip ? 1 : 0};
    gfx.pos_x = gfx.pos_y = 0;
}

void getviewsettings(viewporttype* vp) {
    if (vp) *vp = gfx.view;
}

void clearviewport() {
    const viewporttype& v = gfx.view;
    // Both corners are inclusive, hence the + 1: left 10 and right 19 clear 10 bytes. No clipping
    // is needed because setviewport admits only rectangles on the screen.
    for (int y = v.top; y <= v.bottom; ++y) std::memset(&framebuffer[y][v.left], 0, v.right - v.left + 1);
    gfx.pos_x = gfx.pos_y = 0;
    frame_changed = true;
}

// ---------------------------------------------------- colours, styles, modes

void setcolor(int colour) {
    gfx.colour = colour_number(colour);
}
int getcolor() {
    return gfx.colour;
}
void setbkcolor(int colour) {
    gfx.bkcolour = colour_number(colour);
}
int getbkcolor() {
    return gfx.bkcolour;
}

void setfillstyle(int pattern, int colour) {
    // Only solid, empty and user fills exist; other numbers fill solid.
    gfx.fill_style = pattern == empty_fill || pattern == user_fill ? pattern : solid_fill;
    gfx.fill_colour = colour_number(colour);
}

void setfillpattern(const char* upattern, int colour) {
    // Copies eight bytes, so the caller may reuse its array. With null the earlier rows stay, yet
    // the style still becomes user_fill.
    if (upattern) std::memcpy(gfx.fill_rows, upattern, 8);
    gfx.fill_style = user_fill;
    gfx.fill_colour = colour_number(colour);
}

void getfillsettings(fillsettingstype* fs) {
    if (fs) *fs = {gfx.fill_style, gfx.fill_colour};
}

void setlinestyle(int style, unsigned pattern, int thickness) {
    // One bad argument refuses the whole call, so style, pattern and thickness change together or
    // not at all.
    if (style < solid_line || style > userbit_line || (thickness != norm_width && thickness != thick_width)) {
        gfx.result = -11;
        return;
    }
    gfx.line_style = style;
    gfx.line_upattern = pattern;
    gfx.line_thickness = thickness;
}

void getlinesettings(linesettingstype* ls) {
    if (ls) *ls = {gfx.line_style, gfx.line_upattern, gfx.line_thickness};
}

void setwritemode(int mode) {
    gfx.write_mode = mode == xor_put ? xor_put : copy_put;
}
int getwritemode() {
    return gfx.write_mode;
}

// ------------------------------------------------------- position, pixels

void moveto(int x, int y) {
    gfx.pos_x = x;
    gfx.pos_y = y;
}
// Positions saturate instead of overflowing.
static int saturate(long long v) {
    // The sum arrives as long long, so INT_MAX + 1 is still exact here and comes back as INT_MAX.
    return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : int(v);
}

void moverel(int dx, int dy) {
    gfx.pos_x = saturate((long long)gfx.pos_x + dx);
    gfx.pos_y = saturate((long long)gfx.pos_y + dy);
}
int getx() {
    return gfx.pos_x;
}
int gety() {
    return gfx.pos_y;
}

void putpixel(int x, int y, int colour) {
    clip_rect c = current_clip();
    // Widened before adding, so an x near INT_MAX cannot overflow before the clip test.
    long long sx = (long long)x + gfx.view.left, sy = (long long)y + gfx.view.top;
    if (sx < c.left || sx > c.right || sy < c.top || sy > c.bottom) return;
    // A plain store: the write mode is not consulted, even when it is xor_put.
    framebuffer[sy][sx] = std::uint8_t(colour_number(colour));
    frame_changed = true;
}

int getpixel(int x, int y) {
    long long sx = (long long)x + gfx.view.left, sy = (long long)y + gfx.view.top;
    // Bounded by the screen, not the viewport: with view.left at 10, x = -1 reads column 9. Off
    // the screen the answer is 0, the same as a pixel of colour 0.
    if (sx < 0 || sx >= screen_width || sy < 0 || sy >= screen_height) return 0;
    return framebuffer[sy][sx];
}

// Shared between the platform's own files: the pieces of state each file
// owns and resets, and the hooks the backends offer to the input layer.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

void reset_graphics_state();  // graphics.cpp and friends: viewport, styles, palette, text, frame
void reset_input_state();     // keyboard, mouse driver, backends, script queue, transcript

// ------------------------------------------------------ window backend hooks
//
// initgraph, closegraph, restorecrtmode and setgraphmode keep the graphics
// state; these hooks, defined by the backends, open and show the screen.

bool backend_open();          // opens the window (or the headless screen); false on failure
const char* backend_error();  // why backend_open failed, for grapherrormsg
void backend_close();         // closes the window; the frame stays readable
void backend_hide();          // leaves graphics for the terminal (hides the window)
void backend_show();          // back to graphics after backend_hide

// ------------------------------------------------- graphics state (drawing files)

// The program-wide drawing state behind the classic calls; graphics_state.cpp owns it.
struct graphics_state {
    viewporttype view;                            // current viewport, screen coordinates
    int pos_x, pos_y;                             // current position, viewport coordinates
    int colour;                                   // drawing colour 0-15
    int bkcolour;                                 // background colour 0-15 (empty_fill)
    int fill_style;                               // a fill_style
    int fill_colour;                              // fill colour 0-15
    std::uint8_t fill_rows[8];                    // user fill pattern, bit 7 leftmost
    int line_style;                               // a line_style
    unsigned line_upattern;                       // the pattern of userbit_line as given
    int line_thickness;                           // norm_width or thick_width
    int write_mode;                               // copy_put or xor_put
    int font, direction, charsize, hjust, vjust;  // text style as last set
    int mult_x, div_x, mult_y, div_y;             // user character size ratios
    int result;                                   // graphresult code
};
extern graphics_state gfx;   // the one drawing state
void reset_palette_state();  // palette.cpp: the default palette and colour table

// A clipping rectangle in screen coordinates, inclusive, inside the screen (may be empty).
struct clip_rect {
    int left, top, right, bottom;
};
// The viewport when it clips, cut to the screen; the screen otherwise (inline: every primitive asks).
inline clip_rect current_clip() {
    clip_rect c{0, 0, screen_width - 1, screen_height - 1};
    if (gfx.view.clip) {
        if (gfx.view.left > c.left) c.left = gfx.view.left;
        if (gfx.view.top > c.top) c.top = gfx.view.top;
        if (gfx.view.right < c.right) c.right = gfx.view.right;
        if (gfx.view.bottom < c.bottom) c.bottom = gfx.view.bottom;
    }
    return c;
}

// How a line is drawn: colour, 16-bit on/off pattern (bit 15 first), thickness, xor.
struct line_pen {
    std::uint8_t colour;
    std::uint16_t pattern;
    int thickness;
    bool xor_mode;
};
// The 16-bit patterns of the predefined line styles, bit 15 drawn first.
constexpr std::uint16_t style_patterns[4] = {
    0xffff,  // solid
    0xcccc,  // dotted: 2 on, 2 off
    0xfc78,  // centre: long dash, gap, short dash, gap
    0xf8f8,  // dashed: 5 on, 3 off
};

// The drawing colour, line style, thickness and write mode (inline: every line asks).
inline line_pen current_pen() {
    const std::uint16_t pattern = gfx.line_style == userbit_line ? std::uint16_t(gfx.line_upattern & 0xffff)
                                                                 : style_patterns[gfx.line_style];
    return {std::uint8_t(gfx.colour), pattern, gfx.line_thickness, gfx.write_mode == xor_put};
}

// Draws a line between two screen points, both ends included, clipped to c.
// Each pixel is touched at most once, so exclusive or twice restores the frame.
void draw_screen_line(long long x1, long long y1, long long x2, long long y2, const line_pen& pen,
                      const clip_rect& c);

// n >= 1 pixels from p in one colour: a store or a few for the short runs of
// lines, node boxes and arrowheads instead of a call (the runs of a row of
// the frame's width go to memset).
inline void solid_run(std::uint8_t* p, std::size_t n, std::uint8_t colour) {
    const std::uint64_t eight = colour * 0x0101010101010101ULL;
    if (n > 64) {
        std::memset(p, colour, n);
    } else if (n > 16) {
        const std::uint64_t sixteen[2] = {eight, eight};
        for (std::size_t i = 0; i + 16 < n; i += 16) std::memcpy(p + i, sixteen, 16);
        std::memcpy(p + n - 16, sixteen, 16);
    } else if (n >= 8) {
        std::memcpy(p, &eight, 8);
        std::memcpy(p + n - 8, &eight, 8);
    } else if (n >= 4) {
        const auto four = std::uint32_t(eight);
        std::memcpy(p, &four, 4);
        std::memcpy(p + n - 4, &four, 4);
    } else {
        p[0] = p[n / 2] = p[n - 1] = colour;
    }
}

// Fills screen row y from x1 to x2 (already clipped) in the current fill style and colour.
void fill_screen_span(int y, int x1, int x2);

// One pixel relative to a point.
struct pixel_offset {
    std::int8_t dx, dy;
};

// The pixels that draw_screen_line gives a solid line of thickness 1 from
// (x1, y1) to (x2, y2) when nothing clips it, relative to (0, 0), into out
// (room for max(|x2 - x1|, |y2 - y1|) + 1 of them; every coordinate within
// the int8 range); returns how many.
int solid_line_pixels(int x1, int y1, int x2, int y2, pixel_offset* out);

void reset_stamp_state();    // areas.cpp: forgets the triangle stamps
void reset_ellipse_state();  // curves.cpp: forgets the rows of the ellipses filled last

// --------------------------------------------------------- generated font tables

extern const std::uint8_t bitmap_font[256][8];  // 8x8 glyphs by 8-bit character, bit 7 leftmost

constexpr int stroke_pen_up = -128;  // stroke_points x value that lifts the pen
struct stroke_point {
    std::int8_t x, y;  // font units from the glyph origin; y grows downwards, baseline at +9
};
struct stroke_glyph {
    std::int8_t left, right;  // horizontal extent: the glyph advances right - left units
    std::uint16_t first;      // index of the first point in stroke_points
    std::uint16_t count;      // number of points, pen-ups included
};
constexpr int stroke_first_char = 32;  // stroke_glyphs[0] is the space
constexpr int stroke_glyph_count = 96;
extern const stroke_glyph stroke_glyphs[stroke_glyph_count];  // characters 32-127
extern const stroke_point stroke_points[];                    // the strokes of all glyphs
// ------------------------------------------------------------ the keyboard

void key_push(int code);           // appends one key code (0-255) to the keyboard buffer
bool key_push_extended(int scan);  // appends 0 and a scan code; false when the buffer is full
bool keys_waiting();               // true when the buffer holds a code (no polling of the backend)
unsigned long key_reads();         // how many codes getch has returned so far
void reset_keyboard_state();       // empties the buffer

// -------------------------------------------------------- the mouse driver

void mouse_driver_move(int x, int y);  // the pointer moved to screen pixel (x, y); kept in the limits
void mouse_driver_button(int button, bool down);  // a press or release at the current position
void reset_mouse_driver_state();                  // no counts, whole-screen limits, pointer hidden, at (0, 0)
void set_video_mode(int mode);                    // the mode video_mode() reports (backends; tests)

// --------------------------------------------------------------- scripts

// One step of a replayed session; a click is stored as move, press, release.
enum class script_op { key, move, press, release, screenshot, wait, quit };
struct script_action {
    script_op op = script_op::wait;
    int code = 0;      // key: one key code (an extended key is two actions, 0 then the scan code)
    int x = 0, y = 0;  // move: screen pixel
    int button = 0;    // press, release: 0 left, 1 right
    std::string file;  // screenshot: the PNG path as written
    int line = 0;      // the script line it came from
};

// The codes a script key name stands for ("a", "Enter", "F5", "Ctrl+A", "Alt+X");
// returns how many (1 or 2), 0 for an unknown name.
int script_key_codes(std::string_view name, int codes[2]);

// Parses a whole script; on an error names the line ("NAME:LINE: ...") and returns false.
bool parse_script(std::string_view text, std::string_view name, std::vector<script_action>* out,
                  std::string* error);

// Replays these actions from now on (headless); when the program waits with
// nothing left, it ends with end_status.
void headless_start(std::vector<script_action> actions, int end_status = 0);
void headless_keys();            // moves the keys at the head of the script into the keyboard buffer
std::size_t headless_pending();  // actions of the script not yet given to the program
void headless_mouse_query();     // before a mouse query: takes one pending mouse action
void headless_wait();            // wait_for_input without a window: a barrier, one mouse action, or the end
void headless_wait_for_key();    // getch found no key: passes mouse actions and barriers, or ends the script
void reset_headless_state();     // headless with nothing to replay: tests never open a window

// ---------------------------------------------------------------- window

bool window_open();              // opens (or shows again) the SDL window; false with window_error() set
const char* window_error();      // why the window could not be opened
void window_close();             // destroys the window
void window_hide();              // hides it (text mode)
void window_show();              // shows it again
bool window_showing();           // true while the window is open and not hidden
void window_poll();              // cheap: handles pending events at most every few milliseconds
void window_wait();              // shows the frame when changed, then waits briefly for an event
void window_present();           // shows the frame now when it (or the palette) changed
bool window_present_frame();     // present_frame in the window: false when it is not showing
void window_warp(int x, int y);  // moves the system pointer to a screen pixel

// --------------------------------------------------------------- helpers

void frame_to_rgb(std::uint32_t* out);  // the frame as 0xRRGGBB per pixel, palette applied, row-major
void before_mouse_query();              // the backend's turn before each mouse driver query
void reset_transcript_state();          // closes the transcript file, stdout off

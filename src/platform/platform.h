// Vexlo's own screen, keyboard and mouse layer.
//
// The rest of the program draws on a 640x480 frame of palette numbers 0-15
// through a small set of classic immediate-mode graphics calls (viewports,
// lines, bars, polygons, ellipses, two fonts, images, a 16-entry palette),
// reads keys as console codes (a plain key is its character; an extended key
// is 0 followed by its PC scan code) and reads the mouse through a driver that
// counts presses and releases per button.  Two backends show the frame and
// feed input: an SDL2 window, and a headless runner that replays a script.
//
// Graphics state (viewport, colours, styles, current position) is program-wide,
// as the drawing code expects; reset_platform_state() restores the start-up
// state for tests.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// ---------------------------------------------------------------- the frame

constexpr int screen_width = 640;   // pixels across
constexpr int screen_height = 480;  // pixels down

extern std::uint8_t framebuffer[screen_height][screen_width];  // palette numbers 0-15, row-major
extern bool frame_changed;  // set by every drawing call; cleared when a backend shows the frame

// ------------------------------------------------------------ start and stop

constexpr int gr_ok = 0;              // graphresult(): no error
constexpr int gr_init_failed = -1;    // graphresult(): the window could not be opened
constexpr int gr_invalid_font = -13;  // graphresult(): settextstyle got an unknown font

int registerfarbgidriver();  // the screen driver is built in: always succeeds (returns >= 0)
int registerfarbgifont();    // the stroked font is built in: always succeeds (returns >= 0)
void initgraph(int* driver, int* mode,
               const char* path);     // opens the screen (window or headless); sets graphresult
int graphresult();                    // last error code, then resets it to gr_ok
const char* grapherrormsg(int code);  // the text of an error code
void closegraph();                    // closes the screen; the frame stays readable
void restorecrtmode();                // leaves graphics for the terminal (hides the window)
void setgraphmode(int mode);          // back to graphics after restorecrtmode (shows the window, clears)
int getgraphmode();                   // the graphics mode number (18: 640x480x16)
int getmaxx();                        // 639
int getmaxy();                        // 479
void cleardevice();                   // whole screen to colour 0, viewport origin to (0,0), position (0,0)

// ----------------------------------------------------------------- viewport

struct viewporttype {
    int left, top, right, bottom;  // screen rectangle, inclusive
    int clip;                      // 1: drawing is clipped to the rectangle
};

void setviewport(int left, int top, int right, int bottom, int clip);  // also moves the position to (0,0)
void getviewsettings(viewporttype* vp);                                // the current viewport
void clearviewport();                                                  // viewport to colour 0

// ---------------------------------------------------- colours, styles, modes

// Line styles for setlinestyle; each is a 16-bit on/off pattern along the line.
enum line_style { solid_line = 0, dotted_line = 1, center_line = 2, dashed_line = 3, userbit_line = 4 };
constexpr int norm_width = 1;   // line thickness 1
constexpr int thick_width = 3;  // line thickness 3

// Fill styles for setfillstyle; the program uses solid and user patterns.
enum fill_style { empty_fill = 0, solid_fill = 1, user_fill = 12 };

// Write modes for setwritemode: lines and rectangles copy or combine by exclusive or.
enum write_mode { copy_put = 0, xor_put = 1 };

struct linesettingstype {
    int linestyle;      // a line_style
    unsigned upattern;  // the 16-bit pattern of userbit_line
    int thickness;      // norm_width or thick_width
};

struct fillsettingstype {
    int pattern;  // a fill_style
    int color;    // fill colour
};

void setcolor(int colour);                              // drawing colour for lines, outlines and text
int getcolor();                                         // the drawing colour
void setbkcolor(int colour);                            // background colour (what empty_fill fills with)
int getbkcolor();                                       // the background colour
void setfillstyle(int pattern, int colour);             // solid, empty, or user pattern
void setfillpattern(const char* upattern, int colour);  // 8 bytes, one per row, bit 7 leftmost
void getfillsettings(fillsettingstype* fs);             // the fill style and colour
void setlinestyle(int style, unsigned pattern, int thickness);  // pattern used only with userbit_line
void getlinesettings(linesettingstype* ls);                     // the line style, pattern, thickness
void setwritemode(int mode);                                    // copy_put or xor_put
int getwritemode();                                             // the write mode

// ------------------------------------------------------------------ drawing

void moveto(int x, int y);                  // current position, viewport coordinates
void moverel(int dx, int dy);               // move the current position
int getx();                                 // current position x
int gety();                                 // current position y
void line(int x1, int y1, int x2, int y2);  // both ends included, colour/style/thickness/write mode
void lineto(int x, int y);                  // line from the current position, which moves to (x, y)
void linerel(int dx, int dy);               // line by an offset from the current position
void rectangle(int left, int top, int right, int bottom);  // outline in the line style
void arc(int x, int y, int start_angle, int end_angle,
         int radius);                                      // degrees, counter-clockwise from 3 o'clock
void circle(int x, int y, int radius);                     // full arc
void bar(int left, int top, int right, int bottom);        // filled, no outline
void fillpoly(int numpoints, const int* points);           // x,y pairs; filled then outlined (closed)
void drawpoly(int numpoints, const int* points);           // outline through the points as given
void fillellipse(int x, int y, int xradius, int yradius);  // filled and outlined
void putpixel(int x, int y, int colour);                   // one pixel, viewport coordinates, clipped
int getpixel(int x, int y);  // colour number at viewport coordinates (0 outside the screen)

// ------------------------------------------------------------------- images

// An image is a small header (width, height) followed by one byte per pixel.
unsigned imagesize(int left, int top, int right, int bottom);           // bytes getimage needs
void getimage(int left, int top, int right, int bottom, void* bitmap);  // copy a rectangle out
void putimage(int left, int top, const void* bitmap, int op);           // op copy_put or xor_put

// -------------------------------------------------------------------- palette

struct palettetype {
    unsigned char size;      // 16
    signed char colors[16];  // hardware colour number (0-63) behind each palette entry
};

void getpalette(palettetype* palette);            // the 16 entries
void setpalette(int entry, int hardware_colour);  // point an entry at another hardware colour
void setrgbpalette(int hardware_colour, int red, int green, int blue);  // components 0-63
// The components (0-63) of a hardware colour as they stand; 0, 0, 0 for a number outside 0-63.
void getrgbpalette(int hardware_colour, std::uint8_t rgb[3]);
void palette_rgb(int entry, std::uint8_t rgb[3]);  // 8-bit colour shown for a palette entry now

// --------------------------------------------------------------------- text

enum text_font { default_font = 0, triplex_font = 1 };  // 8x8 bitmap, stroked
enum text_direction { horiz_dir = 0 };
enum text_hjust { left_text = 0, center_text = 1, right_text = 2 };
enum text_vjust { bottom_text = 0, top_text = 2 };  // 1 is centre, as for horizontal
constexpr int user_char_size = 0;                   // settextstyle size 0: use the setusercharsize ratios

struct textsettingstype {
    int font, direction, charsize, horiz, vert;  // as last set
};

void settextstyle(int font, int direction, int charsize);        // charsize 1-10, 0 for user size
void setusercharsize(int multx, int divx, int multy, int divy);  // stroked font ratios
void settextjustify(int horiz, int vert);                        // text_hjust x {bottom, centre, top}
void gettextsettings(textsettingstype* ts);                      // the text style
void outtext(std::string_view text);                             // at the current position, which advances
void outtextxy(int x, int y, std::string_view text);             // at (x, y); the position stays
int textwidth(std::string_view text);                            // pixels across in the current style
int textheight(std::string_view text);                           // pixels down in the current style

// ----------------------------------------------------------------- keyboard

int kbhit();  // non-zero when a key code is waiting; never blocks, cheap enough for tight loops
int getch();  // the next key code, waiting for it; extended keys give 0 then the scan code

// ------------------------------------------------------------ mouse driver
//
// The driver counts, per button (0 left, 1 right, 2 middle), presses and
// releases since the last query of that kind, with the position of the last
// such event.  Positions are screen pixels.

struct mouse_report {
    int buttons;  // state word: bit 0 left, bit 1 right, bit 2 middle
    int count;    // presses or releases since the previous query of the same kind
    int x, y;     // position asked for
};

bool mouse_driver_present();                     // true when a pointing device can be used
void mouse_driver_reset();                       // counts to 0, limits to the screen, pointer hidden
void mouse_driver_show();                        // counter up; the pointer shows at counter 0
void mouse_driver_hide();                        // counter down
int mouse_driver_counter();                      // 0: pointer shown; below 0: hidden
mouse_report mouse_driver_position();            // buttons and current position
mouse_report mouse_driver_presses(int button);   // presses since the last press query of that button
mouse_report mouse_driver_releases(int button);  // releases since the last release query of that button
void mouse_driver_set_position(int x, int y);    // moves the pointer
void mouse_driver_xrange(int minx, int maxx);    // horizontal limits
void mouse_driver_yrange(int miny, int maxy);    // vertical limits
int video_mode();                                // 18 while graphics are on, 3 in text mode
int video_page();                                // active page, 0

// ------------------------------------------------------- waiting and frames

// The one call for loops that only wait for input: shows the frame when it
// has changed, then waits a short while for input.  Work loops never call it.
void wait_for_input();

// Shows the frame now when it has changed (the window backend; headless does nothing).
void show_frame();

// Hands the frame to the display as one frame of an animation: the window
// shows it at once, then the call sleeps until the next frame time, at the
// display's pace (about 60 frames a second).  The window's keys and pointer
// are taken in meanwhile; a close request waits for the next wait_for_input.
// Headless it returns at once.
void present_frame();

// How many frames present_frame has handed to the display since the start
// (in the window, those it showed).
unsigned long frames_presented();

// Called after each frame present_frame hands to the display, when set
// (tests look at the frames of an animation through it; null at the start).
extern void (*frame_watcher)();

// ---------------------------------------------------------------- transcript

// Writes one line (no newline inside) to the session transcript, when one is
// kept: standard output with --script, the --transcript file in either mode.
void transcript(std::string_view line);
bool transcript_open(const char* path);  // --transcript FILE; false when it cannot be written
void transcript_to_stdout(bool on);      // --script writes the transcript to standard output

// ----------------------------------------------------------------- backends

// Headless runs replay a script; see script.cpp for its actions.
bool script_load(const char* path, std::string* error);  // parses the whole file; error names the line
bool headless();                                         // true when a script drives the program (no window)

// Runs headless with nothing to replay and no input to come (batch runs): a
// wait for input ends the program with status 1, saying so on the standard error.
void headless_without_input();

// Called when the window's close button is pressed; the shell routes it to
// its Quit command.  The default ends the program with status 0.
extern void (*close_request_handler)();

// Writes the screen as the user sees it (palette applied) to a PNG file.
bool write_png(const char* path);

// Puts every platform variable back to its start-up state (tests).  Tests run
// headless with nothing to replay: no window opens, and waiting for input that
// the test never gave ends the test process with status 1.
void reset_platform_state();

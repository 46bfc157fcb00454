// Canvas interaction and the screen toolkit: the mouse wrapper `msmouse`
// over the platform's mouse driver, the modal dialogs with their buttons,
// and (later) canvas dispatch and the matrix view.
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

// The one mouse of the program, null when there is none.  The interact module
// owns it (create_mouse, delete_mouse); `mouse` only observes it.
extern msmouse* mouse;
msmouse* create_mouse();   // makes the one instance (replacing any earlier one) and returns it
void delete_mouse();       // releases it; `mouse` becomes null
void reset_mouse_state();  // no mouse (tests)

int m_to_g_x(int x);  // screen x to drawing-area x: x - 6
int m_to_g_y(int y);  // screen y to drawing-area y: y - 22

// ============================================================ dialog boxes
//
// Every question, notice and chooser of the program is one modal dialog: a
// raised box with message lines at the top and labelled buttons flowed in
// rows below them.  The user picks a button with the arrow keys and Enter, by
// the first letter of its label, or with the mouse; Escape cancels.  At most
// dialog_page buttons show at once; longer lists are paged.  Closing a dialog
// redraws the current graph, which removes the box.  Positions are in the
// current viewport; each dialog writes what it shows and what was chosen to
// the session transcript ("dialog: ..." and "chose: ...").

// A pixel position inside a dialog.
struct point {
    std::int16_t x, y;  // pixels, relative to the dialog's top-left corner
};
using Point = point;

// One clickable label of a dialog; the texts belong to the dialog's caller.
class button {
  public:
    point low;                  // top-left corner, relative to the dialog's top-left corner
    point high;                 // bottom-right corner, same frame
    const char* txt = nullptr;  // the label; not owned
    const char* val = nullptr;  // shown directly after the label, or null; not owned

    int width() const;   // textwidth(txt) + textwidth(val) + 2, at most curmaxx
    int height() const;  // textheight(txt) + 2
    void draw(int fore, int back, int left,
              int top) const;                 // the button with its corners offset by (left, top)
    void isdefault(int left, int top) const;  // draws the default-button frame around it
    void undefault(int left, int top) const;  // erases that frame (in top_bk)
};
using Box = button;

constexpr int dialog_page = 20;  // buttons on show at once; longer label lists are paged

extern button dialogboxes[dialog_page];  // the visible page: slot k shows label butlow + k
extern int butlow;                       // index of the first label on the visible page (start-up 0)
extern int buthigh;                      // index of the last label on the visible page (start-up 19)

// Dialog layout and behaviour: program-wide, no settings file changes them;
// callers change and restore some of them around a call.
extern int menu_vgap;      // 10: vertical gap between message lines and between button rows
extern int menu_hgap;      // 20: horizontal gap between buttons in a row
extern int menu_hmargin;   // 10: left/right margin inside the box; offset of a box placed at the pointer
extern int menu_vmargin;   // 5: top margin above the first message line
extern int menu_minwidth;  // 200: smallest box width
extern int menu_top;       // 100: a centred box starts at most this far below the viewport's top
extern char menu_pos;      // 0: box centred; 1: box placed at the mouse pointer
extern char menu_sticky;   // 1: press-drag-release with either button; 0: closes at a release of menu_down
extern int menu_down;      // 0: the mouse button whose release closes a non-sticky box
extern char menu_events;   // 1: wait for a choice; 0: draw the box and return -1 at once
extern char menu_clean;    // 1: redraw the current graph when the box closes
extern char buttons_in;    // 0: buttons raised; 1: buttons drawn sunk in

// The slot (0 to buthigh - butlow) whose rectangle holds the point, relative
// to the box's top-left corner; edges count as inside; the lowest slot wins; -1 for none.
int selected_label(int mousex, int mousey);

// Lays out labels butlow..buthigh (values may be null) into dialogboxes for a box
// `width` wide and returns the box height they need.  With `height` not 0 the
// page ends after the last button that fits in a box that high (buthigh is lowered).
int fill_buttons(int width, int height, int nmsgs, int nlabels, const char* const* labels,
                 const char* const* values);

// Draws the box at (left, top), its message lines, the visible buttons, the
// paging strip when not all labels show, and the frame of the default `def`.
void draw_dialog(int left, int top, int width, int height, int nlabels, int nmsgs, const char* const* msglist,
                 int def);

// The general modal dialog: nmsgs message lines and nlabels buttons; values
// (and single entries of it) may be null; def is the default label or -1.
// Returns the index of the chosen label, or -1 (Escape, a non-sticky release
// beside every button, or at once while menu_events is clear).
int dialog_m_box(const char* const* msglist, int nmsgs, const char* const* labels, int nlabels,
                 const char* const* values, int def);

// dialog_m_box with the one message line msg.
int dialog_box(const char* msg, const char* const* labels, int nlabels, const char* const* values, int def);

// Asks msg with "Yes" and "No"; def 1 makes "Yes" the default, 0 "No".
// Returns 1 for "Yes", 0 for "No", -1 when cancelled.
int y_or_n_dialog(const char* msg, int def);

// Shows msg with the one default button "Ok"; returns 0, or -1 when cancelled.
int info_box(const char* msg);

// A filled bar in the current fill style, drawn only when every coordinate
// lies strictly inside the current viewport (0 < x < curmaxx, 0 < y < curmaxy).
void mybar(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

// Puts the dialog settings, the page and dialogboxes back to their start-up values.
void reset_dialog_state();

// ----------------------------------------------------------- the scroll bars

// One scroll bar (scrollbar.cpp).  While the drawing is zoomed it shows a thumb
// for the part of the network on screen, measured against its whole extent.
// A press on a bar is handled by process (scrollbar_process.cpp).
class scrollbar {
  public:
    char ori = 0;                                  // 0 horizontal, 1 vertical
    int left = 0, top = 0, right = 0, bottom = 0;  // the bar's screen rectangle, edges included
    int blockstart = 0;                            // first screen coordinate of the thumb along the bar
    int blockend = 0;                              // last screen coordinate of the thumb

    // Draws the bar and, while zoomed and the current graph has nodes, its thumb
    // (setting blockstart and blockend).  Screen coordinates.
    void showbar();

    // A press of button click at screen (x, y) on the bar (only while zoomed):
    // beside the thumb it scrolls by 50 pixels, on the thumb it drags it and
    // scrolls in proportion.  Moves every node, hidden ones too, and redraws.
    void process(int x, int y, int click);
};
using ScrollBar = scrollbar;

extern scrollbar horiz_bar;  // the horizontal bar along the bottom edge
extern scrollbar vert_bar;   // the vertical bar along the left edge
extern scrollbar* horiz;     // &horiz_bar
extern scrollbar* vert;      // &vert_bar

void init_bars();                                 // horizontal (10,475)-(639,479), vertical (0,22)-(5,470)
void show_bars();                                 // the vertical bar, then the horizontal one
int overbar(int x, int y, const scrollbar* bar);  // 1 when (x, y) lies on the bar's rectangle, edges included

void reset_scrollbar_state();  // both bars back to their start-up rectangles and thumbs

// ------------------------------------------------- the mouse on the canvas
//
// What a mouse press on the screen does (canvas.cpp), dragging nodes and
// blocks and the rubber-band rectangle (move.cpp), and the node inspector
// (node_info.cpp).  Every loop that waits for the mouse here waits through
// wait_for_input() and shows each change at once.  Buttons: 0 left, 1 right.

struct menu;
class node;
struct nodelist;

// Handles one press of button `click` at screen (x, y) while m is in the menu
// bar: the overview, the bar's items, the scroll bars, dragging or inspecting
// a node, or sweeping a block; returns the menu to show next (m or a submenu).
// *help is the event loop's help flag.  Returns only when the press is done with.
menu* process_mouse(menu* m, int click, int x, int y, int* help);

// The first shown node of current_graph (chain order) whose shape box holds the
// screen position (x, y), edges included; null when there is none.
node* over_node(int x, int y);

// A fresh press of the left, else the right button and the node under it
// (with clear_clicks non-zero the release is awaited and its position used);
// null when neither button was pressed or no node is there.
node* clicked_node(int clear_clicks);

// 1 when the closed intervals [a1, a2] and [b1, b2] (each in either order) meet.
int overlap(long a1, long a2, long b1, long b2);

// A press on the overview picture: waits for the button's release, nothing else.
void small_graph_handler(int click);

// Waits until button is released (there may already have been a release) and
// stores the reported position in *x, *y when they are given; false without a mouse.
bool wait_for_release(int button, int* x = nullptr, int* y = nullptr);

// Drags node n until `button` is released: move_node_list with n alone.
void move_node(node* n, int button);

// Moves the listed nodes together, the first staying under the pointer, with
// their lines as exclusive-or rubber bands.  With button 0 or 1 the move ends
// at that button's release; with -1 at the next press of either button (whose
// release is then awaited).  The movers then go to the end of the node list
// in list order and the graph is redrawn.  Callers set `changed`.
void move_node_list(nodelist* movers, int button);

// From the pointer's screen position, a rectangle in colour follows the pointer
// until button click is released; the screen behind it is restored.  The caller
// reads the pointer afterwards for the second corner.  Leaves the whole-screen viewport.
void rubberband(int click, int colour);

// rubberband with the start corner at screen (sx, sy), such as the press that
// began a sweep, so that the band shows the very rectangle the caller uses.
void rubberband_from(int sx, int sy, int click, int colour);

// The node inspector: a box at the pointer with n's name, degrees and field
// values; releasing button click on the name row renames n, on a field row
// sets n's value in that field (both typed on the status line).
void node_info(node* n, int click);

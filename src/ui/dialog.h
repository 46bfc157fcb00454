// Dialog boxes and their buttons, and mybar, the bar drawn only inside the viewport.
#pragma once

#include <cstdint>

struct graph;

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

// The redraw that removes a closed box (while menu_clean is set): the full
// redraw of the current graph, installed by the start-up; null draws nothing.
extern void (*dialog_redraw)(graph* g);

// Puts the dialog settings, the page and dialogboxes back to their start-up values.
void reset_dialog_state();

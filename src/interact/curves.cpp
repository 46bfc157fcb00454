// The curve editor (do_curves): the user clicks a line's two ends, drags the
// curve's two control points as handles while the curve follows as an
// exclusive-or rubber band, and ends with a key (Escape: straight again).
// Writes the curves of the line's two cells; the graph's changed flag stays.
#include "interact/interact.h"

#include <cstdint>

#include "draw/draw.h"
#include "model/model.h"
#include "platform/platform.h"
#include "ui/dialog.h"
#include "ui/mouse.h"
#include "ui/screen.h"
#include "ui/settings.h"
#include "ui/status.h"

namespace {

constexpr int key_escape = 27;
constexpr int grab_reach = 20;  // a press this close to a handle (each axis) grabs it

// A handle: the pixel position of one control point, in drawing-area pixels.
struct handle {
    std::int32_t x, y;
};

int band_colour() {
    return colourp ? 2 : 15;
}

// Reads a key whole (an extended key is 0 and its scan code) and returns its first code.
int read_key() {
    const int k = getch();
    if (k == 0) getch();
    return k;
}

// Shows prompt and waits for a click on a node, whose release is awaited; a
// key read meanwhile ends the wait with null.
node* pick_node(const char* prompt) {
    barmsg(prompt);
    for (;;) {
        if (kbhit()) {
            read_key();
            return nullptr;
        }
        if (node* n = clicked_node(1)) return n;
        wait_for_input();
    }
}

// The cell of `list` that refers to n, or null.
nodelist* cell_for(nodelist* list, const node* n) {
    for (nodelist* c = list; c; c = c->next)
        if (c->node == n) return c;
    return nullptr;
}

// The line's own style in thickness mode, as the full redraw draws it; the
// plain style in colour mode.
void strength_style(int strength, const linesettingstype& plain) {
    if (linecolour)
        setlinestyle(plain.linestyle, plain.upattern, plain.thickness);
    else
        setlinestyle(line_style_of(strength), plain.upattern, line_thick_of(strength));
}

// A control point's pixel position from its two fractions, clamped to the
// screen-sized range as the curve's drawing clamps it.
handle handle_at(const node* f, const node* t, float fx, float fy) {
    const std::int32_t dx = t->x - f->x, dy = t->y - f->y;
    const std::int32_t x = to_pixel(static_cast<float>(f->x) + static_cast<float>(dx) * fx);
    const std::int32_t y = to_pixel(static_cast<float>(f->y) + static_cast<float>(dy) * fy);
    return {x < 0 ? 0 : x > 640 ? 640 : x, y < 0 ? 0 : y > 480 ? 480 : y};
}

// A position as a fraction of the line's extent from `origin`; along an axis
// the line does not span, the plain offset (which the drawing multiplies by 0).
float fraction(std::int32_t at, std::int32_t origin, std::int32_t extent) {
    const float offset = static_cast<float>(at - origin);
    return extent == 0 ? offset : offset / static_cast<float>(extent);
}

// Sets the fractions of control point `which` (0 or 1) of the curve from handle h.
void set_fractions(bezier& bez, int which, const handle& h, const node* f, const node* t) {
    bez[2 * which] = fraction(h.x, f->x, t->x - f->x);
    bez[2 * which + 1] = fraction(h.y, f->y, t->y - f->y);
}

// A handle as a filled 3 by 3 square in the current fill.
void draw_handle(const handle& h) {
    bar(static_cast<int>(h.x - 1), static_cast<int>(h.y - 1), static_cast<int>(h.x + 1),
        static_cast<int>(h.y + 1));
}

bool near(const handle& h, long x, long y) {
    return h.x - grab_reach <= x && x <= h.x + grab_reach && h.y - grab_reach <= y && y <= h.y + grab_reach;
}

// One step of a drag: handle `which` goes to (px, py) and the rubber-band curve follows.
void drag_step(handle* handles, int which, std::int32_t px, std::int32_t py, node* f, node* t,
               nodelist* cell) {
    const pointer_hidden hidden;
    set_graph_viewport();
    setfillstyle(solid_fill, main_bk);
    draw_handle(handles[which]);
    setcolor(band_colour());
    setwritemode(xor_put);
    myline(f, t, cell);  // takes the previous band off (the first time, recolours the curve)
    handles[which] = {px, py};
    set_fractions(*cell->bez, which, handles[which], f, t);
    myline(f, t, cell);
    setwritemode(copy_put);
    setfillstyle(solid_fill, main_fore);
    draw_handle(handles[which]);
}

// Follows one press of the left button at screen (sx, sy) to its release,
// dragging the handle it grabbed, if any.
void follow_press(int sx, int sy, handle* handles, node* f, node* t, nodelist* cell) {
    const long mx = m_to_g_x(sx), my = m_to_g_y(sy);
    // Handles within reach of each other: the first one wins.
    const int which = near(handles[0], mx, my) ? 0 : near(handles[1], mx, my) ? 1 : -1;
    for (;;) {
        const mstat_t* r = mouse->releasebutton(0);
        if (!r || r->numpress != 0) break;
        const mstat_t* p = which >= 0 ? mouse->getposition() : nullptr;
        if (!p) {
            wait_for_input();
            continue;
        }
        const std::int32_t px = m_to_g_x(p->x), py = m_to_g_y(p->y);
        if (px == handles[which].x && py == handles[which].y) {
            wait_for_input();
            continue;
        }
        drag_step(handles, which, px, py, f, t, cell);
        show_frame();
    }
    setwritemode(copy_put);
}

// Steps 4 to 10 of the editor on the line f -> t (its cell `cell`, the reverse
// cell `back` or null); false when no curve could be made.
bool edit_curve(node* f, node* t, nodelist* cell, nodelist* back) {
    linesettingstype plain;
    getlinesettings(&plain);
    strength_style(cell->strength, plain);
    {
        const pointer_hidden hidden;
        set_graph_viewport();
        setcolor(main_bk);
        myline(f, t, cell);  // the line as drawn leaves the picture
    }
    if (!cell->bez) {
        bezier* bez = make_curve(cell);
        if (!bez) {
            setlinestyle(plain.linestyle, plain.upattern, plain.thickness);
            info_box("Not enough space to make a curve!");
            return false;
        }
        // 40 pixels to the right of the points at one and two thirds; on a vertical line, on it.
        const std::int32_t dx = t->x - f->x;
        const float right = dx != 0 ? 40.0f / static_cast<float>(dx) : 40.0f;
        *bez = {right + 0.333f, 0.333f, right + 0.667f, 0.667f};
    }
    {
        const pointer_hidden hidden;
        set_graph_viewport();
        setcolor(main_fore);
        myline(f, t, cell);
    }

    barmsg("Move control points with mouse, hit a key when done (esc for straight line).");
    handle handles[2] = {handle_at(f, t, (*cell->bez)[0], (*cell->bez)[1]),
                         handle_at(f, t, (*cell->bez)[2], (*cell->bez)[3])};
    {
        const pointer_hidden hidden;
        set_graph_viewport();
        setfillstyle(solid_fill, main_fore);
        draw_handle(handles[0]);
        draw_handle(handles[1]);
    }

    while (!kbhit()) {
        const mstat_t* s = mouse ? mouse->getbutton(0) : nullptr;
        if (s && s->numpress != 0)
            follow_press(s->x, s->y, handles, f, t, cell);
        else
            wait_for_input();
    }
    setwritemode(copy_put);
    setlinestyle(plain.linestyle, plain.upattern, plain.thickness);

    if (read_key() == key_escape) {
        cell->bez.reset();
        if (back) back->bez.reset();
        return true;
    }
    // The handles as they stand (clamped where they were never moved) are the curve.
    set_fractions(*cell->bez, 0, handles[0], f, t);
    set_fractions(*cell->bez, 1, handles[1], f, t);
    if (back && make_curve(back)) {
        // The reverse cell describes the same curve from t's end.
        const bezier& b = *cell->bez;
        *back->bez = {1 - b[2], 1 - b[3], 1 - b[0], 1 - b[1]};
    }
    return true;
}

}  // namespace

void do_curves() {
    node* f = pick_node("Click on starting node for line.");
    if (!f) return;
    node* t = pick_node("Click on ending node for line.");
    if (!t) return;
    nodelist* cell = cell_for(f->children, t);
    if (!cell) {
        info_box("Line must already exist to add curves.");
        return;
    }
    if (!edit_curve(f, t, cell, cell_for(t->parents, f))) return;
    display_graph(current_graph);
    // The redraw leaves out an arrowhead it finds no tip for; this line's is told once (only
    // while arrowheads are drawn: without them there is nothing missing to tell).
    if (arrows && cell->bez && !arrow_has_tip(f, t, cell)) {
        barmsg("No good values");
        wait_for_key();
    }
}

// Dragging nodes and blocks (move_node_list: exclusive-or rubber bands, nodes
// over saved backgrounds, one full redraw at the end; the movers go last in the
// node chain).  Sets c_del meanwhile.
#include "interact/interact.h"

#include <cstdint>
#include <cstdio>
#include <new>
#include <vector>

#include "draw/draw.h"
#include "model/model.h"
#include "platform/platform.h"
#include "ui/dialog.h"
#include "ui/mouse.h"
#include "ui/screen.h"
#include "ui/settings.h"
#include "ui/status.h"

namespace {

// The screen contents behind one mover's shape box, in getimage's format; one
// per mover, in the movers' order.
struct imagelist {
    std::vector<std::uint8_t> image;  // imagesize bytes of the box
};
using Imagelist = imagelist;

// The rubber bands and the moving nodes' step: curves drawn coarser while dragging.
constexpr float drag_c_del = 0.1f;

int band_colour() {
    return colourp ? 2 : 15;
}

// The line style of a strength as the full redraw uses it: the strength's
// style and thickness when strengths show as thickness, the plain style when
// they show as colour.
void strength_style(int strength, const linesettingstype& plain) {
    if (linecolour)
        setlinestyle(plain.linestyle, plain.upattern, plain.thickness);
    else
        setlinestyle(line_style_of(strength), plain.upattern, line_thick_of(strength));
}

// The cell of from's children that refers to to, or null.
nodelist* child_cell(node* from, const node* to) {
    for (nodelist* c = from->children; c; c = c->next)
        if (c->node == to) return c;
    return nullptr;
}

// Draws n's lines to shown nodes in the current colour and write mode: every
// child, and every parent that is not also a child (so that a pair of
// opposite lines is drawn once, and exclusive or does not cancel it).
void draw_mover_lines(node* n, const linesettingstype& plain) {
    for (nodelist* c = n->children; c; c = c->next) {
        if (!c->node->isin) continue;
        strength_style(c->strength, plain);
        myline(n, c->node, c);
    }
    for (nodelist* p = n->parents; p; p = p->next) {
        if (!p->node->isin || member(p->node, n->children)) continue;
        strength_style(p->strength, plain);
        myline(n, p->node, p);
    }
    setlinestyle(plain.linestyle, plain.upattern, plain.thickness);
}

// Removes n's lines and arrowheads from the picture by drawing them in the
// background colour and fill.  Arrowheads would take their strength's colour
// in colour mode, so the strength colours are switched off meanwhile.
void erase_mover_lines(node* n, const linesettingstype& plain) {
    const std::int16_t saved_linecolour = linecolour;
    for (nodelist* c = n->children; c; c = c->next) {
        if (!c->node->isin) continue;
        strength_style(c->strength, plain);
        myline(n, c->node, c);
        if (arrows) {
            linecolour = 0;
            draw_arrow(n, c->node, c, c->strength);
            linecolour = saved_linecolour;
        }
    }
    for (nodelist* p = n->parents; p; p = p->next) {
        if (!p->node->isin) continue;
        strength_style(p->strength, plain);
        myline(n, p->node, p);
        if (arrows) {
            // The arrowhead sits at n's end of p->node -> n: a curve is drawn from its own start.
            nodelist* forward = p->bez ? child_cell(p->node, n) : nullptr;
            linecolour = 0;
            draw_arrow(p->node, n, forward ? forward : p, p->strength);
            linecolour = saved_linecolour;
        }
    }
    setlinestyle(plain.linestyle, plain.upattern, plain.thickness);
}

// 1 when n's shape box lies wholly inside the drawing area (strictly), the
// only case in which the screen behind it is saved and restored.
bool box_inside(const node* n) {
    const long w = n->width(), h = n->height();
    return 0 < n->x - w && n->x + w < curmaxx && 0 < n->y - h && n->y + h < curmaxy;
}

// getimage of n's shape box into img.
void save_box(const node* n, imagelist& img) {
    const int w = n->width(), h = n->height();
    getimage(n->x - w, n->y - h, n->x + w, n->y + h, img.image.data());
}

void restore_box(const node* n, const imagelist& img) {
    putimage(n->x - n->width(), n->y - n->height(), img.image.data(), copy_put);
}

// One buffer of imagesize bytes per mover; false (nothing kept) when any cannot be had.
bool make_images(nodelist* movers, std::vector<imagelist>* images) {
    try {
        for (nodelist* m = movers; m; m = m->next) {
            const node* n = m->node;
            const int w = n->width(), h = n->height();
            const unsigned bytes = imagesize(n->x - w, n->y - h, n->x + w, n->y + h);
            if (bytes == 0) throw std::bad_alloc();
            images->emplace_back();
            images->back().image.resize(bytes);
        }
    } catch (const std::bad_alloc&) {
        images->clear();
        images->shrink_to_fit();
        return false;
    }
    return true;
}

// Takes n out of g's node chain and appends it at the end.
void move_to_end(graph* g, node* n) {
    node** p = &g->nodes;
    while (*p && *p != n) p = &(*p)->next;
    if (!*p) return;  // not on the chain: nothing to reorder
    *p = n->next;
    n->next = nullptr;
    while (*p) p = &(*p)->next;
    *p = n;
}

// The end of a move: a press of either button (button -1, remembered in
// *pressed) or a release of button; its reported position goes to *ex, *ey.
bool end_event(int button, int* pressed, int* ex, int* ey) {
    mstat_t* s = nullptr;
    if (button < 0) {
        s = mouse->getbutton(0);
        *pressed = 0;
        if (s && s->numpress == 0) {
            s = mouse->getbutton(1);
            *pressed = 1;
        }
    } else {
        s = mouse->releasebutton(button);
    }
    if (!s || s->numpress == 0) return false;
    *ex = s->x;
    *ey = s->y;
    return true;
}

}  // namespace

void move_node(node* n, int button) {
    nodelist cell;
    cell.node = n;
    move_node_list(&cell, button);
}

void move_node_list(nodelist* movers, int button) {
    if (!movers) return;
    mstat_t* start = mouse ? mouse->getposition() : nullptr;
    if (!start) {
        info_box("Can't find the mouse position");
        return;
    }
    node* ref = movers->node;
    const int start_x = start->x, start_y = start->y;
    const long offx = ref->x - m_to_g_x(start_x);
    const long offy = ref->y - m_to_g_y(start_y);

    settextstyle(default_font, horiz_dir, 1);
    settextjustify(center_text, 1);

    // The movers' lines leave the picture: they are drawn again as rubber bands.
    setcolor(main_bk);
    mainfill();
    set_graph_viewport();
    linesettingstype plain;
    {
        pointer_hidden hidden;
        getlinesettings(&plain);
        for (nodelist* m = movers; m; m = m->next) erase_mover_lines(m->node, plain);
        setlinestyle(plain.linestyle, plain.upattern, plain.thickness);
    }

    std::vector<imagelist> images;
    if (!make_images(movers, &images)) {
        info_box("Sorry, couldn't allocate space");
        return;
    }

    hide_pointer();
    setfillstyle(solid_fill, main_bk);
    {
        std::size_t i = 0;
        for (nodelist* m = movers; m; m = m->next, ++i) {
            const node* n = m->node;
            mybar(n->x - n->width(), n->y - n->height(), n->x + n->width(), n->y + n->height());
            if (box_inside(n)) save_box(n, images[i]);
        }
    }

    const float saved_c_del = c_del;
    c_del = drag_c_del;
    setcolor(band_colour());
    setwritemode(xor_put);
    for (nodelist* m = movers; m; m = m->next) draw_mover_lines(m->node, plain);
    show_pointer();
    show_frame();

    int pressed = button;
    int ex = start_x, ey = start_y;  // should the pointer be lost, the movers go back where they were
    while (!end_event(button, &pressed, &ex, &ey)) {
        mstat_t* p = mouse->getposition();
        if (!p) break;
        const long tx = m_to_g_x(p->x) + offx;
        const long ty = m_to_g_y(p->y) + offy;
        if (tx == ref->x && ty == ref->y) {
            wait_for_input();
            continue;
        }
        hide_pointer();
        // Drawing the rubber bands again takes them off; then the saved backgrounds go back.
        mainfill();
        setcolor(band_colour());
        setwritemode(xor_put);
        // All bands first: a band crossing another mover's box must not be left in its restored image.
        for (nodelist* m = movers; m; m = m->next) draw_mover_lines(m->node, plain);
        std::size_t i = 0;
        for (nodelist* m = movers; m; m = m->next, ++i)
            if (box_inside(m->node)) restore_box(m->node, images[i]);
        const long dx = tx - ref->x, dy = ty - ref->y;
        for (nodelist* m = movers; m; m = m->next) {
            m->node->x = static_cast<std::int32_t>(m->node->x + dx);
            m->node->y = static_cast<std::int32_t>(m->node->y + dy);
        }
        setcolor(main_fore);
        setwritemode(copy_put);
        i = 0;
        for (nodelist* m = movers; m; m = m->next, ++i) {
            const node* n = m->node;
            const long w = n->width(), h = n->height();
            if (w < n->x && n->x < viewmaxx() - w && h < n->y && n->y < viewmaxy() - h)
                save_box(n, images[i]);
            n->draw();
        }
        setwritemode(xor_put);
        setcolor(band_colour());
        for (nodelist* m = movers; m; m = m->next) draw_mover_lines(m->node, plain);
        setwritemode(copy_put);
        show_pointer();
        show_frame();
    }

    // The reference node lands where the end event was reported.
    const long dx = m_to_g_x(ex) + offx - ref->x;
    const long dy = m_to_g_y(ey) + offy - ref->y;
    for (nodelist* m = movers; m; m = m->next) {
        m->node->x = static_cast<std::int32_t>(m->node->x + dx);
        m->node->y = static_cast<std::int32_t>(m->node->y + dy);
    }
    // Moved nodes are drawn last, on top, and numbered last.
    for (nodelist* m = movers; m; m = m->next) move_to_end(current_graph, m->node);

    if (button < 0) wait_for_release(pressed);

    images.clear();
    setwritemode(copy_put);
    c_del = saved_c_del;
    std::int32_t l, t, r, b;
    bounding_box(&l, &t, &r, &b, current_graph);
    display_graph(current_graph);
}

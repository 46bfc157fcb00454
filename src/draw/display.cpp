// The one full redraw (display_graph): frame, lines, arrowheads, nodes, then the
// overview picture while zoomed and the scroll bars.  Also the empty frame
// (initscreen), the overview itself (display_small_graph) and the isolate test
// used by hiding and the layouts.
#include "draw/draw.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>
#include <vector>

#include "draw/draw_internal.h"

#include "model/model.h"
#include "platform/platform.h"
#include "ui/screen.h"
#include "ui/settings.h"
#include "ui/status.h"

namespace {

constexpr int small_left = 540;  // the overview picture's screen rectangle
constexpr int small_right = 639;
constexpr int small_top = 0;
constexpr int small_bottom = 74;

// trunc(v) as a screen coordinate, kept well inside the int range.
int trunc_pixel(double v) {
    return static_cast<int>(std::clamp(v, -30000.0, 30000.0));
}

}  // namespace

void initscreen() {
    unset_graph_viewport();
    hide_pointer();
    mainfill();
    bar(1, 20, 639, 479);
    setcolor(main_fore);
    rectangle(1, 21, 639, 479);
    init_bars();
    show_bars();
    show_pointer();
}

namespace {

// A line of the redraw with what its drawing reads, kept from the line pass
// for the arrowhead pass.
struct shown_line {
    line_ends ends;
    int strength;
};

// The redraw's lines, kept between redraws so that a frame allocates nothing.
std::vector<shown_line> shown_lines;

// Asks for the whole of node n, which may straddle three cache lines: a line
// reads the far end's name, centre, visibility and type.
void prefetch_node(const node* n) {
    const char* p = reinterpret_cast<const char*>(n);
    __builtin_prefetch(p);
    __builtin_prefetch(p + sizeof(node) / 2);
    __builtin_prefetch(p + sizeof(node) - 1);
}

}  // namespace

void display_graph(graph* g) {
    // Labels that are chain positions are counted once for the whole redraw.
    std::optional<numbering_scope> numbering;
    if (shownames == 1) numbering.emplace();
    hide_pointer();
    unset_graph_viewport();
    initscreen();

    set_graph_viewport();
    settextstyle(default_font, horiz_dir, 1);
    setcolor(main_fore);
    linesettingstype saved;
    getlinesettings(&saved);

    // One walk over the nodes and their lines; the arrowheads then read the
    // gathered lines in order instead of walking the lists again.  Without
    // room for them, the arrowheads walk the lists themselves.
    shown_lines.clear();
    bool kept = arrows != 0;
    for (node* n = g->nodes; n; n = n->next) {
        if (!n->isin) continue;
        // Memory ahead is asked for a node or two early, so that it has come by
        // the time it is read: the node three on and the first line of the node
        // two on now, and the next node's lines and their far ends one by one
        // while this node's lines are drawn, each line's cell asked for a line
        // before it is read.
        nodelist* ahead = nullptr;  // the next node's line to read next
        if (node* m = n->next) {
            if (node* mm = m->next) {
                if (mm->next) prefetch_node(mm->next);
                __builtin_prefetch(mm->children);
            }
            ahead = m->children;
        }
        const auto ask_ahead = [&ahead] {
            if (!ahead) return;
            prefetch_node(ahead->node);
            ahead = ahead->next;
            __builtin_prefetch(ahead);
        };
        for (nodelist* c = n->children; c; c = c->next) {
            ask_ahead();
            if (!c->node->isin) continue;
            if (linecolour)
                setcolor(line_colour_of(c->strength));
            else
                setlinestyle(line_style_of(c->strength), saved.upattern, line_thick_of(c->strength));
            const line_ends ends = ends_of(n, c->node, c, arrows != 0);
            draw_line(ends);
            if (!kept) continue;
            try {
                shown_lines.push_back({ends, c->strength});
            } catch (const std::bad_alloc&) {
                kept = false;
                shown_lines.clear();
                shown_lines.shrink_to_fit();
            }
        }
        while (ahead) ask_ahead();
    }

    setlinestyle(saved.linestyle, saved.upattern, saved.thickness);
    setcolor(main_fore);
    setfillstyle(solid_fill, colourp ? main_fore : 15);

    if (arrows && kept) {
        // The straight arrowheads' corners worked out a batch at a time ahead of
        // their drawing: the arithmetic of one line then overlaps the next's.
        constexpr std::size_t batch = 64;
        int corners[batch][6];
        bool straight[batch];
        for (std::size_t from = 0; from < shown_lines.size(); from += batch) {
            const std::size_t count = std::min(batch, shown_lines.size() - from);
            for (std::size_t i = 0; i < count; ++i)
                straight[i] = straight_arrow_corners(shown_lines[from + i].ends, corners[i]);
            for (std::size_t i = 0; i < count; ++i) {
                const shown_line& l = shown_lines[from + i];
                if (straight[i])
                    draw_arrow_corners(corners[i], l.strength);
                else
                    draw_arrow_at(l.ends, l.strength);
            }
        }
    } else if (arrows) {
        for (node* n = g->nodes; n; n = n->next) {
            if (!n->isin) continue;
            for (nodelist* c = n->children; c; c = c->next)
                if (c->node->isin) draw_arrow(n, c->node, c, c->strength);
        }
    }

    for (node* n = g->nodes; n; n = n->next)
        if (n->isin) n->draw();

    unset_graph_viewport();
    if (zoomed && showsmall) display_small_graph(g);
    show_bars();
    show_pointer();
}

void display_small_graph(graph* g) {
    hide_pointer();
    unset_graph_viewport();
    std::int32_t l, t, r, b;
    bounding_box(&l, &t, &r, &b, g);

    setfillstyle(solid_fill, colourp ? 0 : main_bk);
    bar(small_left, small_top, small_right, small_bottom);

    // Without a shown node (an empty box) there is nothing to map: the overview
    // stays an empty black picture, with no frame.
    if (r <= l || b <= t) {
        show_pointer();
        return;
    }
    const double xs = 99.0 / (r - l);
    const double ys = 74.0 / (b - t);
    auto px = [&](std::int32_t x) { return trunc_pixel(small_left + (static_cast<double>(x) - l) * xs); };
    auto py = [&](std::int32_t y) { return trunc_pixel((static_cast<double>(y) - t) * ys); };

    setcolor(main_fore);
    for (node* n = g->nodes; n; n = n->next) {
        if (!n->isin) continue;
        for (nodelist* c = n->children; c; c = c->next)
            if (c->node->isin) line(px(n->x), py(n->y), px(c->node->x), py(c->node->y));
    }

    for (node* n = g->nodes; n; n = n->next) {
        if (!n->isin) continue;
        setfillstyle(solid_fill, colourp ? node_colour_of(n) : main_fore);
        const int x = px(n->x);
        const int y = py(n->y);
        bar(x - 1, y - 1, x + 1, y + 1);
    }

    setcolor(colourp ? 4 : main_fore);
    const int L = std::min(trunc_pixel(-static_cast<double>(l) * xs) + small_left, small_right);
    const int T = std::max(trunc_pixel((20 - static_cast<double>(t)) * ys), 0);
    const int R = std::min(trunc_pixel((640 - static_cast<double>(l)) * xs) + small_left, small_right);
    const int B = std::max(trunc_pixel((480 - static_cast<double>(t)) * ys), 0);
    rectangle(L, T, R, B);
    show_pointer();
}

int is_isolate(const node* n) {
    for (const nodelist* c = n->children; c; c = c->next)
        if (c->node != n && c->node->isin) return 0;
    for (const nodelist* c = n->parents; c; c = c->next)
        if (c->node != n && c->node->isin) return 0;
    return 1;
}

int num_isolates(const graph* g) {
    int count = 0;
    for (const node* n = g->nodes; n; n = n->next)
        if (n->isin && is_isolate(n)) ++count;
    return count;
}

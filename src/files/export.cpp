// What the picture writers share: formatted appending, the drawing area as
// the viewport during a save, the guard that gives back the extreme nodes,
// the nodes hidden for a zoomed save and the change flags, the line colours
// on paper, the labels and the curves' bounds.
#include "files/export_internal.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "draw/draw.h"
#include "ui/screen.h"
#include "ui/settings.h"

void appendf(std::string& out, const char* fmt, ...) {
    char buf[256];
    std::va_list args;
    va_start(args, fmt);
    std::va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(buf, sizeof buf, fmt, args);
    va_end(args);
    if (n >= 0 && static_cast<std::size_t>(n) < sizeof buf) {
        out.append(buf, static_cast<std::size_t>(n));
    } else if (n > 0) {
        const std::size_t at = out.size();
        out.resize(at + static_cast<std::size_t>(n) + 1);
        std::vsnprintf(out.data() + at, static_cast<std::size_t>(n) + 1, fmt, again);
        out.resize(at + static_cast<std::size_t>(n));
    }
    va_end(again);
}

drawing_area_view::drawing_area_view() : maxx_(curmaxx), maxy_(curmaxy) {
    getviewsettings(&saved_);
    set_graph_viewport();
}

drawing_area_view::~drawing_area_view() {
    setviewport(saved_.left, saved_.top, saved_.right, saved_.bottom, saved_.clip);
    curmaxx = maxx_;
    curmaxy = maxy_;
}

export_guard::export_guard(graph* g)
    : g_(g),
      left_(g->left),
      top_(g->top),
      right_(g->right),
      bottom_(g->bottom),
      changed_(g->changed),
      components_old_(components_old) {}

export_guard::~export_guard() {
    for (node* n : hidden_) putin(g_, n);
    g_->left = left_;
    g_->top = top_;
    g_->right = right_;
    g_->bottom = bottom_;
    g_->changed = changed_;
    components_old = components_old_;
}

void export_guard::hide_offscreen() {
    for (node* n = g_->nodes; n; n = n->next) {
        if (!n->isin || n->onscreen()) continue;
        hidden_.push_back(n);  // remembered first, so that a failure here still shows it again
        takeout(g_, n);
    }
}

int nodes_on_screen(const graph* g) {
    int count = 0;
    for (const node* n = g->nodes; n; n = n->next)
        if (n->isin && n->onscreen()) ++count;
    return count;
}

// The print colour of every palette number for lines coloured by strength:
// the screen's colours, with white and yellow darkened so that they show on paper.
const float line_print_rgb[16][3] = {
    {0.0f, 0.0f, 0.0f},    {0.0f, 0.0f, 0.67f},  {0.0f, 0.6f, 0.0f},   {0.0f, 0.6f, 0.6f},
    {0.75f, 0.0f, 0.0f},   {0.67f, 0.0f, 0.67f}, {0.6f, 0.33f, 0.0f},  {0.6f, 0.6f, 0.6f},
    {0.33f, 0.33f, 0.33f}, {0.33f, 0.33f, 1.0f}, {0.2f, 0.8f, 0.2f},   {0.2f, 0.8f, 0.8f},
    {1.0f, 0.33f, 0.33f},  {1.0f, 0.33f, 1.0f},  {0.85f, 0.75f, 0.0f}, {0.8f, 0.8f, 0.8f},
};

std::string picture_label(const node* n, int k) {
    if (!screen_names) return n->name;
    switch (shownames) {
        case 1:
            return std::to_string(k);
        case 2:
            return n->name.substr(0, 1);
        default:
            return n->name;
    }
}

fpoint bezier_at(const fpoint p[4], double t) {
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p[0].x + b * p[1].x + c * p[2].x + d * p[3].x,
            a * p[0].y + b * p[1].y + c * p[2].y + d * p[3].y};
}

void curve_turns(const fpoint p[4], std::vector<fpoint>& out) {
    for (int axis = 0; axis < 2; ++axis) {
        const auto v = [&](int i) { return axis == 0 ? p[i].x : p[i].y; };
        const double a = -v(0) + 3 * v(1) - 3 * v(2) + v(3);
        const double b = 2 * (v(0) - 2 * v(1) + v(2));
        const double c = v(1) - v(0);
        double roots[2];
        int count = 0;
        if (std::fabs(a) < 1e-12) {
            if (std::fabs(b) > 1e-12) roots[count++] = -c / b;
        } else {
            const double disc = b * b - 4 * a * c;
            if (disc >= 0) {
                const double s = std::sqrt(disc);
                roots[count++] = (-b + s) / (2 * a);
                roots[count++] = (-b - s) / (2 * a);
            }
        }
        for (int i = 0; i < count; ++i)
            if (roots[i] > 0 && roots[i] < 1) out.push_back(bezier_at(p, roots[i]));
    }
}

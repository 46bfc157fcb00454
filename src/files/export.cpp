// What the picture writers share: formatted appending, the drawing area as
// the viewport during a save, and the guard that gives back the extreme
// nodes, the nodes hidden for a zoomed save and the change flags.
#include "files/export_internal.h"

#include <cstdarg>
#include <cstdio>

#include "ui/screen.h"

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

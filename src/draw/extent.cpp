// The drawing's extent and the moves of the view: bounding_box (which also
// sets the graph's extreme nodes), transform_graph, scroll_graph and unzoom.
// Writes the shown nodes' pixel positions and the program-wide flag zoomed
// (defined with the viewport mapping).
#include "draw/draw.h"

#include <algorithm>
#include <cstdint>

#include "model/model.h"
#include "ui/screen.h"

namespace {

// A real position truncated toward zero, held to a billion pixels either way so
// that repeated enlarging can never overflow a 32-bit position.
std::int32_t trunc_position(double v) {
    return static_cast<std::int32_t>(std::clamp(v, -1e9, 1e9));
}

enum class zoom_state { unknown, outside, inside, between };

// Where the extreme nodes' centres lie against the current viewport's extent:
// outside when one is beyond an edge, inside when all are strictly within,
// unknown while the graph has no extreme nodes yet.
zoom_state zoom_test(const graph* g) {
    if (!g || !g->left || !g->top || !g->right || !g->bottom) return zoom_state::unknown;
    if (g->left->x < 0 || g->right->x > curmaxx || g->top->y < 0 || g->bottom->y > curmaxy)
        return zoom_state::outside;
    if (g->left->x > 0 && g->right->x < curmaxx && g->top->y > 0 && g->bottom->y < curmaxy)
        return zoom_state::inside;
    return zoom_state::between;
}

}  // namespace

void bounding_box(std::int32_t* left, std::int32_t* top, std::int32_t* right, std::int32_t* bottom,
                  graph* g) {
    *left = *top = 99999;
    *right = *bottom = -99999;
    for (node* n = g->nodes; n; n = n->next) {
        if (!n->isin) continue;
        const std::int32_t w = n->width();
        const std::int32_t h = n->height();
        if (n->x - w < *left) {
            *left = n->x - w;
            g->left = n;
        }
        if (n->y - h < *top) {
            *top = n->y - h;
            g->top = n;
        }
        if (n->x + w > *right) {
            *right = n->x + w;
            g->right = n;
        }
        if (n->y + h > *bottom) {
            *bottom = n->y + h;
            g->bottom = n;
        }
    }
}

void transform_graph(int centerx, int centery, float xfactor, float yfactor) {
    graph* g = current_graph;
    for (node* n = g->nodes; n; n = n->next) {
        if (!n->isin) continue;
        n->x = trunc_position(centerx + static_cast<float>(n->x - centerx) * xfactor);
        n->y = trunc_position(centery + static_cast<float>(n->y - centery) * yfactor);
    }
    set_graph_viewport();
    const zoom_state state = zoom_test(g);
    if (xfactor > 1 && zoomed == 0) {
        if (state == zoom_state::outside) zoomed = 1;
    } else if (xfactor < 1 && zoomed == 1) {
        if (state == zoom_state::inside) zoomed = 0;
    }
    display_graph(g);
}

void scroll_graph(int dx, int dy) {
    graph* g = current_graph;
    for (node* n = g->nodes; n; n = n->next) {
        if (!n->isin) continue;
        n->x += dx;
        n->y += dy;
    }
    set_graph_viewport();
    const zoom_state state = zoom_test(g);
    if (state != zoom_state::unknown) zoomed = state == zoom_state::outside ? 1 : 0;
    display_graph(g);
}

void unzoom() {
    std::int32_t l, t, r, b;
    bounding_box(&l, &t, &r, &b, current_graph);
    // Without a shown node, or with an extent of no width or height, there is
    // nothing to fit: no node moves and zoomed keeps describing the positions.
    if (r <= l || b <= t) return;
    zoom_coords(l - 3, t - 3, r + 3, b + 3);
    zoomed = 0;
}

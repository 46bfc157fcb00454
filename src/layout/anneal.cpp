// Annealing and jiggling: passes of random trial moves judged by the energy
// change, hot passes accepting some uphill moves, cold ones only downhill.
// The passes work on the flat arrays and put the positions back on the nodes
// before each redraw.  Writes node positions, the graph's changed flag and
// extreme nodes, dist_ttl, and edge_dist for the length of a run.
#include "layout/layout.h"

#include <cmath>
#include <new>

#include "draw/draw.h"
#include "layout/layout_internal.h"
#include "model/model.h"
#include "platform/platform.h"
#include "ui/screen.h"
#include "ui/status.h"

namespace {

constexpr int key_escape = 27;
constexpr int trials_per_node = 50;  // a pass makes at most this many trials per shown node

// Random directions drawn for one proposal before every direction is looked
// at; without one that keeps the box inside, the trial moves nothing.
constexpr int max_draws = 4096;

// Where node i would go in direction (quadrant q, degrees deg from the vertical)
// at the radius; whether its box then lies strictly inside the area.
bool place_at(const layout_arrays& a, int i, int radius, int q, int deg, std::int32_t* px, std::int32_t* py) {
    const float s = sine[deg] * static_cast<float>(radius);
    const float c = sine[90 - deg] * static_cast<float>(radius);
    const float x = a.fx[i], y = a.fy[i];
    float nx = 0, ny = 0;
    switch (q) {
        case 0:
            nx = x + s;
            ny = y + c;
            break;
        case 1:
            nx = x + s;
            ny = y - c;
            break;
        case 2:
            nx = x - s;
            ny = y - c;
            break;
        default:
            nx = x - s;
            ny = y + c;
            break;
    }
    *px = to_pixel(nx);
    *py = to_pixel(ny);
    const std::int64_t w = a.w[i], h = a.h[i];
    return w < *px && *px < curmaxx - w && h < *py && *py < curmaxy - h;
}

// Puts edge_dist back when a run ends, however it ends.
struct edge_dist_guard {
    bool saved = false;
    float value = 0;
    void jiggle() {
        if (saved) return;
        value = edge_dist;
        saved = true;
        edge_dist = jiggle_edge_dist;
    }
    ~edge_dist_guard() {
        if (saved) edge_dist = value;
    }
};

}  // namespace

int propose(const layout_arrays& a, int radius, int socialites, int* moved, std::int32_t* newx,
            std::int32_t* newy) {
    // A 32-bit product, rounded down: 0 <= k < socialites.
    const int k = static_cast<int>(static_cast<std::int32_t>(vx_rand()) * socialites / (vx_rand_max + 1));
    const int i = a.candidates[k];
    std::int32_t px = 0, py = 0;
    for (int draw = 0; draw < max_draws; ++draw) {
        const int q = vx_rand() % 4;
        const int deg = vx_rand() % 90;
        if (place_at(a, i, radius, q, deg, &px, &py)) {
            *moved = i, *newx = px, *newy = py;
            return 1;
        }
    }
    // So many misses: drawing on is worth it only when some direction lands inside,
    // and then the draws go on as they would have.
    bool some = false;
    for (int q = 0; q < 4 && !some; ++q)
        for (int deg = 0; deg < 90 && !some; ++deg) some = place_at(a, i, radius, q, deg, &px, &py);
    if (!some) return 0;
    for (;;) {
        const int q = vx_rand() % 4;
        const int deg = vx_rand() % 90;
        if (place_at(a, i, radius, q, deg, &px, &py)) {
            *moved = i, *newx = px, *newy = py;
            return 1;
        }
    }
}

pass_result anneal_pass(layout_arrays& a, float temperature, int radius, float* energy) {
    pass_result r;
    const int socialites = static_cast<int>(a.candidates.size());
    const long limit =
        socialites > 0 ? static_cast<long>(a.n) * trials_per_node : 0;  // no candidates: no trials
    int bad = 0;
    for (long t = 0; t < limit && bad < bad_run; ++t) {
        if (kbhit()) {
            const int key = getch();
            if (key == key_escape) {
                r.escaped = true;
                break;
            }
            if (key == 0) getch();  // an extended key is ignored whole, its scan code too
        }
        ++r.trials;
        int moved = 0;
        std::int32_t nx = 0, ny = 0;
        const float total = dist_ttl;
        if (!propose(a, radius, socialites, &moved, &nx, &ny)) {
            ++bad;  // no direction keeps the box inside: nothing moves
            continue;
        }
        const float newenergy = *energy + arrays_energy_change(a, moved, nx, ny);
        if (newenergy >= *energy || radius <= 4)
            ++bad;
        else
            bad = 0;
        bool accept = newenergy < *energy;
        if (!accept && temperature > 0) {
            // The uphill chance: the energy difference and its quotient by the
            // temperature in single precision, the exponential and its scaling in double.
            const float rise = (*energy - newenergy) / temperature;
            accept = vx_rand() < std::exp(static_cast<double>(rise)) * vx_rand_max;
        }
        if (accept) {
            move_node(a, moved, nx, ny);
            *energy = newenergy;
            ++r.accepted;
        } else {
            dist_ttl = total;
        }
    }
    return r;
}

void anneal(int iters, int itstart, const float* temperature, const float* radius) {
    graph* g = current_graph;
    numbering_scope numbering;  // the run changes no chain: labels that are numbers are counted once
    barmsg("Preparing to anneal..");
    if (zoomed) {
        unzoom();
        display_graph(g);
    }
    set_graph_viewport();

    layout_arrays a;
    try {
        build_arrays(g, a, true);
        a.candidates.reserve(a.n);
    } catch (const std::bad_alloc&) {
        barmsg("Not enough space");
        wait_for_key();
        return;
    }
    if (separate_isolates) {
        std::int32_t y = 10;
        int shown = 0;  // index of v among the shown nodes
        for (node* v = g->nodes; v; v = v->next) {
            const bool in = v->isin;
            if (is_isolate(v)) {
                v->x = curmaxx - v->width() - 10;
                v->y = y;
                y += 30;
                if (in) move_node(a, shown, v->x, v->y);
            }
            shown += in;
        }
    }
    for (int i = 0; i < a.n; ++i)
        if (!separate_isolates || !is_isolate(a.nodes[i])) a.candidates.push_back(i);

    float energy = arrays_energy(a);
    edge_dist_guard guard;
    for (int j = 0; j < iters; ++j) {
        barmsg("Annealing pass " + std::to_string(itstart + j + 1) + ". Hit escape to cancel.");
        if (temperature[j] == 0) guard.jiggle();  // cold passes repel nodes from lines more
        settextstyle(default_font, horiz_dir, 1);
        set_graph_viewport();
        const pass_result r = anneal_pass(a, temperature[j], static_cast<int>(radius[j]), &energy);
        write_back(a);
        std::int32_t l, t, rt, b;
        bounding_box(&l, &t, &rt, &b, g);
        g->changed = 1;
        display_graph(g);
        show_frame();
        if (r.escaped) break;
    }
}

int new_config(int radius, int socialites, node** moved, std::int32_t* newx, std::int32_t* newy) {
    layout_arrays a;
    build_arrays(current_graph, a, true);
    for (int i = 0; i < a.n; ++i)
        if (!separate_isolates || !is_isolate(a.nodes[i])) a.candidates.push_back(i);
    if (socialites <= 0 || socialites > static_cast<int>(a.candidates.size())) return 0;
    int i = 0;
    if (!propose(a, radius, socialites, &i, newx, newy)) return 0;
    *moved = a.nodes[i];
    return 1;
}

void do_anneal() {
    static constexpr float hot[5] = {200, 120, 60, 30, 20};
    static constexpr float hot_radius[5] = {100, 50, 35, 20, 15};
    static constexpr float cold[5] = {0, 0, 0, 0, 0};
    static constexpr float cold_radius[5] = {10, 5, 4, 3, 2};
    anneal(5, 0, hot, hot_radius);
    anneal(5, 5, cold, cold_radius);
}

void do_jiggle() {
    static constexpr float cold[5] = {0, 0, 0, 0, 0};
    static constexpr float cold_radius[5] = {10, 5, 4, 3, 2};
    anneal(5, 0, cold, cold_radius);
}

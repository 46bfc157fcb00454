// The layout energy: the geometric tests (distance, line_cross, edge_cross,
// label_hits_node, edge_distance), the energy of the whole drawing and its
// change for one move, both on the flat arrays, and the Ctrl+E command.
// Writes dist_ttl.
#include "layout/layout.h"

#include <algorithm>
#include <new>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "layout/layout_internal.h"
#include "model/model.h"
#include "ui/options.h"
#include "ui/status.h"

float dist_ttl = 0;
lane_block_choice lane_blocks = lane_blocks_auto;

namespace {

using i64 = std::int64_t;

// The squared length of (dx, dy): each difference made a float, squared and
// added in single precision; 1 for a point on itself.
float sq_length(i64 dx, i64 dy) {
    const float fx = static_cast<float>(dx), fy = static_cast<float>(dy);
    const float d = fx * fx + fy * fy;
    return d == 0 ? 1.0f : d;
}

// line_cross with the differences taken in 64 bits, so box sides far out can't overflow.
int cross(i64 x1, i64 y1, i64 x2, i64 y2, i64 x3, i64 y3, i64 x4, i64 y4) {
    if (std::max(x1, x2) < std::min(x3, x4) || std::min(x1, x2) > std::max(x3, x4)) return 0;
    if (std::max(y1, y2) < std::min(y3, y4) || std::min(y1, y2) > std::max(y3, y4)) return 0;
    float a, b;
    if (x1 == x2) {
        a = static_cast<float>(x3 - x1);
        b = static_cast<float>(x4 - x1);
    } else if (y1 == y2) {
        a = static_cast<float>(y3 - y1);
        b = static_cast<float>(y4 - y1);
    } else {
        // Products in double: the side of a point is exact for any position on screen.
        const double ex = static_cast<double>(x2 - x1), ey = static_cast<double>(y2 - y1);
        a = static_cast<float>(static_cast<double>(x3 - x1) * ey - static_cast<double>(y3 - y1) * ex);
        b = static_cast<float>(static_cast<double>(x4 - x1) * ey - static_cast<double>(y4 - y1) * ex);
    }
    return (a > 0 && b < 0) || (a < 0 && b > 0);
}

// Whether the line (x1, y1)-(x2, y2) crosses a side of the box of half-extents
// w, h centred at (x, y): top, right, bottom, left, each side given first.
int box_hit(i64 x, i64 y, i64 w, i64 h, i64 x1, i64 y1, i64 x2, i64 y2) {
    return cross(x - w, y - h, x + w, y - h, x1, y1, x2, y2) ||
           cross(x + w, y - h, x + w, y + h, x1, y1, x2, y2) ||
           cross(x + w, y + h, x - w, y + h, x1, y1, x2, y2) ||
           cross(x - w, y + h, x - w, y - h, x1, y1, x2, y2);
}

// edge_distance.  The numerator is formed in double from the integer
// differences, so it is the exact integer wherever a 32-bit one would be.
float segment_distance(i64 x1, i64 y1, i64 x2, i64 y2, i64 x3, i64 y3) {
    const double num = static_cast<double>(x1 - x2) * static_cast<double>(x3 - x2) +
                       static_cast<double>(y1 - y2) * static_cast<double>(y3 - y2);
    const float lambda = static_cast<float>(num) / sq_length(x1 - x2, y1 - y2);
    i64 nx, ny;
    if (lambda < 0) {
        nx = x2;
        ny = y2;
    } else if (lambda > 1) {
        nx = x1;
        ny = y1;
    } else {
        nx = static_cast<i64>(static_cast<float>(x2) + lambda * static_cast<float>(x1 - x2));
        ny = static_cast<i64>(static_cast<float>(y2) + lambda * static_cast<float>(y1 - y2));
    }
    return sq_length(x3 - nx, y3 - ny);
}

// ---------------------------------------------------------------- lanes
//
// The vector forms of the terms follow the scalar ones operation by operation
// (positions are exact floats), so each lane holds exactly the scalar's term.

namespace narrow {
using vf = lane_f;
using vi = lane_i;
using vd = lane_d;
constexpr int width = lanes;
[[gnu::always_inline]] inline vf vmax(vf a, vf b) {
    return lane_max(a, b);
}
[[gnu::always_inline]] inline vf vmin(vf a, vf b) {
    return lane_min(a, b);
}
// Each lane truncated toward zero (the values are exact floats within 32 bits).
[[gnu::always_inline]] inline vf truncated(vf v) {
    return __builtin_convertvector(__builtin_convertvector(v, vi), vf);
}
#include "layout/lane_terms.inc"
}  // namespace narrow

#if defined(__x86_64__)
// The same terms in 8-lane blocks, built for processors with AVX2 (one
// instruction for every 8 lanes); used where the processor has it.
#if defined(__clang__)
#pragma clang attribute push(__attribute__((target("avx2"))), apply_to = function)
#else
#pragma GCC push_options
#pragma GCC target("avx2")
#endif
namespace wide {
using vf = wide_f;
using vi = wide_i;
using vd = wide_d;
constexpr int width = 2 * lanes;
// The larger and the smaller in each lane, as lane_max and lane_min (no NaN comes here).
[[gnu::always_inline]] inline vf vmax(vf a, vf b) {
    return _mm256_max_ps(a, b);
}
[[gnu::always_inline]] inline vf vmin(vf a, vf b) {
    return _mm256_min_ps(a, b);
}
// Each lane truncated toward zero: the whole number the 4-lane form's round
// trip through int32 gives, but -0 for (-1, 0), which no later step tells from 0.
[[gnu::always_inline]] inline vf truncated(vf v) {
    return _mm256_round_ps(v, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
}
#include "layout/lane_terms.inc"
}  // namespace wide
#if defined(__clang__)
#pragma clang attribute pop
#else
#pragma GCC pop_options
#endif

bool processor_has_avx2() {
    __builtin_cpu_init();
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// Whether the energy change takes its 8-lane blocks.
bool wide_blocks() {
#if defined(__x86_64__)
    return lane_blocks != lane_blocks_narrow && processor_has_avx2();
#else
    return false;
#endif
}

bool within_small(std::int32_t v) {
    return v >= -small_limit && v <= small_limit;
}

// The length and spread change of one line of the moved node whose other end is at (ex, ey).
void length_change(i64 ox, i64 oy, i64 nx, i64 ny, i64 ex, i64 ey, float n_nodes, bool spread, float* total,
                   float* d_len, float* d_var) {
    const float o = sq_length(ox - ex, oy - ey);
    const float n = sq_length(nx - ex, ny - ey);
    const float delta = n - o;
    if (spread) *d_var += delta * ((n + o) - (delta + 2 * *total) / n_nodes);
    *total += delta;
    *d_len += delta;
}

// line_cross(new, e, line) - line_cross(old, e, line) summed over the lines
// that `skip` allows (null: all of them).
template <class Skip>
i64 crossing_change(const layout_arrays& a, i64 ox, i64 oy, i64 nx, i64 ny, i64 ex, i64 ey, Skip skip) {
    i64 d = 0;
    for (int l = 0; l < a.m; ++l) {
        if (skip(l)) continue;
        const i64 ux = a.x[a.from[l]], uy = a.y[a.from[l]], wx = a.x[a.to[l]], wy = a.y[a.to[l]];
        d += cross(nx, ny, ex, ey, ux, uy, wx, wy) - cross(ox, oy, ex, ey, ux, uy, wx, wy);
    }
    return d;
}

// Term 2 for node u: edge_dist / edge_distance over the lines not ending at u.
template <bool Small>
float line_repulsion(const layout_arrays& a, int u) {
    const float qx = a.fx[u], qy = a.fy[u];
    lane_f sum{};
    for (int l = 0; l < a.m; l += lanes) {
        const lane_f d =
            narrow::segment_distances<Small>(load_f(&a.bx[l]), load_f(&a.by[l]), load_f(&a.ex[l]),
                                             load_f(&a.ey[l]), load_f(&a.len[l]), qx, qy);
        sum += select(narrow::lines_apart(a, l, u) & (load_i(&a.from[l]) >= 0), edge_dist / d, lane_f{});
    }
    return lane_sum(sum);
}

// The repulsion weight R of each node of the block at i against a node of type t.
lane_f repulsion_weights(const layout_arrays& a, int i, std::int32_t t) {
    const lane_f r_other = lane_f{} + node_dist;
    if (type_dist == 0) return r_other;
    const lane_f r_same = lane_f{} + (node_dist - type_dist);
    return select(load_i(&a.type[i]) == t, r_same, r_other);
}

// R / d(node, (qx, qy)) for the nodes of the block at i.
lane_f repulsion_terms(const layout_arrays& a, int i, lane_f r, float qx, float qy) {
    const lane_f dx = load_f(&a.fx[i]) - qx, dy = load_f(&a.fy[i]) - qy;
    return r / lane_max(dx * dx + dy * dy, lane_f{} + 1.0f);
}

}  // namespace

float distance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    return sq_length(static_cast<i64>(x1) - x2, static_cast<i64>(y1) - y2);
}

int line_cross(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
               std::int32_t y3, std::int32_t x4, std::int32_t y4) {
    return cross(x1, y1, x2, y2, x3, y3, x4, y4);
}

int edge_cross(const node* a, const node* b, const node* c, const node* d) {
    if (a == c || a == d || b == c || b == d) return 0;
    return cross(a->x, a->y, b->x, b->y, c->x, c->y, d->x, d->y);
}

int label_hits_node(const node* n, std::int32_t x, std::int32_t y, const node* e1, const node* e2) {
    return box_hit(x, y, n->width(), n->height(), e1->x, e1->y, e2->x, e2->y);
}

int edge_hits_node(const node* n, const node* e1, const node* e2) {
    return label_hits_node(n, n->x, n->y, e1, e2);
}

float edge_distance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
                    std::int32_t y3) {
    return segment_distance(x1, y1, x2, y2, x3, y3);
}

// ---------------------------------------------------------- on the arrays

float arrays_energy(const layout_arrays& a) {
    const bool repulsion = node_dist != 0 || type_dist != 0;  // with both 0 every pair weighs 0
    const bool crossings = edge_cross_weight != 0, hits = node_cross_weight != 0, near_lines = edge_dist != 0;
    float energy = 0;  // terms 1 and 2
    float total = 0, squares = 0;
    i64 crossed = 0, hit = 0;
    for (int u = 0; u < a.n; ++u) {
        for (int l = a.out_first[u]; l < a.out_first[u + 1]; ++l) {
            total += a.len[l];
            squares += a.len[l] * a.len[l];
            if (!crossings) continue;
            const int e = a.to[l];
            for (int f = a.out_first[u + 1]; f < a.m; ++f) {
                const int c = a.from[f], d = a.to[f];
                if (u == c || u == d || e == c || e == d) continue;  // lines sharing a node
                crossed += cross(a.x[u], a.y[u], a.x[e], a.y[e], a.x[c], a.y[c], a.x[d], a.y[d]);
            }
        }
        if (hits || near_lines) {
            if (near_lines) energy += a.small ? line_repulsion<true>(a, u) : line_repulsion<false>(a, u);
            if (hits)
                for (int l = 0; l < a.m; ++l)
                    if (a.from[l] != u && a.to[l] != u)
                        hit += box_hit(a.x[u], a.y[u], a.w[u], a.h[u], a.x[a.from[l]], a.y[a.from[l]],
                                       a.x[a.to[l]], a.y[a.to[l]]);
        }
        if (!repulsion) continue;
        const lane_f r = repulsion_weights(a, 0, a.type[u]);
        lane_f sum{};
        for (int v = (u + 1) / lanes * lanes; v < a.n; v += lanes) {
            const lane_i later = (load_i(&a.index[v]) > u) & (load_i(&a.index[v]) < a.n);
            const lane_f rv = type_dist == 0 ? r : repulsion_weights(a, v, a.type[u]);
            sum += select(later, repulsion_terms(a, v, rv, a.fx[u], a.fy[u]), lane_f{});
        }
        energy += lane_sum(sum);
    }
    dist_ttl = total;
    if (edge_weight != 0) energy += edge_weight * total;
    if (var_weight != 0 && a.n > 0)
        energy += var_weight * (squares - total * total / static_cast<float>(a.n));
    if (crossings) energy += edge_cross_weight * static_cast<float>(crossed);
    if (hits) energy += node_cross_weight * static_cast<float>(hit);
    return energy;
}

namespace {

// The first line or node of part p of count (padded to whole blocks).
// Part 0 is the calling thread's and a third of the whole; the helpers' parts,
// two ninths each, come back later by their hand-over, so all end together.
int part_start(int count, int p) {
    static constexpr int ninths[energy_parts + 1] = {0, 3, 5, 7, 9};
    const int blocks = (count + block - 1) / block;
    return blocks * ninths[p] / 9 * block;
}

// One energy change's line and node terms, as its parts get it.
struct change_job {
    const layout_arrays* a = nullptr;
    int moved = 0;
    float nx = 0, ny = 0;
    bool lines = false, small = false, nodes = false;
};
static_assert(sizeof(change_job) <= part_job_bytes);

// A part's partial sums.
struct part_sums {
    lane_f lines{}, nodes{};
};
static_assert(sizeof(part_sums) <= part_result_bytes);

void compute_part(const void* job, int p, void* result) {
    change_job c;
    std::memcpy(&c, job, sizeof c);
    const layout_arrays& a = *c.a;
    const int lb = part_start(a.m, p), le = part_start(a.m, p + 1);
    const int nb = part_start(a.n, p), ne = part_start(a.n, p + 1);
    part_sums s;
#if defined(__x86_64__)
    if (wide_blocks()) {
        if (c.lines)
            s.lines = c.small ? wide::line_repulsion_part<true>(a, c.moved, c.nx, c.ny, lb, le)
                              : wide::line_repulsion_part<false>(a, c.moved, c.nx, c.ny, lb, le);
        if (c.nodes) s.nodes = wide::node_repulsion_part(a, c.moved, c.nx, c.ny, nb, ne);
        std::memcpy(result, &s, sizeof s);
        return;
    }
#endif
    if (c.lines)
        s.lines = c.small ? narrow::line_repulsion_part<true>(a, c.moved, c.nx, c.ny, lb, le)
                          : narrow::line_repulsion_part<false>(a, c.moved, c.nx, c.ny, lb, le);
    if (c.nodes) s.nodes = narrow::node_repulsion_part(a, c.moved, c.nx, c.ny, nb, ne);
    std::memcpy(result, &s, sizeof s);
}

// The parts' results, as run_parts lays them out.
struct all_parts {
    alignas(16) unsigned char bytes[energy_parts * part_result_bytes];
    part_sums operator[](int p) const {
        part_sums s;
        std::memcpy(&s, bytes + p * part_result_bytes, sizeof s);
        return s;
    }
};

// The parts' partial sums added in their fixed order.
float parts_total(const all_parts& r, lane_f part_sums::*which) {
    static_assert(energy_parts == 4);
    return lane_sum((r[0].*which + r[1].*which) + (r[2].*which + r[3].*which));
}

// Helper threads pay only for this many lines and more (their hand-over costs
// about as much as some hundreds of lines).
constexpr int lines_for_helpers = 512;

}  // namespace

float repulsion_change(const layout_arrays& a, int moved, std::int32_t newx, std::int32_t newy) {
    change_job c;
    c.a = &a;
    c.moved = moved;
    c.nx = static_cast<float>(newx);
    c.ny = static_cast<float>(newy);
    c.nodes = true;
    all_parts r;
    run_parts(compute_part, &c, sizeof c, r.bytes, false);
    return parts_total(r, &part_sums::nodes);
}

float arrays_energy_change(const layout_arrays& a, int moved, std::int32_t newx, std::int32_t newy) {
    const bool crossings = edge_cross_weight != 0, hits = node_cross_weight != 0, near_lines = edge_dist != 0;
    const bool spread = var_weight != 0;
    const i64 ox = a.x[moved], oy = a.y[moved], nx = newx, ny = newy;
    const float n_nodes = static_cast<float>(a.n);
    float total = dist_ttl, d_len = 0, d_var = 0;
    i64 d_cross = 0;

    // Lines from the moved node; pairs with a line ending at it are not tested.
    for (int l = a.out_first[moved]; l < a.out_first[moved + 1]; ++l) {
        const int c = a.to[l];
        length_change(ox, oy, nx, ny, a.x[c], a.y[c], n_nodes, spread, &total, &d_len, &d_var);
        if (crossings && c != moved)
            d_cross +=
                crossing_change(a, ox, oy, nx, ny, a.x[c], a.y[c], [&](int f) { return a.to[f] == moved; });
    }
    // Lines to the moved node, in its parents' order; every pair is tested.
    for (int k = a.in_first[moved]; k < a.in_first[moved + 1]; ++k) {
        const int p = a.in[k];
        length_change(ox, oy, nx, ny, a.x[p], a.y[p], n_nodes, spread, &total, &d_len, &d_var);
        if (crossings)
            d_cross += crossing_change(a, ox, oy, nx, ny, a.x[p], a.y[p], [](int) { return false; });
    }
    float change = 0;
    if (edge_weight != 0) change += d_len * edge_weight;
    if (spread) change += d_var * var_weight;
    if (crossings) change += static_cast<float>(d_cross) * edge_cross_weight;

    // The moved node against the lines of the others and against the other
    // nodes, part by part, on the helper threads too when the lines are many.
    change_job c;
    c.a = &a;
    c.moved = moved;
    c.nx = static_cast<float>(newx);
    c.ny = static_cast<float>(newy);
    c.lines = near_lines;
    c.small = a.small && within_small(newx) && within_small(newy);
    c.nodes = node_dist != 0 || type_dist != 0;
    all_parts r;
    if (c.lines || c.nodes)
        run_parts(compute_part, &c, sizeof c, r.bytes, c.lines && a.m >= lines_for_helpers);
    if (near_lines) change += parts_total(r, &part_sums::lines);
    if (hits) {
        i64 d_hit = 0;
        const i64 w = a.w[moved], h = a.h[moved];
        for (int l = 0; l < a.m; ++l) {
            if (a.from[l] == moved || a.to[l] == moved) continue;
            const i64 ux = a.x[a.from[l]], uy = a.y[a.from[l]], wx = a.x[a.to[l]], wy = a.y[a.to[l]];
            d_hit += box_hit(nx, ny, w, h, ux, uy, wx, wy) - box_hit(ox, oy, w, h, ux, uy, wx, wy);
        }
        change += static_cast<float>(d_hit) * node_cross_weight;
    }
    if (c.nodes) change += parts_total(r, &part_sums::nodes);
    dist_ttl = total;
    return change;
}

// ---------------------------------------------------------- on the graph

float initial_energy() {
    layout_arrays a;
    build_arrays(current_graph, a, node_cross_weight != 0);
    return arrays_energy(a);
}

float energy_change(node* moved, std::int32_t newx, std::int32_t newy) {
    layout_arrays a;
    build_arrays(current_graph, a, false);
    const auto at = std::find(a.nodes.begin(), a.nodes.end(), moved);
    if (at == a.nodes.end()) return 0;  // a hidden node has no terms
    const int i = static_cast<int>(at - a.nodes.begin());
    if (node_cross_weight != 0) {
        a.w[i] = moved->width();
        a.h[i] = moved->height();
    }
    return arrays_energy_change(a, i, newx, newy);
}

void do_energy() {
    float e = 0;
    try {
        e = initial_energy();
    } catch (const std::bad_alloc&) {
        barmsg("Not enough space");
        wait_for_key();
        return;
    }
    barmsg("Layout energy is " + fixed_text(e) + ". (Hit any key)");
    wait_for_key();
}

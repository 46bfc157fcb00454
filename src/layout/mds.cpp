// Multidimensional scaling: network coordinates whose distances approximate
// the shown nodes' path lengths (breadth-first searches, components chained
// by their far nodes, a start from three far-apart nodes, a short descent on
// the stress), isolates in a column at the right.  Writes the nodes' ux, uy,
// x, y, the graph's extents, changed flag and extreme nodes.  Draws no random numbers.
#include "layout/layout.h"

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

#include "draw/draw.h"
#include "layout/layout_internal.h"
#include "model/model.h"
#include "ui/screen.h"
#include "ui/status.h"

std::size_t mds_memory_limit = 0;

namespace {

// The stress sums run in pairs of doubles: one 16-byte register.
constexpr int dlanes = 2;
using lane_d2 = double __attribute__((vector_size(dlanes * sizeof(double))));
using lane_l2 = std::int64_t __attribute__((vector_size(dlanes * sizeof(std::int64_t))));

constexpr double start_step = 20;     // t = start_step / n^1.1
constexpr double step_factor = 0.85;  // t shrinks by this each iteration
constexpr double rate = 0.15;         // share of the correction taken per step
constexpr double crit = 0.005;        // the descent stops once the stress falls by less
constexpr double first_stress = 1e37;

std::size_t memory_allowed() {
    if (mds_memory_limit) return mds_memory_limit;
    const long pages = sysconf(_SC_PHYS_PAGES), page = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || page <= 0)
        return std::numeric_limits<std::size_t>::max();  // unknown: the allocation decides
    return static_cast<std::size_t>(pages) / 2 * static_cast<std::size_t>(page);
}

lane_d2 load_d(const double* p) {
    lane_d2 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
void store_d(double* p, lane_d2 v) {
    std::memcpy(p, &v, sizeof v);
}
lane_d2 load_dist(const std::int16_t* p) {
    return lane_d2{static_cast<double>(p[0]), static_cast<double>(p[1])};
}
lane_d2 lane_sqrt(lane_d2 v) {
    return lane_d2{std::sqrt(v[0]), std::sqrt(v[1])};
}
// a where mask is all ones, b where it is 0.
lane_d2 select_d(lane_l2 mask, lane_d2 a, lane_d2 b) {
    return reinterpret_cast<lane_d2>((reinterpret_cast<lane_l2>(a) & mask) |
                                     (reinterpret_cast<lane_l2>(b) & ~mask));
}
double lane_sum(lane_d2 v) {
    return v[0] + v[1];
}

// Undirected neighbour lists (CSR) of n nodes from the links given as pairs.
void neighbours(int n, const std::vector<std::pair<int, int>>& links, std::vector<int>& first,
                std::vector<int>& adj) {
    first.assign(n + 1, 0);
    for (const auto& [i, j] : links) {
        ++first[i + 1];
        ++first[j + 1];
    }
    for (int i = 0; i < n; ++i) first[i + 1] += first[i];
    adj.resize(first[n]);
    std::vector<int> fill(first.begin(), first.end() - 1);
    for (const auto& [i, j] : links) {
        adj[fill[i]++] = j;
        adj[fill[j]++] = i;
    }
}

}  // namespace

int path_lengths(int n, const std::vector<int>& first, const std::vector<int>& adj, std::int16_t* dist) {
    // The searches from 64 sources run side by side, one bit per source in
    // each node's word.  Path lengths are symmetric, so what the searches from
    // sources s0.. find at node v fills row v's entries s0.. (one stretch of memory).
    constexpr int batch = 64;
    std::vector<std::uint64_t> seen(n), frontier(n), reached(n);
    int missing = 0;
    for (int s0 = 0; s0 < n; s0 += batch) {
        const int count = std::min(batch, n - s0);
        const std::uint64_t all = count == batch ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
        std::fill(seen.begin(), seen.end(), 0);
        std::fill(frontier.begin(), frontier.end(), 0);
        for (int v = 0; v < n; ++v)
            std::fill_n(dist + static_cast<std::size_t>(v) * n + s0, count, std::int16_t{0});
        for (int k = 0; k < count; ++k) seen[s0 + k] = frontier[s0 + k] = std::uint64_t{1} << k;
        for (std::int16_t level = 1;; ++level) {
            for (int u = 0; u < n; ++u) {
                const std::uint64_t f = frontier[u];
                if (!f) continue;
                for (int k = first[u]; k < first[u + 1]; ++k) reached[adj[k]] |= f;
            }
            bool grew = false;
            for (int v = 0; v < n; ++v) {
                std::uint64_t fresh = reached[v] & ~seen[v];
                reached[v] = 0;
                frontier[v] = fresh;
                if (!fresh) continue;
                grew = true;
                seen[v] |= fresh;
                std::int16_t* row = dist + static_cast<std::size_t>(v) * n + s0;
                for (; fresh; fresh &= fresh - 1) row[std::countr_zero(fresh)] = level;
            }
            if (!grew) break;
        }
        for (int v = 0; v < n && !missing; ++v)
            if (seen[v] != all) missing = 1;
    }
    return missing;
}

std::vector<int> component_far_nodes(int n, const std::int16_t* dist, bool* ok) {
    *ok = true;
    std::vector<int> far;
    try {
        std::vector<char> tested(n, 0);
        far.reserve(16);
        int testrow = 0;
        while (testrow < n) {
            far.push_back(0);
            int& f = far.back();
            int maxcd = 0;
            tested[testrow] = 1;
            for (int j = 0; j < n; ++j) {
                // The matrix is symmetric: [j][testrow] is [testrow][j], and [i][j] runs along row j.
                const int dj = dist[static_cast<std::size_t>(testrow) * n + j];
                if (dj == 0) continue;
                tested[j] = 1;
                if (dj > maxcd) {
                    maxcd = dj;
                    f = testrow;
                }
                const std::int16_t* row = dist + static_cast<std::size_t>(j) * n;
                const int rowmax = *std::max_element(row, row + n);  // the scan over i keeps the largest
                if (rowmax > maxcd) {
                    maxcd = rowmax;
                    f = j;
                }
            }
            while (testrow < n && tested[testrow]) ++testrow;
        }
    } catch (const std::bad_alloc&) {
        *ok = false;
        far.clear();
    }
    return far;
}

void triangle(int n, const std::int16_t* dist, double* x, double* y) {
    auto d = [&](int i, int j) {
        return static_cast<std::int64_t>(dist[static_cast<std::size_t>(i) * n + j]);
    };
    int j1 = 0, j2 = 1;
    std::int64_t best = -1;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (d(i, j) > best) {
                best = d(i, j);
                j1 = i;
                j2 = j;
            }
    const std::int64_t dmax = best;
    const double fdmax = static_cast<double>(dmax);
    for (int i = 0; i < n; ++i) x[i] = y[i] = 0;
    x[j2] = fdmax;
    if (n > 2) {
        int j3 = -1;
        std::int64_t far = 0;
        for (int i = 0; i < n; ++i) {
            if (i == j1 || i == j2) continue;
            const std::int64_t s = d(i, j1) + d(i, j2) - dmax;
            if (j3 < 0 || s > far) {
                far = s;
                j3 = i;
            }
        }
        const double x3 =
            static_cast<double>(d(j1, j3)) - static_cast<double>(d(j3, j1) + d(j3, j2) - dmax) / 2;
        const double y3 = std::sqrt(std::fabs(static_cast<double>(d(j1, j3) * d(j1, j3)) - x3 * x3));
        x[j3] = x3;
        y[j3] = y3;
        for (int i = 0; i < n; ++i) {
            if (i == j1 || i == j2 || i == j3) continue;
            // Squares of path lengths in 64-bit integers: (n - 1)^2 passes 32 bits for large n.
            const std::int64_t a = d(j1, i) * d(j1, i), b = d(j2, i) * d(j2, i), c = d(j3, i) * d(j3, i);
            const double xi = static_cast<double>(a - b + dmax * dmax) / (2 * fdmax);
            double yi = std::sqrt(std::fabs(static_cast<double>(a) - xi * xi));
            if ((xi - x3) * (xi - x3) + y3 * y3 < static_cast<double>(c)) yi = -yi;
            x[i] = xi;
            y[i] = yi;
        }
    }
    const double nudge = fdmax / 100;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (x[i] == x[j] && y[i] == y[j]) {
                x[j] += nudge;
                y[j] += nudge;
            }
    for (int i = 0; i < n; ++i) x[i] -= fdmax / 2;
}

double getstress(int n, double* dx, double* dy, const double* tx, const double* ty, const std::int16_t* dist,
                 double oldstress) {
    std::fill(dx, dx + n, 0.0);
    std::fill(dy, dy + n, 0.0);
    lane_d2 s{}, t{};
    const lane_d2 zero{}, one = zero + 1.0, step = {0.0, 1.0};
    const double last = n;
    for (int i = 0; i < n; ++i) {
        const double xi = tx[i], yi = ty[i];
        const std::int16_t* row = dist + static_cast<std::size_t>(i) * n;
        lane_d2 sumx{}, sumy{};
        // Pairs (i, j) for j = i + 1 on, two at a time; a lane past the last node takes part in nothing.
        for (int j = i + 1; j < n; j += dlanes) {
            const lane_l2 valid = (static_cast<double>(j) + step) < last;
            const lane_d2 xj = load_d(tx + j), yj = load_d(ty + j);
            const lane_d2 ex = xi - xj, ey = yi - yj;
            const lane_d2 hd = ex * ex + ey * ey;
            const lane_d2 cd = lane_sqrt(hd);
            const lane_d2 rd = load_dist(row + j);
            const lane_d2 e = cd - rd;
            s += select_d(valid, e * e, zero);
            t += select_d(valid, hd, zero);
            const lane_l2 pull = valid & (cd != 0);
            const lane_d2 k = rd / select_d(pull, cd, one) - 1.0;
            const lane_d2 cx = select_d(pull, (xj - xi) * k, zero), cy = select_d(pull, (yj - yi) * k, zero);
            sumx += cx;
            sumy += cy;
            store_d(dx + j, load_d(dx + j) + cx);
            store_d(dy + j, load_d(dy + j) + cy);
        }
        dx[i] -= lane_sum(sumx);
        dy[i] -= lane_sum(sumy);
    }
    const double total = lane_sum(t);
    if (total == 0) return oldstress;
    return std::sqrt(lane_sum(s) / total);
}

int mds_descent(int n, const std::int16_t* dist, double* x, double* y) {
    // Working arrays padded by a block, as the lanes of the last one read past n.
    std::vector<double> tx(n + dlanes, 0.0), ty(n + dlanes, 0.0), dx(n + dlanes, 0.0), dy(n + dlanes, 0.0);
    std::copy(x, x + n, tx.begin());
    std::copy(y, y + n, ty.begin());
    double oldstress = first_stress, stress = first_stress;
    double t = start_step / std::pow(static_cast<double>(n), 1.1);
    const double limit = 100 / std::log(static_cast<double>(n));
    for (int it = 1;; ++it) {
        t = step_factor * t;
        stress = getstress(n, dx.data(), dy.data(), tx.data(), ty.data(), dist, stress);
        const double step = rate * t;
        for (int i = 0; i < n; ++i) {
            tx[i] = x[i] + dx[i] * step;
            ty[i] = y[i] + dy[i] * step;
        }
        const double delta_e = stress - oldstress;
        if (delta_e < 0) {
            std::copy(tx.begin(), tx.begin() + n, x);
            std::copy(ty.begin(), ty.begin() + n, y);
            oldstress = stress;
        }
        if (it >= limit || -delta_e < crit) return it;
    }
}

void place_isolates_last(graph* g, node** nodes) {
    int front = 0, back = g->size - 1;
    for (node* v = g->nodes; v && front <= back; v = v->next) {
        if (!v->isin) continue;
        if (is_isolate(v))
            nodes[back--] = v;
        else
            nodes[front++] = v;
    }
}

int mds_distances(node* const* order, int n, std::int16_t* dist) {
    try {
        // Lines count both ways; lines to isolates and hidden nodes are left out.
        std::unordered_map<const node*, int> index_of;
        index_of.reserve(n);
        for (int i = 0; i < n; ++i) index_of.emplace(order[i], i);
        std::vector<std::pair<int, int>> links;
        for (int i = 0; i < n; ++i)
            for (const nodelist* c = order[i]->children; c; c = c->next)
                if (const auto j = index_of.find(c->node); j != index_of.end() && j->second != i)
                    links.emplace_back(i, j->second);
        std::vector<int> first, adj;
        neighbours(n, links, first, adj);
        if (!path_lengths(n, first, adj, dist)) return 0;
        bool ok = false;
        const std::vector<int> far = component_far_nodes(n, dist, &ok);
        if (!ok) return -1;
        // Consecutive components joined by a line of length 1 between their far nodes.
        for (std::size_t c = 0; c + 1 < far.size(); ++c) links.emplace_back(far[c], far[c + 1]);
        neighbours(n, links, first, adj);
        path_lengths(n, first, adj, dist);
        return 0;
    } catch (const std::bad_alloc&) {
        return -2;
    }
}

namespace {

// The working arrays of one scaling.
struct mds_work {
    std::vector<node*> order;        // nodesinorder
    std::vector<std::int16_t> dist;  // the path lengths, n rows of n, padded by a block
    std::vector<double> x, y;        // the configuration
};

// Bytes the scaling of n nodes out of `size` shown ones needs.
double bytes_needed(int n, int size, long links) {
    return 2.0 * n * n + 6.0 * sizeof(double) * (n + dlanes) + sizeof(node*) * static_cast<double>(size) +
           sizeof(int) * (3.0 * links + n);
}

}  // namespace

int mds_layout() {
    graph* g = current_graph;
    const int size = g->size;
    const int n = size - num_isolates(g);
    if (n <= 0) return 0;  // nothing but isolates: nothing is changed

    long nlinks = 0;
    for (const node* v = g->nodes; v; v = v->next)
        if (v->isin) nlinks += list_length(v->children);
    mds_work w;
    bool room = bytes_needed(n, size, nlinks) <= static_cast<double>(memory_allowed());
    if (room) {
        try {
            w.order.assign(size, nullptr);
            w.dist.assign(static_cast<std::size_t>(n) * n + dlanes, 0);
            w.x.assign(n, 0.0);
            w.y.assign(n, 0.0);
        } catch (const std::bad_alloc&) {
            room = false;
        }
    }
    if (!room) {
        barmsg("Not enough space");
        wait_for_key();
        return 0;
    }

    place_isolates_last(g, w.order.data());
    switch (mds_distances(w.order.data(), n, w.dist.data())) {
        case 0:
            break;
        case -1:
            barmsg("Not enough space to link components in mds");
            wait_for_key();
            return 0;
        default:
            barmsg("Not enough space");
            wait_for_key();
            return 0;
    }
    triangle(n, w.dist.data(), w.x.data(), w.y.data());
    mds_descent(n, w.dist.data(), w.x.data(), w.y.data());

    for (int i = 0; i < n; ++i) {
        w.order[i]->ux = static_cast<float>(w.x[i]);
        w.order[i]->uy = static_cast<float>(w.y[i]);
    }
    g->minx = g->maxx = w.order[0]->ux;
    g->miny = g->maxy = w.order[0]->uy;
    for (int i = 0; i < n; ++i) {
        g->minx = std::min<double>(g->minx, w.order[i]->ux);
        g->maxx = std::max<double>(g->maxx, w.order[i]->ux);
        g->miny = std::min<double>(g->miny, w.order[i]->uy);
        g->maxy = std::max<double>(g->maxy, w.order[i]->uy);
    }
    for (int i = size - 1; i >= n; --i) {
        if (!w.order[i]) continue;
        w.order[i]->ux = static_cast<float>(g->maxx);
        w.order[i]->uy = static_cast<float>(g->miny + (g->maxy - g->miny) * (i - n) / 20);
    }
    w = mds_work{};
    scale_coords(g);
    std::int32_t l, t, r, b;
    bounding_box(&l, &t, &r, &b, g);
    unzoom();
    g->changed = 1;
    display_graph(g);
    return 1;
}

void do_mds() {
    mds_layout();
}

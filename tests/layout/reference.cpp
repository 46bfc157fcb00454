// The serial transcriptions of the energy, the annealing and the scaling
// (see reference.h).
#include "layout/reference.h"

#include <cfloat>
#include <cmath>
#include <unordered_map>

#include "draw/draw.h"
#include "layout/layout.h"
#include "layout/layout_internal.h"
#include "ui/screen.h"

namespace {

float d(const node* a, const node* b) {
    return distance(a->x, a->y, b->x, b->y);
}

// With type_dist set, two nodes of equal type in the current field repel by node_dist - type_dist:
// 1000000 and 200000 leave 800000. With type_dist zero the type arrays are not read at all.
float repulsion(const graph* g, const node* u, const node* v) {
    const int cf = g->curfield;
    if (type_dist != 0 && u->type[cf] == v->type[cf]) return node_dist - type_dist;
    return node_dist;
}

}  // namespace

// Walks the shown nodes once and gathers lengths, crossings and hits as sums, applying the weights
// only at the end. The 1/distance terms go into energy as they are met, so the loop order fixes
// the rounding of the result.
float ref_initial_energy(const graph* g, float* total) {
    float energy = 0, L = 0, S = 0;
    long X = 0, H = 0;
    for (const node* u = g->nodes; u; u = u->next) {
        if (!u->isin) continue;
        for (const nodelist* e = u->children; e; e = e->next) {
            if (!e->node->isin) continue;
            const float len = d(u, e->node);
            L += len;
            S += len * len;
            // The second line must start at a later node of the list, so two lines from different
            // nodes are compared once, and two lines from the same node never.
            if (edge_cross_weight != 0)
                for (const node* c = u->next; c; c = c->next) {
                    if (!c->isin) continue;
                    for (const nodelist* f = c->children; f; f = f->next)
                        if (f->node->isin) X += edge_cross(u, e->node, c, f->node);
                }
        }
        if (node_cross_weight != 0 || edge_dist != 0)
            for (const node* a = g->nodes; a; a = a->next) {
                if (!a->isin) continue;
                for (const nodelist* b = a->children; b; b = b->next) {
                    // A line is not held against its own two end nodes.
                    if (!b->node->isin || u == a || u == b->node) continue;
                    if (edge_dist != 0)
                        energy += edge_dist / edge_distance(a->x, a->y, b->node->x, b->node->y, u->x, u->y);
                    if (node_cross_weight != 0) H += edge_hits_node(u, a, b->node);
                }
            }
        for (const node* v = u->next; v; v = v->next)
            if (v->isin) energy += repulsion(g, u, v) / d(u, v);
    }
    *total = L;
    const float N = g->size;
    if (edge_weight != 0) energy += edge_weight * L;
    // S - L * L / N is the spread of the lengths with the node count as divisor: lengths 3 and 5
    // in a graph of size 3 give 34 - 64 / 3, about 12.67. ref_energy_change uses the same N, which
    // its increments depend on. An empty graph skips the division.
    if (var_weight != 0 && g->size > 0) energy += var_weight * (S - L * L / N);
    if (edge_cross_weight != 0) energy += edge_cross_weight * static_cast<float>(X);
    if (node_cross_weight != 0) energy += node_cross_weight * static_cast<float>(H);
    return energy;
}

// Works from the stored position to (nx, ny) without moving the node; the caller does that on
// acceptance. *total is overwritten in any case, so a caller that may reject the move has to keep
// the old value.
float ref_energy_change(const graph* g, const node* moved, std::int32_t nx, std::int32_t ny, float* total,
                        double* size) {
    const std::int32_t ox = moved->x, oy = moved->y;
    double scale = 0;
    const float N = g->size;
    float T = *total, dL = 0, dV = 0;
    long dX = 0;
    auto line_update = [&](const node* end) {
        const float o = distance(ox, oy, end->x, end->y);
        const float n = distance(nx, ny, end->x, end->y);
        const float delta = n - o;
        // This is the exact change of S - T * T / N for one line, and it needs T from before this
        // line's delta is added. With T = 10, N = 4 and a line growing from 3 to 5 it gives 2 * (8
        // - 22 / 4) = 5, the same as 16 - (144 - 100) / 4.
        dV += delta * ((n + o) - (delta + 2 * T) / N);
        T += delta;
        dL += delta;
    };
    // Step 1: the lines from the moved node.
    for (const nodelist* c = moved->children; c; c = c->next) {
        if (!c->node->isin) continue;
        line_update(c->node);
        if (edge_cross_weight == 0) continue;
        for (const node* u = g->nodes; u; u = u->next) {
            if (!u->isin) continue;
            for (const nodelist* w = u->children; w; w = w->next) {
                // Loops on the moved node and lines that end at it are left out of this step.
                if (!w->node->isin || c->node == moved || w->node == moved) continue;
                const node* cn = c->node;
                dX += line_cross(nx, ny, cn->x, cn->y, u->x, u->y, w->node->x, w->node->y);
                dX -= line_cross(ox, oy, cn->x, cn->y, u->x, u->y, w->node->x, w->node->y);
            }
        }
    }
    // Step 2: the lines to it.
    for (const nodelist* p = moved->parents; p; p = p->next) {
        if (!p->node->isin) continue;
        line_update(p->node);
        if (edge_cross_weight == 0) continue;
        for (const node* u = g->nodes; u; u = u->next) {
            if (!u->isin) continue;
            for (const nodelist* w = u->children; w; w = w->next) {
                if (!w->node->isin) continue;
                const node* pn = p->node;
                dX += line_cross(nx, ny, pn->x, pn->y, u->x, u->y, w->node->x, w->node->y);
                dX -= line_cross(ox, oy, pn->x, pn->y, u->x, u->y, w->node->x, w->node->y);
            }
        }
    }
    // Step 3.
    float change = dL * edge_weight + dV * var_weight + static_cast<float>(dX) * edge_cross_weight;
    // Step 4: the moved node against the other lines.
    if (node_cross_weight != 0 || edge_dist != 0) {
        long dH = 0;
        for (const node* u = g->nodes; u; u = u->next) {
            if (!u->isin || u == moved) continue;
            for (const nodelist* w = u->children; w; w = w->next) {
                if (!w->node->isin || w->node == moved) continue;
                if (node_cross_weight != 0) {
                    dH += label_hits_node(moved, nx, ny, u, w->node);
                    dH -= label_hits_node(moved, ox, oy, u, w->node);
                }
                if (edge_dist != 0) {
                    const float plus = edge_dist / edge_distance(u->x, u->y, w->node->x, w->node->y, nx, ny);
                    const float minus = edge_dist / edge_distance(u->x, u->y, w->node->x, w->node->y, ox, oy);
                    change += plus;
                    change -= minus;
                    // Rounding error follows the size of the terms, not of their difference: plus
                    // 1000 and minus 999.5 change the energy by 0.5 but add 1999.5 to the scale.
                    scale += std::fabs(plus) + std::fabs(minus);
                }
            }
        }
        change += static_cast<float>(dH) * node_cross_weight;
    }
    // Step 5: the moved node against the other nodes.
    for (const node* u = g->nodes; u; u = u->next) {
        if (!u->isin || u == moved) continue;
        // R depends on the types alone and not on position, so one value serves both the new and
        // the old distance.
        const float R = repulsion(g, moved, u);
        const float plus = R / distance(nx, ny, u->x, u->y), minus = R / distance(ox, oy, u->x, u->y);
        change += plus;
        change -= minus;
        scale += std::fabs(plus) + std::fabs(minus);
    }
    scale += std::fabs(dL * edge_weight) + std::fabs(dV * var_weight) + std::fabs(dX * edge_cross_weight);
    if (size) *size = scale;
    *total = T;
    return change;
}

namespace {

// The description's proposal: the k-th candidate and a direction drawn until the box is inside.
node* ref_new_config(graph* g, int radius, int socialites, std::int32_t* nx, std::int32_t* ny) {
    std::vector<node*> candidates;
    for (node* v = g->nodes; v; v = v->next)
        if (v->isin && !(separate_isolates && is_isolate(v))) candidates.push_back(v);
    // Maps a draw from 0 to 32767 onto 0 to socialites - 1: with 10 candidates 16384 gives 5 and
    // 32767 gives 9. socialites must equal the number of candidates, or k could run past the list
    // or leave nodes out.
    const int k = vx_rand() * socialites / 32768;
    node* n = candidates[k];
    const int w = n->width(), h = n->height();
    for (;;) {
        // The quadrant is drawn before the angle, and both again on each retry, while the node
        // stays the same. Changing the order or number of draws shifts the random sequence for
        // everything after it.
        const int q = vx_rand() % 4;
        const int a = vx_rand() % 90;
        // The cosine comes from the same table read backwards, so a = 0 reads entry 90 and the
        // table must reach that far.
        const float s = sine[a] * radius, c = sine[90 - a] * radius;
        float fx = n->x, fy = n->y;
        if (q == 0) fx += s, fy += c;
        if (q == 1) fx += s, fy -= c;
        if (q == 2) fx -= s, fy -= c;
        if (q == 3) fx -= s, fy += c;
        *nx = static_cast<std::int32_t>(fx);
        *ny = static_cast<std::int32_t>(fy);
        // The bounds are strict and leave the node's full width and height free on each side: with
        // curmaxx 640 and w 20, nx may run from 21 to 619. A rejected direction is redrawn from
        // the node's own position, not from the failed point.
        if (w < *nx && *nx < curmaxx - w && h < *ny && *ny < curmaxy - h) return n;
    }
}

}  // namespace

ref_run ref_anneal(graph* g, int iters, const float* temps, const float* radii) {
    ref_run run;
    // Isolates are set in a column at the right edge, 30 apart, before any energy is taken,
    // because their positions enter the repulsion. ref_new_config later leaves them out, so they
    // stay there.
    if (separate_isolates) {
        std::int32_t y = 10;
        for (node* v = g->nodes; v; v = v->next)
            if (is_isolate(v)) {
                v->x = curmaxx - v->width() - 10;
                v->y = y;
                y += 30;
            }
    }
    float total = 0;
    float energy = ref_initial_energy(g, &total);
    const int socialites = g->size - (separate_isolates ? num_isolates(g) : 0);

    // The engine alongside, on the same path.
    layout_arrays a;
    build_arrays(g, a, true);
    std::unordered_map<const node*, int> index_of;
    for (int i = 0; i < a.n; ++i) index_of[a.nodes[i]] = i;
    float engine_energy = arrays_energy(a);
    // dist_ttl is a global running length that the engine's calls work on, so its value is kept
    // here for the path actually taken.
    float engine_total = dist_ttl;

    bool saved = false;
    float saved_edge_dist = 0;
    for (int j = 0; j < iters; ++j) {
        // The first pass at temperature zero switches the global edge_dist to the jiggle value.
        // The flag makes this happen once; a second save would store the jiggle value over the
        // caller's setting.
        if (temps[j] == 0 && !saved) {
            saved = true;
            saved_edge_dist = edge_dist;
            edge_dist = jiggle_edge_dist;
        }
        const int radius = static_cast<int>(radii[j]);
        const long limit = static_cast<long>(g->size) * 50;
        long trials = 0, accepted = 0;
        int bad = 0;
        // A pass ends after 50 trials per node or after bad_run bad trials in a row. Without
        // movable nodes it makes no trial, which also keeps ref_new_config from indexing an empty
        // list.
        for (long t = 0; socialites > 0 && t < limit && bad < bad_run; ++t) {
            ++trials;
            std::int32_t nx, ny;
            node* moved = ref_new_config(g, radius, socialites, &nx, &ny);
            const float before = total;
            const float newenergy = energy + ref_energy_change(g, moved, nx, ny, &total);
            // Puts back the length of the accepted path, discarding whatever a rejected trial left
            // in dist_ttl.
            dist_ttl = engine_total;
            const float engine_new = engine_energy + arrays_energy_change(a, index_of[moved], nx, ny);
            // An uphill move counts as bad even if it is accepted below. At a radius of 4 or less
            // every trial counts, so such a pass makes at most bad_run trials.
            if (newenergy >= energy || radius <= 4)
                ++bad;
            else
                bad = 0;
            bool accept = newenergy < energy;
            bool engine_accept = engine_new < engine_energy;
            double margin = std::fabs(static_cast<double>(newenergy) - energy);
            // Allows 64 float roundings at the size of the energy: an energy of 1000000 gives a
            // slack of about 7.6.
            double slack = 64.0 * FLT_EPSILON * (std::fabs(energy) + 1);
            if (!accept && temps[j] > 0) {
                // One draw serves both decisions, and only the transcription's result decides
                // whether it is made, so the engine cannot shift the random sequence. A rise of 10
                // at temperature 10 gives p of about 12054, and draws below that accept.
                const int r = vx_rand();
                const double p = std::exp(static_cast<double>((energy - newenergy) / temps[j])) * 32767;
                accept = r < p;
                if (!engine_accept)
                    engine_accept =
                        r < std::exp(static_cast<double>((engine_energy - engine_new) / temps[j])) * 32767;
                margin = std::fabs(p - r);
                // Turns the energy slack into one on p, whose slope in the energy is p /
                // temperature: 7.63 at temperature 1000 and p = 12054 becomes about 92.
                slack = p * slack / temps[j] + 1e-9;
            }
            // Only the first difference is recorded; the run goes on afterwards.
            if (accept != engine_accept && !run.parted) {
                run.parted = true;
                run.near_tie = margin <= slack;
                run.margin = margin;
            }
            // The transcription's decision alone moves both sides, even where the engine's
            // differed, so later energy changes are still compared from the same drawing.
            if (accept) {
                moved->x = nx;
                moved->y = ny;
                energy = newenergy;
                engine_energy = engine_new;
                engine_total = dist_ttl;
                move_node(a, index_of[moved], nx, ny);
                ++accepted;
                run.moves.push_back({getindex(moved), nx, ny});
            } else {
                // ref_energy_change has already advanced total, so a rejected move must take it
                // back.
                total = before;
            }
        }
        run.trials.push_back(trials);
        run.accepted.push_back(accepted);
    }
    // edge_dist is a global, so the caller's value is restored before returning.
    if (saved) edge_dist = saved_edge_dist;
    return run;
}

// ------------------------------------------------------------ scaling

int ref_floyd(std::vector<std::vector<std::int16_t>>& m) {
    const int n = static_cast<int>(m.size());
    for (int i = 0; i < n; ++i) m[i][i] = 0;
    for (int i = 0; i < n; ++i)
        for (int x = 0; x < n; ++x) {
            // Zero stands for no path, so such an entry cannot be a leg of a longer one. For the
            // same reason an entry below 1 takes the first sum found, whatever its size.
            if (m[x][i] <= 0) continue;
            for (int y = 0; y < n; ++y) {
                if (m[i][y] <= 0) continue;
                const int s = m[x][i] + m[i][y];
                if (m[x][y] < 1 || m[x][y] > s) m[x][y] = static_cast<std::int16_t>(s);
            }
        }
    int missing = 0;
    for (int i = 0; i < n; ++i) {
        // The loops above write round trips into the diagonal, such as 1 + 1 = 2 for a node with a
        // neighbour, so it is cleared again.
        m[i][i] = 0;
        for (int j = 0; j < n; ++j)
            if (i != j && m[i][j] == 0) missing = 1;
    }
    return missing;
}

std::vector<std::vector<std::int16_t>> ref_distances(node* const* order, int n) {
    std::vector<std::vector<std::int16_t>> m(n, std::vector<std::int16_t>(n, 0));
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (member(order[j], order[i]->children)) m[i][j] = 1;
    // A line in either direction counts as a path of length 1 both ways.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (m[i][j] == 1) m[j][i] = 1;
    if (!ref_floyd(m)) return m;
    // The component join, step by step.
    std::vector<char> tested(n, 0);
    std::vector<int> far(n, 0);
    int testrow = 0, c = -1;
    // Each round takes the component of the first untested node and notes in far[c] a node at one
    // end of its longest path. With 0-1-2 and 3-4 the rounds start at 0 and 3 and leave far = 0,
    // 3.
    while (testrow < n) {
        ++c;
        int maxcd = 0;
        tested[testrow] = 1;
        for (int j = 0; j < n; ++j) {
            if (m[j][testrow] == 0) continue;
            tested[j] = 1;
            if (m[j][testrow] > maxcd) {
                maxcd = m[j][testrow];
                far[c] = testrow;
            }
            for (int i = 0; i < n; ++i)
                if (m[i][j] > maxcd) {
                    maxcd = m[i][j];
                    far[c] = j;
                }
        }
        while (testrow < n && tested[testrow]) ++testrow;
    }
    // Joins the noted nodes of successive components by a line of length 1, and the second
    // completion fills in the pairs across. In the example above 0-3 becomes 1, so 2 to 4 comes
    // out as 2 + 1 + 1 = 4.
    for (int k = 0; k + 1 < n && far[k + 1] != 0; ++k) m[far[k]][far[k + 1]] = m[far[k + 1]][far[k]] = 1;
    ref_floyd(m);
    return m;
}

// Puts the farthest pair on the x axis, a third node off it, and places the others from their path
// lengths to these three. Ties go to the lowest indices, since the comparisons are strict, so the
// result is repeatable.
void ref_triangle(const std::vector<std::vector<std::int16_t>>& d, std::vector<double>& x,
                  std::vector<double>& y) {
    const int n = static_cast<int>(d.size());
    x.assign(n, 0);
    y.assign(n, 0);
    int j1 = 0, j2 = 0, best = -1;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (d[i][j] > best) {
                best = d[i][j];
                j1 = i;
                j2 = j;
            }
    const double dmax = best;
    x[j2] = dmax;
    if (n > 2) {
        int j3 = -1;
        long far = 0;
        for (int i = 0; i < n; ++i) {
            if (i == j1 || i == j2) continue;
            // The detour by way of i compared with the direct path; the node with the largest one
            // becomes the third corner.
            const long s = d[i][j1] + d[i][j2] - best;
            if (j3 < 0 || s > far) {
                far = s;
                j3 = i;
            }
        }
        // Lengths 3 and 4 to the two ends of a base of 5 give a detour of 2, so x3 = 3 - 1 = 2 and
        // y3 = sqrt(9 - 4), about 2.24.
        const double x3 = d[j1][j3] - (d[j3][j1] + d[j3][j2] - best) / 2.0;
        const double y3 = std::sqrt(std::fabs(static_cast<double>(long{d[j1][j3]} * d[j1][j3]) - x3 * x3));
        x[j3] = x3;
        y[j3] = y3;
        for (int i = 0; i < n; ++i) {
            if (i == j1 || i == j2 || i == j3) continue;
            const long a = long{d[j1][i]} * d[j1][i], b = long{d[j2][i]} * d[j2][i],
                       c = long{d[j3][i]} * d[j3][i];
            // The point where circles around the two base nodes meet: lengths 2 and 4 on a base of
            // 4 give x = (4 - 16 + 16) / 8 = 0.5 and y = sqrt(3.75). The fabs keeps a value
            // rounded below zero out of the root.
            x[i] = static_cast<double>(a - b + long{best} * best) / (2 * dmax);
            y[i] = std::sqrt(std::fabs(a - x[i] * x[i]));
            // If the node should lie farther from the third corner than its own foot on the axis
            // does, it goes on the other side of the axis.
            if ((x[i] - x3) * (x[i] - x3) + y3 * y3 < static_cast<double>(c)) y[i] = -y[i];
        }
    }
    // ref_getstress gives coincident points no push against each other, so the later of the two is
    // shifted by a hundredth of the base.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            if (x[i] == x[j] && y[i] == y[j]) {
                x[j] += dmax / 100;
                y[j] += dmax / 100;
            }
    for (int i = 0; i < n; ++i) x[i] -= dmax / 2;
}

double ref_getstress(const std::vector<std::vector<std::int16_t>>& d, std::vector<double>& dx,
                     std::vector<double>& dy, const std::vector<double>& tx, const std::vector<double>& ty,
                     double oldstress) {
    const int n = static_cast<int>(d.size());
    dx.assign(n, 0);
    dy.assign(n, 0);
    double S = 0, T = 0;
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const double hd = (tx[i] - tx[j]) * (tx[i] - tx[j]) + (ty[i] - ty[j]) * (ty[i] - ty[j]);
            const double cd = std::sqrt(hd);
            const double rd = d[i][j];
            S += (cd - rd) * (cd - rd);
            T += hd;
            if (cd != 0) {
                // Positive when the pair is drawn too close: at distance 1 with a path of 2, k = 1
                // and both points are pushed apart by the same amount. Pairs at distance 0 have no
                // direction and are skipped, which also avoids the division.
                const double k = rd / cd - 1;
                const double cx = (tx[j] - tx[i]) * k, cy = (ty[j] - ty[i]) * k;
                dx[i] -= cx;
                dx[j] += cx;
                dy[i] -= cy;
                dy[j] += cy;
            }
        }
    // T is zero only when no two points are apart; the caller's stress then comes back unchanged.
    return T == 0 ? oldstress : std::sqrt(S / T);
}

int ref_descent(const std::vector<std::vector<std::int16_t>>& d, std::vector<double>& x,
                std::vector<double>& y) {
    const int n = static_cast<int>(d.size());
    std::vector<double> tx = x, ty = y, dx, dy;
    // The step shrinks with the number of nodes and by 0.85 each round: for 10 nodes t starts near
    // 1.59, and the first corrections are scaled by about 0.2.
    double oldstress = 1e37, stress = 1e37, t = 20 / std::pow(n, 1.1);
    int it = 0;
    for (;;) {
        ++it;
        t = 0.85 * t;
        // Measures the configuration that the previous round stepped to; the step made below is
        // judged in the next round.
        stress = ref_getstress(d, dx, dy, tx, ty, stress);
        for (int i = 0; i < n; ++i) {
            tx[i] = x[i] + dx[i] * (0.15 * t);
            ty[i] = y[i] + dy[i] * (0.15 * t);
        }
        const double deltaE = stress - oldstress;
        if (deltaE < 0) {
            x = tx;
            y = ty;
            oldstress = stress;
        }
        // Stops after 100 / ln n rounds, 44 for 10 nodes, or once the stress falls by less than
        // 0.005, which includes a rise. For a single node the first limit is infinite, but its
        // stress never changes, so the second ends the loop at once.
        if (it >= 100 / std::log(n) || -deltaE < 0.005) break;
    }
    return it;
}

// Plain serial transcriptions of the layout's steps, one statement per step
// of their description, on the network itself (node pointers, list order,
// single-precision sums in the order given).  The layout engine works on flat
// arrays with sums in lanes; the tests hold it against these.
#pragma once

#include <cstdint>
#include <vector>

#include "model/model.h"

// The energy of g's drawing under the weights; *total gets the line length L.
float ref_initial_energy(const graph* g, float* total);

// The change for moving `moved` to (nx, ny), *total advanced as the
// description's running line length T.  *size (when given) gets the sum of
// the magnitudes of everything added and subtracted: the scale of its rounding.
float ref_energy_change(const graph* g, const node* moved, std::int32_t nx, std::int32_t ny, float* total,
                        double* size = nullptr);

// One accepted annealing move: the node's chain position (1-based) and where it went.
struct ref_move {
    int node;
    std::int32_t x, y;
    bool operator==(const ref_move&) const = default;
};

// What the transcribed annealing of one call did, and where its decisions
// first parted from the engine's (whose energy changes it computes alongside
// on the same path).
struct ref_run {
    std::vector<long> trials, accepted;  // per pass
    std::vector<ref_move> moves;         // every accepted move, in order
    bool parted = false;                 // a decision differed from the engine's
    bool near_tie = false;               // ... within the rounding of its threshold
    double margin = 0;                   // how far the transcription's decision lay from its threshold
};

// The annealing of the description (current_graph = g, the drawing area's
// viewport set, no zoom, no keys): passes at temps[j] and radii[j].
ref_run ref_anneal(graph* g, int iters, const float* temps, const float* radii);

// ------------------------------------------------------------ scaling

// The scaling's path lengths as the description computes them: the matrix of
// lines between the first n nodes of order (symmetrised), Floyd's completion,
// and the chaining of components when pairs have no path.
std::vector<std::vector<std::int16_t>> ref_distances(node* const* order, int n);

// Floyd's completion of a 0/1 matrix; 1 when some pair of distinct nodes has no path.
int ref_floyd(std::vector<std::vector<std::int16_t>>& m);

// The stress of (tx, ty) with the corrections in (dx, dy), serially.
double ref_getstress(const std::vector<std::vector<std::int16_t>>& d, std::vector<double>& dx,
                     std::vector<double>& dy, const std::vector<double>& tx, const std::vector<double>& ty,
                     double oldstress);

// The starting configuration and the descent on it (returning its iterations), serially.
void ref_triangle(const std::vector<std::vector<std::int16_t>>& d, std::vector<double>& x,
                  std::vector<double>& y);
int ref_descent(const std::vector<std::vector<std::int16_t>>& d, std::vector<double>& x,
                std::vector<double>& y);

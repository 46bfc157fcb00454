// What the layout files share (and the tests and benchmarks look into): the
// drawing as flat arrays that the energy and the annealing work on, the lane
// types their sums are formed in, and the stages of the scaling.
//
// Sums over many terms are formed in `lanes` partial sums, term i going to
// lane i mod lanes, combined in one fixed order at the end; the source fixes
// the order, so a seed gives the same layout whatever the machine's vector
// width (no fast-math, no contraction).
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>
#if defined(__SSE__)
#include <xmmintrin.h>
#endif

class node;
struct graph;

// Lane values are passed only between inline functions of one file; GCC's note
// that vectors wider than the baseline registers pass differently between
// builds with and without AVX concerns calls across such builds, which never happen.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

constexpr int lanes = 4;  // partial sums per sum: one 16-byte register of floats
using lane_f = float __attribute__((vector_size(lanes * sizeof(float))));
using lane_i = std::int32_t __attribute__((vector_size(lanes * sizeof(std::int32_t))));
using lane_d = double __attribute__((vector_size(lanes * sizeof(double))));  // lane_f widened

// The energy change also works in blocks of two lanes' worth (one 32-byte
// register of floats where the processor has AVX2), its halves added to the
// partial sums one after the other: the same sums in the same order.
constexpr int block = 2 * lanes;  // node and line arrays are padded to whole blocks
using wide_f = float __attribute__((vector_size(block * sizeof(float))));
using wide_i = std::int32_t __attribute__((vector_size(block * sizeof(std::int32_t))));
using wide_d = double __attribute__((vector_size(block * sizeof(double))));

// Which blocks the energy change takes: 8 lanes where the processor has AVX2
// (lane_blocks_auto, the start), or always 4 (the tests compare the two).
enum lane_block_choice : int { lane_blocks_auto, lane_blocks_narrow };
extern lane_block_choice lane_blocks;  // the choice (lane_blocks_auto); reset by reset_layout_state

inline lane_f load_f(const float* p) {
    lane_f v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline lane_i load_i(const std::int32_t* p) {
    lane_i v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
// a where mask is all ones, b where it is 0.
inline lane_f select(lane_i mask, lane_f a, lane_f b) {
    return reinterpret_cast<lane_f>((reinterpret_cast<lane_i>(a) & mask) |
                                    (reinterpret_cast<lane_i>(b) & ~mask));
}
// The larger and the smaller of a and b in each lane, for values that are no NaN.
inline lane_f lane_max(lane_f a, lane_f b) {
#if defined(__SSE__)
    return _mm_max_ps(a, b);
#else
    return select(a < b, b, a);
#endif
}
inline lane_f lane_min(lane_f a, lane_f b) {
#if defined(__SSE__)
    return _mm_min_ps(a, b);
#else
    return select(b < a, b, a);
#endif
}

// The lanes added in one fixed order: pairs, then the pairs' sums.
inline float lane_sum(lane_f v) {
    return (v[0] + v[1]) + (v[2] + v[3]);
}

// An energy change's sums over the lines and over the nodes are each formed in
// energy_parts parts (consecutive runs of whole blocks, the same for every
// machine), the parts' partial sums added in one fixed order at the end; the
// parts may be computed side by side.
constexpr int energy_parts = 4;
constexpr int part_job_bytes = 40;     // what a job hands its parts, at most
constexpr int part_result_bytes = 48;  // what a part hands back, at most
// Part p of a job: job the bytes run_parts was given, result part_result_bytes to fill.
using part_work = void (*)(const void* job, int part, void* result);
// Runs work for every part p < energy_parts, result p at results + p *
// part_result_bytes, and returns when all are done; with helpers (and cores
// to spare) some parts run on the layout's helper threads, which get a copy
// of the job's job_size (<= part_job_bytes) bytes.
void run_parts(part_work work, const void* job, std::size_t job_size, void* results, bool helpers);
// Whether jobs may use the helper threads at all (true); reset by reset_layout_state.
extern bool helpers_allowed;

// ------------------------------------------------------ the drawing as arrays

// current_graph's shown nodes and the lines between them, in chain order
// (lines in the order of their start's children).  Node and line arrays are
// padded to whole blocks; padding takes part in no term.  Positions lie in
// float's exact range (|x| < 2^23), which the drawing area's are.
// Positions within +-small_limit have differences whose products the energy can form exactly in floats.
constexpr std::int32_t small_limit = 1448;

struct layout_arrays {
    int n = 0;                           // shown nodes
    bool small = true;                   // every position lies within +-small_limit
    int m = 0;                           // lines between shown nodes
    std::vector<node*> nodes;            // the shown nodes, chain order
    std::vector<std::int32_t> x, y;      // positions
    std::vector<float> fx, fy;           // the positions as floats
    std::vector<std::int32_t> type;      // value in the current field (same-type attraction)
    std::vector<std::int32_t> w, h;      // half-extents, where measured (measure_extents)
    std::vector<std::int32_t> index;     // 0, 1, 2, ... (lane masks)
    std::vector<std::int32_t> from, to;  // each line's ends; -1 in the padding
    std::vector<float> bx, by;           // each line's end position
    std::vector<float> ex, ey;           // each line's start less its end position
    std::vector<float> len;              // each line's length, distance(start, end)
    std::vector<int> out_first;     // node i's lines are the line numbers out_first[i] .. out_first[i+1] - 1
    std::vector<int> in_first, in;  // node i's parents in parents order, shown only (node indices)
    std::vector<int> touching_first, touching;  // the lines that start or end at node i
    std::vector<int> candidates;                // the nodes annealing may move (set by the annealing)
};

// The arrays of g (current_graph); with extents, every node's half-extents are measured.
void build_arrays(graph* g, layout_arrays& a, bool extents);
// Puts the arrays' positions back on the nodes.
void write_back(const layout_arrays& a);
// Moves node i to (x, y) in the arrays, its lines' ends and lengths with it.
void move_node(layout_arrays& a, int i, std::int32_t x, std::int32_t y);

// initial_energy and energy_change on the arrays (dist_ttl as they describe).
float arrays_energy(const layout_arrays& a);
float arrays_energy_change(const layout_arrays& a, int moved, std::int32_t newx, std::int32_t newy);

// The node repulsion part of energy_change alone (the benchmark's pair term).
float repulsion_change(const layout_arrays& a, int moved, std::int32_t newx, std::int32_t newy);

// Where annealing would move: the candidate and position new_config describes,
// on the arrays with curmaxx, curmaxy as the area.  Returns 0 when no direction
// keeps the box inside (nothing chosen then), else 1.
int propose(const layout_arrays& a, int radius, int socialites, int* moved, std::int32_t* newx,
            std::int32_t* newy);

// What one annealing pass did.
struct pass_result {
    long trials = 0;    // trials made
    long accepted = 0;  // moves kept
    bool escaped = false;
};

// One pass on the arrays (no drawing): the trials of a pass at temperature
// and radius, the running energy updated.  Polls the keyboard before each trial.
pass_result anneal_pass(layout_arrays& a, float temperature, int radius, float* energy);

// ------------------------------------------------------------ scaling stages

// Path lengths between n nodes over undirected links given as neighbour lists
// (neighbour j of node i: adj[first[i] .. first[i+1])), by a breadth-first
// search from every node: dist[i * n + j] the number of links on a shortest
// path, 0 for none and on the diagonal.  Returns 1 when some pair of distinct
// nodes has no path, else 0.
int path_lengths(int n, const std::vector<int>& first, const std::vector<int>& adj, std::int16_t* dist);

// The far node of each component of the n nodes whose path lengths dist holds,
// components in the order of their first node; *ok false when no memory is left.
std::vector<int> component_far_nodes(int n, const std::int16_t* dist, bool* ok);

// The starting configuration from the path lengths, into x, y (n each).
void triangle(int n, const std::int16_t* dist, double* x, double* y);

// The stress of (tx, ty) against the path lengths, the corrections in (dx, dy);
// oldstress when all points coincide.  The arrays hold n values and two more,
// dist n rows of n and two entries more (the last pair of lanes reads past n).
double getstress(int n, double* dx, double* dy, const double* tx, const double* ty, const std::int16_t* dist,
                 double oldstress);

// The descent from (x, y), which it leaves at the configuration reached;
// returns the number of iterations made.
int mds_descent(int n, const std::int16_t* dist, double* x, double* y);

// The scaling's path lengths between the first n nodes of order (the
// non-isolates, shown): their lines taken both ways, components chained by
// their far nodes.  dist holds n rows of n and two entries more.  Returns 0;
// -1 when no memory is left for the chaining, -2 for the search.
int mds_distances(node* const* order, int n, std::int16_t* dist);

// Automatic layout: the layout energy of a drawing and its change for one
// move, the annealing and jiggling that lower it pass by pass, the
// multidimensional scaling of path distances, and the settings that weigh
// them with their dialog.  Everything works on current_graph's shown nodes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/settings.h"

class node;
struct graph;

// ------------------------------------------------------------ weights (weights.cpp)
//
// Single-precision weights of the energy terms; the annealing settings dialog
// edits them.  "int" settings are 16-bit.

extern float node_dist;  // repulsion between two nodes (start 1000000)
extern float type_dist;  // taken off node_dist for two nodes of the same value in the current field (0)
extern float edge_dist;  // repulsion between a node and a line not ending at it (0)
extern float jiggle_edge_dist;          // what edge_dist is during cold annealing passes (100000)
extern float edge_weight;               // weight of the total line length (0.01)
extern float var_weight;                // weight of the spread of the line lengths (0)
extern float edge_cross_weight;         // weight of each line crossing (0)
extern float node_cross_weight;         // weight of each line through a node's box (0)
extern std::int16_t bad_run;            // an annealing pass ends after this many bad trials in a row (50)
extern std::int16_t separate_isolates;  // 1 (start): isolates go to a column at the right, never moved
extern std::int16_t normalise;  // 1 (start): the settings dialog shows weights relative to their defaults

constexpr int annealopts_size = 11;                  // rows of annealopts and normopts
extern const optstruct annealopts[annealopts_size];  // the settings dialog's rows, in its order
extern const optstruct normopts[annealopts_size];    // row i: the divisor of annealopts row i, or none

// "Settings": the weights and switches in the option dialog, weights shown
// divided by their divisors while normalise is set.  A weight the user did not
// set keeps its exact value; the set one becomes the typed value times its
// divisor (a product beyond float keeps the old value).
void do_aset();

// ----------------------------------------------------------- the energy (energy.cpp)
//
// Positions are node pixel positions (node::x, node::y).  Lengths are squared
// distances; only shown nodes and lines between shown nodes take part.

extern float
    dist_ttl;  // the total line length of the drawing: set by initial_energy, advanced by energy_change

// (x1 - x2)^2 + (y1 - y2)^2 in single precision; 1 when the points coincide.
float distance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);

// 1 when the segment (x3, y3)-(x4, y4) crosses the segment (x1, y1)-(x2, y2):
// their extents meet (touching counts) and its two ends lie strictly on
// opposite sides of the first segment's line.  An end on that line is no
// crossing, and the result depends on which segment comes first.
int line_cross(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
               std::int32_t y3, std::int32_t x4, std::int32_t y4);

// 0 when the lines a-b and c-d share a node, else line_cross of their positions.
int edge_cross(const node* a, const node* b, const node* c, const node* d);

// 1 when the line from e1 to e2 crosses a side of n's box (half-extents
// n->width(), n->height()) centred at (x, y); sides tested top, right,
// bottom, left.  A line wholly inside the box does not hit it.
int label_hits_node(const node* n, std::int32_t x, std::int32_t y, const node* e1, const node* e2);
int edge_hits_node(const node* n, const node* e1, const node* e2);  // label_hits_node at n's position

// The squared distance from (x3, y3) to the segment (x1, y1)-(x2, y2), through
// the nearest point truncated to whole pixels; at least 1.
float edge_distance(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x3,
                    std::int32_t y3);

// The energy of current_graph's drawing under the weights; sets dist_ttl.
// A graph without shown nodes has energy 0.
float initial_energy();

// The energy after moving `moved` to (newx, newy) minus the energy now, of the
// terms the move touches (the moved node's lines and box); advances dist_ttl as
// if the move were made.  Positions stay as they are.
float energy_change(node* moved, std::int32_t newx, std::int32_t newy);

// Ctrl+E: "Layout energy is %f. (Hit any key)" on the status line, then a key.
void do_energy();

// ------------------------------------------------------------ annealing (anneal.cpp)

// Runs `iters` passes over current_graph: pass j at temperature[j] with moves
// of radius[j] pixels, announced as pass itstart + j + 1.  Escape ends the
// current pass and skips the rest; each pass ends with the drawing shown.
void anneal(int iters, int itstart, const float* temperature, const float* radius);

// Chooses one of the first `socialites` candidates (current_graph's shown
// nodes, less the isolates while separate_isolates is set) and a position
// `radius` pixels away in a random whole-degree direction with its box
// strictly inside the drawing area.  Returns 0 and leaves the outputs alone
// when there are no candidates or no direction keeps the chosen box inside.
int new_config(int radius, int socialites, node** moved, std::int32_t* newx, std::int32_t* newy);

void do_anneal();  // "Anneal" (Alt+A): five hot passes, then five cold ones
void do_jiggle();  // "Jiggle" (Alt+J): the five cold passes

// ------------------------------------------------------------- scaling (mds.cpp)

// Most bytes the scaling may ask for before it says "Not enough space"; 0
// (start) is half the machine's physical memory.
extern std::size_t mds_memory_limit;

// Fills nodes (room for g->size) with g's shown non-isolates in chain order,
// then its shown isolates from the last slot backward (the first isolate last).
void place_isolates_last(graph* g, node** nodes);

// "MDS": network coordinates from the nodes' path distances, isolates in a
// column at the right, then mapped onto the drawing area and shown.  Returns 1
// once placed, 0 when there is nothing to place or the memory is refused
// (nothing is changed then).
int mds_layout();
void do_mds();  // the menu command: mds_layout

// ---------------------------------------------------------------- reset

void reset_layout_state();  // the weights, switches, dist_ttl and mds_memory_limit back to start-up

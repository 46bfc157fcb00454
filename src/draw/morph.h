// The morph between two snapshots of the network: "First" and "Second" keep a
// copy of the current graph each; "Change" moves a temporary copy of one
// snapshot's drawing to the other's positions frame by frame, taking the
// other's lines halfway, and runs the other way round the next time;
// "Settings" sets the number of steps.  The current graph is never changed.
#pragma once

#include <cstdint>

#include "ui/settings.h"

struct graph;
struct nodelist;
class node_index;

extern graph* morph1;                    // the first snapshot, owned here; null until "First"
extern graph* morph2;                    // the second snapshot, owned here; null until "Second"
extern std::int16_t morph_steps;         // steps of a morph (start 50): it shows morph_steps + 1 frames
extern std::int16_t morph_direction;     // 1 (start): the next "Change" runs first to second; 0: back
extern const optstruct morphOptions[1];  // the morph's settings table: "Number of steps", morph_steps

void morph_first();   // "First": the first snapshot becomes a copy of the current graph
void morph_second();  // "Second": the second snapshot becomes a copy of the current graph
void do_morphOpts();  // "Settings": the option dialog over morphOptions

// "Change": the animation from one snapshot to the other (see the file's
// header).  Without two snapshots, or with a step count below 1, a notice says
// so and nothing else happens.  Escape during the frames jumps to the last one.
// Writes "frames: N" to the transcript, N the frames handed to the display.
void do_morph();

// One cell per node of first, in chain order, whose node is the node of second
// with the same name (the first namesake), or null where second has none.
// The caller releases the list (destroy_nl).
nodelist* build_map_list(graph* first, graph* second);

// For each cell of src in order, a new cell (strength 1, straight) for the node
// of g with the same name as the cell's node; names g lacks are left out.
nodelist* build_equiv_list(nodelist* src, graph* g);
nodelist* build_equiv_list(const nodelist* src, const node_index& g);  // the same through g's index

// Releases both snapshots and puts the steps and the direction back.
void reset_morph_state();

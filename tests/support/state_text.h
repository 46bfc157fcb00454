// Test helpers that write out, as text, everything the network and the
// display settings hold, so that two states compare deeply and a difference
// shows as a readable line: reals by their bit patterns, the other ends of
// lines and the save order by chain position.
#pragma once

#include <string>

#include "model/model.h"

// Every field of g and of each node and cell (name, positions, visibility,
// values, lines with strengths and curves in list order, save order, counts,
// extents, extreme nodes, fields, values, colours, shapes), one line each;
// the changed flag, the name and the search marks are left out.
std::string network_text(const graph& g);

// The display settings commands change: node shapes, strength colours, label
// mode, arrows, line styling, colour mode, the seven screen colours, the fill,
// the isolates switch, zoomed, and the colour each palette entry shows.
std::string display_text();

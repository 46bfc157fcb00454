// What the editing files share: picking a node with the mouse, reading a
// typed number (input.cpp), and the field in force.
#pragma once

#include <string_view>

#include "model/model.h"

// g's current field, 0 when curfield lies outside the 16 fields (a damaged
// value is not used to index the tables).
inline int field_in_force(const graph* g) {
    return g->curfield >= 0 && g->curfield < max_fields ? g->curfield : 0;
}

// Shows instruction on the status line, then waits for a click on a shown
// node and returns it.  A click beside every node is ignored; a key is read
// (an extended key whole) and discarded, and gives null.  Without a mouse: null at once.
node* pick_node(std::string_view instruction);

// Reads a decimal integer as %d does from the front of *text (blanks, a
// sign, digits) and removes what it read.  False, with *text as it was, when
// no number is there or the number lies beyond -32768..32767.
bool take_number(std::string_view* text, int* value);

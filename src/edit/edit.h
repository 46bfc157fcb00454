// Editing the current network by hand: nodes and lines (editing.cpp), the
// current field and its legend (fields.cpp), the colours and shapes of types,
// line strengths and the screen (colours.cpp), the display toggles
// (toggles.cpp), and hiding and showing nodes (hiding.cpp).  Every command
// works on current_graph, sets `changed` (and `components_old` when nodes,
// lines or their visibility change) and redraws with display_graph.  Nodes
// are picked with the mouse; a key while a node is to be picked ends the
// command without changes.  The menu items whose names state a setting
// ("Arrows: on", "Names: all", "Lines: thick", "Isolates (y)") take their
// names from the settings in the shell, so these commands only set them.
#pragma once

#include <string_view>

// ------------------------------------------------- nodes and lines (editing.cpp)

// "Add node": asks "Node name:" (99 characters, asked again while empty;
// Escape adds nothing), puts the node first in the chain and the save order,
// then lets it follow the pointer until a click (it ends last in the chain).
// Without a mouse the node stands at the drawing area's centre.
void add_node();
// "Delete node": the node clicked on goes, with every cell that refers to it
// and the graph's extreme-node pointers that named it.  Needs a mouse.
void delete_node();
// "New line": a line of strength 1 from the first node clicked to the second
// (the same node twice: a line to itself); "Line already exists." when there is one.
void add_line();
// "Remove line": removes the line between the two nodes clicked, where there is one.
void delete_line();
// "Strength": shows the line between the two nodes clicked in red and asks
// for its new strength; 0, no number or one beyond -32768..32767 keeps it.
void change_line();
// "Transpose": reverses every line (each node's children and parents change places).
void transpose_graph();
// "Symmetrize": every line a->b without a line b->a gets one of the same
// strength, straight.  Changes the flags only when a line was added.
void make_symmetric();

// ------------------------------------------------ fields and their legend (fields.cpp)

// Asks for a value of the current field in a dialog headed `question`:
// "Cancel", then one button per value name (at most 16).  Returns the value's
// number (0 for the first name), -1 for "Cancel", -2 when the dialog is dismissed.
int query_type(const char* question);
// "Fields": chooses the current field, or adds a new empty field ("New
// field"; at 16 fields it says so and changes nothing) and makes it current.
void show_fields();
// "Types": the current field's types drawn as nodes in the top strip, named
// after their values, under the notice "Node types".
void show_types();

// --------------------------------------------------------- colours and shapes (colours.cpp)

void type_colours();  // "Node types": a new colour for a type of the current field; marks it changed
void type_shape();    // "Type shapes": a new shape for a type number, in every field (program-wide)
void set_line_col();  // "Line strengths": a new colour for the lines of a strength 1 to 10
void fine_control();  // "Fine": new red, green and blue components (0-63) behind a palette entry
// A new colour for the screen-colour setting of opts called `name` (such as
// "top bk"), chosen from the 16 colour names; a choice other than the current
// colour goes through parse_option as "NAME = COLOUR".
void set_opt_col(std::string_view name);

// ------------------------------------------------------------ display toggles (toggles.cpp)

void toggle_arrows();  // Ctrl+A: arrowheads on or off
void toggle_names();   // Ctrl+N: node labels through none, initials, numbers, whole names
void toggle_colour();  // "B&W/Col": colour or monochrome screen scheme
void toggle_lines();   // strengths shown by thickness and style, or by colour

// ----------------------------------------------------------- hiding and showing (hiding.cpp)

extern int isolates_hidden;  // 1 after "Isolates (y)" hid the isolates, 0 (start) after "Isolates (n)";
                             // only toggle_isolates changes it; the shell names the item after it

// Ctrl+I, Tab: hides every isolate (when isolates_hidden is 0) or shows every
// hidden node that is an isolate, walking the chain in order; flips isolates_hidden.
void toggle_isolates();
// Hides (reinstate 0) or shows (1) every node whose value in the current field is the type asked for.
void affect_type(int reinstate);
void hide_type();       // "Hide type": affect_type(0)
void reinstate_type();  // "Reinstate type": affect_type(1)
void show_all();        // "Show all": every node shown
void hide_all();        // "Kill all": every node hidden

void reset_edit_state();  // isolates_hidden back to 0

// The mouse on the canvas: what a press on the screen does (canvas.cpp),
// dragging nodes and blocks (move.cpp), the node inspector (node_info.cpp),
// presses on the scroll bars (scrollbar_process.cpp; the bars themselves are
// drawn by the picture) and the curve editor (curves.cpp).  Every loop that waits for the mouse here waits
// through wait_for_input() and shows each change at once.  Buttons: 0 left, 1 right.
#pragma once

struct menu;
class node;
struct nodelist;

// ------------------------------------------------- the mouse on the canvas

// Handles one press of button `click` at screen (x, y) while m is in the menu
// bar: the overview, the bar's items (through menu_bar_press), the scroll
// bars, dragging or inspecting a node, or sweeping a block; returns the menu
// to show next (m or a submenu).  *help is the event loop's help flag.
// Returns only when the press is done with.
menu* process_mouse(menu* m, int click, int x, int y, int* help);

// A press of button click on the menu bar while m is shown, followed to its
// release: returns the menu to show next.  The menus are the shell's, so the
// start-up installs the bar's handling here; null: a press on the bar does nothing.
extern menu* (*menu_bar_press)(menu* m, int click, int* help);

// The first shown node of current_graph (chain order) whose shape box holds the
// screen position (x, y), edges included; null when there is none.
node* over_node(int x, int y);

// A fresh press of the left, else the right button and the node under it
// (with clear_clicks non-zero the release is awaited and its position used);
// null when neither button was pressed or no node is there.
node* clicked_node(int clear_clicks);

// 1 when the closed intervals [a1, a2] and [b1, b2] (each in either order) meet.
int overlap(long a1, long a2, long b1, long b2);

// A press on the overview picture: waits for the button's release, nothing else.
void small_graph_handler(int click);

// ------------------------------------------------------- moving (move.cpp)

// Drags node n until `button` is released: move_node_list with n alone.
void move_node(node* n, int button);

// Moves the listed nodes together, the first staying under the pointer, with
// their lines as exclusive-or rubber bands.  With button 0 or 1 the move ends
// at that button's release; with -1 at the next press of either button (whose
// release is then awaited).  The movers then go to the end of the node list
// in list order and the graph is redrawn.  Callers set `changed`.
void move_node_list(nodelist* movers, int button);

// ---------------------------------------------------- the inspector (node_info.cpp)

// The node inspector: a box at the pointer with n's name, degrees and field
// values; releasing button click on the name row renames n, on a field row
// sets n's value in that field (both typed on the status line).
void node_info(node* n, int click);

// ------------------------------------------------- the curve editor (curves.cpp)

// "Curves": the user clicks a line's start and end node (a key cancels), then
// drags the curve's two control points with the left button; a key ends the
// editing and keeps the curve, Escape makes the line straight.  The reverse
// cell in the end node's parents gets the mirrored curve (or loses its curve).
// Without such a line: the notice "Line must already exist to add curves.".
// Redraws; when the edited curve's arrowhead finds no tip, "No good values"
// is shown and a key awaited.  Does not set the graph's changed flag.
void do_curves();

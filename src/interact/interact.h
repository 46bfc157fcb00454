// The mouse on the canvas: what a press on the screen does (canvas.cpp),
// dragging nodes and blocks (move.cpp), the node inspector (node_info.cpp),
// presses on the scroll bars (scrollbar_process.cpp; the bars themselves are
// drawn by the picture), the curve editor (curves.cpp) and the adjacency
// matrix view (matrix.cpp).  Every loop that waits for the mouse here waits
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

// What the last press on the canvas did, in the words the undo history names
// its step with: "Move node", "Move block", "Scroll" (a scroll bar), "Node
// info", "Rename node", "Set value"; null when the press went to the menu bar
// or the overview.  Set by process_mouse and the inspector.
extern const char* canvas_action;
void reset_canvas_state();  // canvas_action back to null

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

// ------------------------------------------------ the adjacency matrix (matrix.cpp)
//
// The matrix view draws over the picture in screen coordinates: a row and a
// column per shown node in list order, a filled square where a line runs
// from the row's node to the column's node.

struct graph;

extern int matrix_left;  // screen x of the matrix's left edge: 120, set by each drawing
extern int matrix_top;   // screen y of the matrix's top edge: 60, set by each drawing
extern int cell_size;    // side of a square in pixels: 400 / shown nodes, set by each drawing
extern int matrix_back;  // colour of the empty squares: 15 (white)
extern int matrix_fore;  // colour of the filled squares: 0 (black)
extern int symmetric;    // 1 when arrows are off: a line fills its own square and the mirrored one

// "Adj matrix": draws the matrix of current_graph, shows "Adjacency matrix.
// Hit any key to continue", waits for a key (mouse presses meanwhile do
// nothing) and draws the graph again.
void do_matrix();

// Draws the matrix of g's shown nodes at (120, 60), their names left of the
// rows and their first characters above the columns; draws nothing when g is
// null or has no shown node.  Over 400 shown nodes the 400 x 400 square shows
// shown node i at pixel i * 400 / n, a pixel filled when a line falls in its
// block, without names.  Ends in the menu text style.
void draw_matrix(graph* g);

// Reads and discards a press of the left, else the right button (with the
// pointer's position) while the matrix is up; without a mouse it does nothing.
void check_matrix_mouse();

// The matrix settings back to their start-up values.
void reset_matrix_state();

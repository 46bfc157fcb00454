// The picture: the coordinate mapping of the drawing area, nodes, lines,
// arrowheads and curves, the empty screen frame with its scroll bars, and the
// full redraw with its helpers.  Everything draws through the platform layer
// in node pixel coordinates (relative to the drawing area's top-left corner at
// screen position (6, 22); the viewports are ui/screen.h's) and hides the
// mouse pointer while it draws.
#pragma once

#include <array>
#include <cstdint>

class node;
struct nodelist;
struct graph;

// ------------------------------------------------------ the sine table (mapping.cpp)

extern std::array<float, 91> sine;  // sine[d] = sin(d degrees), d = 0..90, computed with pi taken as 3.141593

// Fills sine (again: it starts filled); the start-up step that builds the table, also run by
// reset_draw_state.
void fill_sine();

// Puts every setting and table of the picture module back to its start-up value
// (also refills sine and puts the scroll bars back: reset_scrollbar_state).
void reset_draw_state();

// ----------------------------------------------------- coordinate mapping (mapping.cpp)

// Fits the nodes' network coordinates (ux, uy) into the drawing area: rewrites
// x and y of every node (hidden ones too) and sets g's four extreme nodes.
// An empty graph is left alone.  Leaves the whole-screen viewport set.
void scale_coords(graph* g);

// Maps the pixel rectangle (l, t)-(r, b) onto the drawing area by rewriting x
// and y of every node of current_graph; a rectangle of zero width or height
// changes nothing.  Does not touch zoomed.
void zoom_coords(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b);

// A real position as a pixel position: truncated toward zero, held within the
// 32-bit range (NaN gives 0), so that no conversion can overflow.
std::int32_t to_pixel(double v);

float qsin(int degrees);  // sine of any whole number of degrees, from the table
float qcos(int degrees);  // cosine of any whole number of degrees, from the table

// ------------------------------------------------------------- nodes (nodes.cpp)
//
// node::width(), height(), onscreen() and draw() are declared with the node
// record and defined in nodes.cpp.

extern std::int16_t shownames;  // label mode: 0 none, 1 node number, 2 first character, 3 (start) whole name

constexpr int nshapes = 4;                     // number of node shapes
constexpr int shape_box = 0;                   // a filled rectangle
constexpr int shape_ellipse = 1;               // a filled ellipse
constexpr int shape_diamond = 2;               // a filled diamond, 1.5 times the others' half-extents
constexpr int shape_shapeless = 3;             // only the label
extern const char* const shapenames[nshapes];  // "Box", "Ellipse", "Diamond", "Shapeless"
// Shape number of each type value, one table for all fields; starts 3, then 0, 1, 2 in turn.
extern std::array<std::int16_t, 16> node_shape;

int node_type_of(const node* n);    // n's type value in current_graph's current field (0..15; damaged: 0)
int node_shape_of(const node* n);   // node_shape of that type value (unknown shape numbers: shapeless)
int node_colour_of(const node* n);  // current_graph's colour of that type value (0..15)

// ------------------------------------------------- lines and arrows (lines.cpp)

extern std::int16_t linecolour;  // 0 (start): strength shown by line style and thickness; non-zero: by colour
extern std::int16_t arrowfan;    // half the opening angle of an arrowhead, degrees (start 18)
extern std::int16_t arrowlength;  // length of an arrowhead's sides, pixels (start 10)
extern float c_del;  // parameter step of curves drawn as polylines: 0.01 (start), 0.1 while dragging

extern std::array<std::int16_t, 10>
    line_colours;  // colour of strength s at s - 1: 1, 4, 2, 9, 7, 6, 5, 3, 10, 14
extern std::array<std::int16_t, 16>
    line_styles;  // style of strength s at s - 1: solid, dotted, centre, dashed, in pairs
extern std::array<std::int16_t, 16> line_thicks;  // thickness of strength s at s - 1: 1, 3, 1, 3, ...

// Strengths beyond the tables are drawn like the nearest strength the table
// has: the magnitude of the strength (a negative strength looks like its
// positive counterpart) clamped to 1..table size.
int line_colour_of(int strength);  // line_colours entry for any strength
int line_style_of(int strength);   // line_styles entry for any strength
int line_thick_of(int strength);   // line_thicks entry for any strength

// Draws the line n1 -> n2 in the current colour, style and write mode: the
// loop of a node to itself, a curve when nl has one, else straight (stopping
// at the border of a shapeless end).  Nothing is drawn when a centre lies
// outside the viewport or both centres coincide.
void myline(node* n1, node* n2, nodelist* nl);

// The loop of a line from n to itself: two 10-pixel strokes joined by a half circle.
void self_line(node* n);

// Where the line from n1 (or from the second control point of nl's curve)
// toward n2's centre crosses the border of n2's shape with half-extents w, h;
// quad 1..4 tells which side or diamond edge.
void set_hit(node* n1, node* n2, nodelist* nl, std::int32_t w, std::int32_t h, std::int32_t* xhit,
             std::int32_t* yhit, int* quad);

// The y at which the line through (x1, y1), (x2, y2) crosses x = xl; 30000 for a vertical line.
std::int32_t wherehit(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t xl);

// Where the segment from (x2, y2) toward (x1, y1) crosses the diamond edge
// from (x2 + dx, y2) to (x2, y2 + dy); (x1, y1) when they are parallel.
void diagcross(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t dx,
               std::int32_t dy, std::int32_t* xhit, std::int32_t* yhit);

// Power-form coefficients of the curve of nl from n1 to n2 (control points
// clamped to 0..640 by 0..480): P(t) = a t^3 + b t^2 + c t + n1's centre.
void set_bez_pars(node* n1, node* n2, nodelist* nl, std::int32_t* ax, std::int32_t* ay, std::int32_t* bx,
                  std::int32_t* by, std::int32_t* cx, std::int32_t* cy);

// Signed value at (x, y) of the line through (x1, y1), (x2, y2): 0 on it, opposite signs on its sides.
double line_val(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, std::int32_t x,
                std::int32_t y);

// The direction in whole degrees of an arrow from (x1, y1) to its tip (xh, yh):
// 0 points right, 90 down, -90 up, -180 left.
int arrow_degrees(std::int32_t x1, std::int32_t y1, std::int32_t xh, std::int32_t yh);

// The three corners (x, y pairs: the tip, then the sides at d + arrowfan and
// d - arrowfan) of the arrowhead from (x1, y1) to the tip (xh, yh).
void arrowhead_corners(std::int32_t x1, std::int32_t y1, std::int32_t xh, std::int32_t yh,
                       std::int32_t corners[6]);

// A filled triangle with its tip at (xh, yh), pointing from (x1, y1) toward the tip,
// in the current fill style and drawing colour.
void arrowhead(std::int32_t x1, std::int32_t y1, std::int32_t xh, std::int32_t yh);

// The arrowhead of the line n1 -> n2 (curved when nl has a curve) at n2's
// border; in colour mode in the strength's colour, else in the caller's.  A
// curve whose tip the bisection does not find gets no arrowhead (and no notice).
void draw_arrow(node* n1, node* n2, nodelist* nl, int strength);

// Whether draw_arrow finds a tip for the line n1 -> n2: always for a straight
// line; for a curve, when the bisection meets the border of n2's box.
bool arrow_has_tip(node* n1, node* n2, nodelist* nl);

// ------------------------------------------------ full redraw and overview (display.cpp)

// Draws the empty drawing area: the fill over (1,20)-(639,479), the frame
// (1,21)-(639,479) in main_fore and both scroll bars.  Leaves the whole-screen viewport.
void initscreen();

// The one full redraw of g (the current graph): the screen frame (initscreen),
// then the lines, the arrowheads and the nodes of the shown part in the drawing
// area, then the overview while zoomed, then the scroll bars.  Leaves the
// whole-screen viewport and the line settings as they were; changes no network data.
void display_graph(graph* g);

// The overview of g's shown nodes in the screen rectangle (540,0)-(639,74), with
// the frame of the visible part in red (main_fore when monochrome).  Sets g's
// extreme nodes (bounding_box).  Without a shown node it is an empty picture.
void display_small_graph(graph* g);

int is_isolate(const node* n);     // 1 when n has no line to or from another shown node
int num_isolates(const graph* g);  // how many shown nodes of g are isolates

// ------------------------------------------------ orientation and simple layouts (orient.cpp)
// Each works on the current graph's shown nodes, recomputes the extent, marks
// the graph changed and redraws.

void do_lr();      // "Left - Right": x = curmaxx - x
void do_ud();      // "Up - Down": y = curmaxy - y
void do_rotate();  // "Rotate": asks for a clockwise angle; refits when the picture nears the edges
void do_user();    // "User": the network's own coordinates (scale_coords), then do_ud
void do_circle();  // "Circle": evenly on a circle, the first shown node at the top, clockwise
void do_rand();    // "Random": random places with every shape wholly inside the drawing area

// ------------------------------------------------ drawing extent and view moves (extent.cpp)

// zoomed (ui/screen.h) is kept up to date by these moves.

// The extent of g's shown nodes, shapes included, in drawing-area pixels; sets
// g's extreme nodes (first in the chain wins ties).  Without shown nodes the
// results are 99999, 99999, -99999, -99999 and the extreme nodes are untouched.
void bounding_box(std::int32_t* left, std::int32_t* top, std::int32_t* right, std::int32_t* bottom, graph* g);

// Scales the current graph's shown nodes about (centerx, centery); an xfactor
// above 1 sets zoomed when an extreme node's centre leaves the area, below 1
// clears it when all four are strictly inside.  Redraws.
void transform_graph(int centerx, int centery, float xfactor, float yfactor);

// Moves the current graph's shown nodes by (dx, dy); zoomed becomes 1 when an
// extreme node's centre is outside the area, else 0.  Redraws.
void scroll_graph(int dx, int dy);

// Fits the shown nodes into the drawing area with 3 pixels to spare and clears
// zoomed; without shown nodes nothing changes.  Does not redraw.
void unzoom();

// ----------------------------------------------------------- the scroll bars

// One scroll bar (scrollbar.cpp).  While the drawing is zoomed it shows a thumb
// for the part of the network on screen, measured against its whole extent.
// A press on a bar is handled by process (scrollbar_process.cpp).
class scrollbar {
  public:
    char ori = 0;                                  // 0 horizontal, 1 vertical
    int left = 0, top = 0, right = 0, bottom = 0;  // the bar's screen rectangle, edges included
    int blockstart = 0;                            // first screen coordinate of the thumb along the bar
    int blockend = 0;                              // last screen coordinate of the thumb

    // Draws the bar and, while zoomed and the current graph has nodes, its thumb
    // (setting blockstart and blockend).  Screen coordinates.
    void showbar();

    // A press of button click at screen (x, y) on the bar (only while zoomed):
    // beside the thumb it scrolls by 50 pixels, on the thumb it drags it and
    // scrolls in proportion.  Moves every node, hidden ones too, and redraws.
    // Defined with the canvas's other press handling (src/interact/scrollbar_process.cpp).
    void process(int x, int y, int click);
};
using ScrollBar = scrollbar;

extern scrollbar horiz_bar;  // the horizontal bar along the bottom edge
extern scrollbar vert_bar;   // the vertical bar along the left edge
extern scrollbar* horiz;     // &horiz_bar
extern scrollbar* vert;      // &vert_bar

void init_bars();                                 // horizontal (10,475)-(639,479), vertical (0,22)-(5,470)
void show_bars();                                 // the vertical bar, then the horizontal one
int overbar(int x, int y, const scrollbar* bar);  // 1 when (x, y) lies on the bar's rectangle, edges included

void reset_scrollbar_state();  // both bars back to their start-up rectangles and thumbs

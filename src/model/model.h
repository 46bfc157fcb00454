// Vexlo's network model: the records of a network (graph, node, line cells,
// components), the primitives that create, copy, look up, hide and release
// them, the current network, and the program-wide random number generator.
//
// Ownership: a graph owns its node chain, its texts and its saveorder cells;
// a node owns its name and its children and parents cells; a cell owns its
// curve.  Every new and delete of cells, nodes and graphs happens in the
// primitives below (src/model/memory.cpp, graph.cpp).  Running out of memory
// in them ends the program (fatal_alloc).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// ------------------------------------------------------------------ records

constexpr int max_fields = 16;  // attribute fields per network (graph::fieldnames, node::type)
constexpr int max_values = 16;  // values per field (graph::types[f])

struct nodelist;

// The two inner control points of a line's cubic curve, as fractions of the
// line's horizontal and vertical extent: [0],[1] the first point, [2],[3] the second.
using bezier = std::array<float, 4>;

// One node of a network.  Positions: x, y are pixels relative to the drawing
// area's top-left corner; ux, uy are the network's own coordinates.
class node {
  public:
    std::string name;    // the node's name; empty only for a node just made by newnode
    std::int32_t x = 0;  // pixel position of the centre, across
    std::int32_t y = 0;  // pixel position of the centre, down
    float ux = 0;        // user coordinate, across
    float uy = 0;        // user coordinate, vertical
    char isin = 1;       // 1: shown; 0: hidden (stays on the chain)
    std::array<std::int16_t, max_fields> type{};  // type[f]: index of the node's value of field f
    std::int16_t cpt = 0;          // mark of the graph searches: number of the last search that reached it
    node* next = nullptr;          // next node of the chain, null at the end
    nodelist* children = nullptr;  // lines that start here, owned
    nodelist* parents = nullptr;   // lines that end here, owned

    // Defined by the drawing (src/draw/nodes.cpp); all use the current field of current_graph.
    int height() const;    // half-height of the drawn shape in pixels
    int width() const;     // half-width of the drawn shape in pixels
    int onscreen() const;  // 1 when the whole shape lies strictly inside the current viewport
    void draw() const;     // draws the node at (x, y) in the current viewport
};

// One adjacency cell (a line) or one cell of a plain node list (saveorder,
// selected block, component); in plain lists strength is 1 and bez null.
struct nodelist {
    ::node* node = nullptr;       // the node at the other end of the line, or the listed node; not owned
    std::int16_t strength = 1;    // the line's strength; never 0 for an existing line
    std::unique_ptr<bezier> bez;  // the line's curve, owned; null for a straight line
    nodelist* next = nullptr;     // next cell, null at the end
};

// One connected component (built by the measures).
struct complist {
    std::int16_t size = 0;      // number of nodes in the component
    nodelist* nodes = nullptr;  // the component's nodes, owned
    complist* next = nullptr;   // the next component
};

// A network.  Texts that the program can leave absent are std::optional:
// nullopt is "none", which differs from an empty text (a field may be named "").
struct graph {
    std::optional<std::string> name;  // name of the file it came from, without extension; none at start-up
    node* nodes = nullptr;            // chain of all nodes, shown and hidden, owned
    nodelist* saveorder = nullptr;    // one cell per node in the native writer's order, cells owned
    std::int16_t size = 0;            // number of shown nodes
    std::int16_t fullsize = 0;        // number of nodes on the chain
    char changed = 0;                 // 1: differs from its file; asked about before release
    char colchanged = 0;              // 1: value colours were set by a file or the user
    double maxx = 0;                  // largest ux (set by the readers and the MDS layout)
    double maxy = 0;                  // largest uy
    double minx = 0;                  // smallest ux
    double miny = 0;                  // smallest uy
    node* left = nullptr;             // leftmost node (coordinate mapping or bounding box); null until set
    node* top = nullptr;              // topmost node
    node* right = nullptr;            // rightmost node
    node* bottom = nullptr;           // bottom-most node
    std::int16_t curfield = 0;        // the field that colours and shapes the nodes on screen
    std::int16_t numfields = 0;       // number of fields in use, 0 to 16
    std::array<std::optional<std::string>, max_fields> fieldnames;  // field names; none where absent
    // types[f][v]: name of value v of field f; filled from v = 0 without gaps, the first absent ends them.
    std::array<std::array<std::optional<std::string>, max_values>, max_fields> types;
    std::array<std::array<std::int16_t, max_values>, max_fields> colours{};  // palette colour of each value
    std::array<std::array<std::int16_t, max_values>, max_fields>
        shapes{};  // shape a native file gave each value
    // Given by newgraph from a running count, never reused: tells a network that
    // replaced another from the one before, even when it lands at the same address.
    std::uint32_t serial = 0;
};

using Graph = graph;  // the capitalised type names of the records
using Node = node;
using Nodelist = nodelist;
using Complist = complist;

// ------------------------------------------------------ program-wide state

extern graph* current_graph;  // the network on screen; owned by the model; never null after start-up
extern int components_old;    // 1: the cached components no longer match the network; set by every
                              // change of nodes, lines or visibility and by loading

// Asked by destroy_graph about a changed graph before it is released ("Graph has
// changed - save it?", then the save command unless the answer is No).  Null:
// nothing is asked.  Set once by the start-up code; reset_model_state leaves it.
extern void (*save_question)(graph* g);

// Default node colour of each type value; the colours of a new graph (drawing tables).
extern const int node_colours[16];

// ---------------------------------------------------------------- failures

// Prints message on standard output without a newline and ends the program with
// exit status 1: the one reaction to running out of memory in the model.
[[noreturn]] void fatal_alloc(const char* message);

// ----------------------------------------------------- cells and node lists

// A new node: all fields zero or empty, isin = 1, not linked anywhere.
node* newnode();
// A new cell for n in front of next: strength 1, straight.
nodelist* cons(node* n, nodelist* next);
// 1-based position of the first cell of list whose node is n; 0 when there is none.
int member(const node* n, const nodelist* list);
// Number of cells in list.
int list_length(const nodelist* list);
// Releases every cell of list and its curve; the nodes are not touched.  Null is fine.
void destroy_nl(nodelist* list);
// A new cell with the same node, strength and a copy of the curve; next null.
nodelist* copy_nl_elt(const nodelist* cell);
// Unlinks and releases the first cell of *head whose node is n; 1 if one was removed, else 0.
int remove_cell(nodelist** head, const node* n);
// Gives cell a curve (all four fractions 0) unless it has one; returns the curve,
// or null when no memory is left (not fatal: the line stays straight).
bezier* make_curve(nodelist* cell);

// ------------------------------------------------------------------- nodes

// Releases n's children and parents cells, its name and n; the caller unlinks n first.  Null is fine.
void destroy_node(node* n);
// A new node with n's name, type, x, y, ux, uy, cpt and isin; no links, no lines.
node* copy_node(const node* n);
// The first node of g's chain named exactly name (case-sensitive); null when none.
node* findnode(std::string_view name, const graph* g);
// 1-based position of n on current_graph's chain, hidden nodes included; 0 when not on it.
int getindex(const node* n);
// While one lives, getindex answers from a table of current_graph's chain made
// by the outermost one, for work that changes no chain (a redraw numbering its
// labels); without memory for the table getindex walks the chain as ever.
class numbering_scope {
  public:
    numbering_scope();
    ~numbering_scope();
    numbering_scope(const numbering_scope&) = delete;
    numbering_scope& operator=(const numbering_scope&) = delete;
};
// Hides a shown node: isin 0, size - 1, changed and components_old set; a hidden node is left alone.
void takeout(graph* g, node* n);
// Shows a hidden node: isin 1, size + 1, changed and components_old set; a shown node is left alone.
void putin(graph* g, node* n);

// ---------------------------------------------------------------- networks

// A new empty network: no nodes, no texts, counts and extents 0, colours[f][v] = node_colours[v],
// shapes 0.
graph* newgraph();
// Asks save_question when g is changed, then releases g and everything it owns.  Null is fine.
void destroy_graph(graph* g);
// A deep copy of g: fields, values, colours, shapes, nodes in chain order, lines with their
// curves (each cell's node found by name in the copy, so the first namesake), name, counts,
// extents, curfield, numfields; changed 0, saveorder and the four extreme nodes null.
graph* copy_graph(const graph* g);
// Replaces g's saveorder by one cell per node in chain order (what the readers do after loading).
void build_saveorder(graph* g);

// The first node of a graph's chain with a given name, as findnode finds it,
// through an index built once, for the many look-ups of a copy or a morph.
// The graph's chain and names must stay as they are while the index is used.
// Without memory for the index it walks the chain.
class node_index {
  public:
    explicit node_index(const graph* g);
    node* find(std::string_view name) const;  // null when no node has that name

  private:
    const graph* g_;
    std::unordered_map<std::string_view, node*> first_;
    bool walk_ = false;
};

// --------------------------------------------------------------- snapshots (snapshot.cpp)
//
// A snapshot is a flat, self-contained record of everything a network holds
// apart from its name, its changed flag and the search marks: nodes in chain
// order, their lines in list order (the other end by its chain position, so
// that namesakes stay apart), curves, the save order, counts, extents, fields,
// values, colours and shapes.  Reals are kept as their bit patterns, so that
// equality is exact.  The undo history keeps the states of the network in them.

// One line cell of a snapshot.
struct snapshot_cell {
    std::int32_t other = -1;    // chain position (from 0) of the node at the other end; -1: on no chain
    std::int16_t strength = 1;  // the cell's strength
    std::int32_t curve = -1;    // index of the cell's curve in net_snapshot::curves; -1: straight
    bool operator==(const snapshot_cell&) const = default;
};

// One node of a snapshot.
struct snapshot_node {
    std::string name;                             // the node's name
    std::int32_t x = 0, y = 0;                    // pixel position
    std::uint32_t ux = 0, uy = 0;                 // bit patterns of the user coordinates
    char isin = 1;                                // 1 shown, 0 hidden
    std::array<std::int16_t, max_fields> type{};  // value of each field
    std::int32_t children_end = 0;  // end of the node's children cells in net_snapshot::cells (they start
                                    // where the previous node's parents end)
    std::int32_t parents_end = 0;   // end of its parents cells, which follow its children
    bool operator==(const snapshot_node&) const = default;
};

// A network as a snapshot.
struct net_snapshot {
    std::vector<snapshot_node> nodes;                      // the chain in order
    std::vector<snapshot_cell> cells;                      // each node's children, then its parents
    std::vector<std::array<std::uint32_t, 4>> curves;      // bit patterns of the curved cells' fractions
    std::vector<std::int32_t> saveorder;                   // chain positions in save order (-1: on no chain)
    std::int16_t size = 0, fullsize = 0;                   // shown nodes, nodes on the chain
    char colchanged = 0;                                   // value colours set by a file or the user
    std::array<std::uint64_t, 4> extents{};                // bit patterns of maxx, maxy, minx, miny
    std::array<std::int32_t, 4> extremes{-1, -1, -1, -1};  // chain positions of left, top, right, bottom
    std::int16_t curfield = 0, numfields = 0;              // current field, fields in use
    std::array<std::optional<std::string>, max_fields> fieldnames;                     // field names
    std::array<std::array<std::optional<std::string>, max_values>, max_fields> types;  // value names
    std::array<std::array<std::int16_t, max_values>, max_fields> colours{};            // value colours
    std::array<std::array<std::int16_t, max_values>, max_fields> shapes{};             // value shapes
};

// Records g in *out; false (and *out unspecified) when memory runs out.
bool take_snapshot(const graph& g, net_snapshot* out);
// Whether a and b hold the same network.  The four extreme nodes are left out:
// every redraw may find them afresh, and they are no part of the network's content.
bool same_network(const net_snapshot& a, const net_snapshot& b);
// Makes g hold exactly what s holds: its nodes and save order are released and
// built anew (search marks 0), everything else of s is copied in; g's name,
// changed flag and serial stay.  Sets components_old.  Cells whose other end
// was on no chain are left out.  Out of memory is fatal, as for every node and cell.
// When `now` is a snapshot of g as it stands and s differs from it only in
// what the nodes carry (positions, visibility, values: a layout, say), the
// nodes and lines stay and take s's values in place.
void restore_snapshot(graph* g, const net_snapshot& s, const net_snapshot* now = nullptr);
// Bytes of memory the snapshot holds, its own record included (texts beyond their inline buffer too).
std::size_t snapshot_bytes(const net_snapshot& s);

// -------------------------------------------------------------- components

// A new component cell in front of next, owning nodes; null when no memory is left (not fatal).
complist* new_complist(nodelist* nodes, int size, complist* next);
// Releases every component cell and its node list.  Null is fine.
void destroy_complist(complist* list);

// ------------------------------------------------------------ random numbers

constexpr int vx_rand_max = 32767;  // largest value of vx_rand

// The program's generator, used by every layout: the next number, 0 to 32767.
int vx_rand();
// Starts the generator's sequence again from seed (start-up seeds it from the clock).
void vx_srand(unsigned seed);

// ------------------------------------------------------------------- reset

// Start-up state of the model: current_graph a fresh empty graph (the old one is
// released without asking), components_old 1, the generator seeded with 1.
void reset_model_state();

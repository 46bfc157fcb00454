// The network measures of the Analyze menu: the connected components (kept
// in a cache until the network changes), reach lists, reachability,
// sparseness, hierarchy, common deference and the E-I index of the current
// field.  Only shown nodes and the lines between them take part.
//
// The commands (calc_r, calc_s, calc_h, calc_c, calc_ei) show their measure
// of current_graph on the status line and wait for a key.  The counts behind
// them are functions of their own, without any screen, so that tests and
// benchmarks can call them: hierarchy and common deference count on bit sets
// of what each node reaches (reach_sets), never on reach lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class node;
struct nodelist;
struct complist;
struct graph;

// ------------------------------------------------ components and reach lists (components.cpp)

extern int oneway;  // direction dfsr follows lines: 0 both ways, 1 along (children), 2 against (parents)
extern complist* current_cpts;  // cached components of current_graph, owned; valid while components_old is 0
extern int length;              // number of components the last reachability computation counted

// Makes one component cell (new_complist); tests put in one that fails to see
// dfs run out of memory.  Null when no memory is left.
extern complist* (*make_complist)(nodelist* nodes, int size, complist* next);

// Puts every shown node that node reaches in the oneway direction (itself
// included) and that does not yet carry mark cpt in front of cur, marking
// each; returns the new head.  Depth first, in the order a recursive search
// takes (children in list order, then parents), so that the start node is the
// last cell and the others stand in reverse order of their first visit.  A
// hidden node, or one already marked, is not entered.  Runs without
// recursion, so any depth is fine.
nodelist* dfsr(node* node, nodelist* cur, int cpt);

// The components of g, lines followed both ways whatever oneway says.  When
// components_old is 0 the cached current_cpts is returned unchanged.
// Otherwise the old list is released and a new one built: the component of
// the first shown node ends up last.  When a component cell cannot be made
// the notice "Not enough space for component list." is shown, the partial
// list released, the cache left out of date (components_old still 1: the
// callers' test) and null returned.  A graph without shown nodes gives the
// empty list, null, with components_old cleared.
complist* dfs(graph* g);

// Reachability: 1 - v / (n (n - 1)), where n is g's number of shown nodes and
// v the number of ordered pairs of shown nodes in different components; 1
// below two shown nodes.  Sets length to the number of components.  Returns
// nothing (length 0) when the components cannot be made.
std::optional<double> connectedness(graph* g);

// "Reachability": the reachability of current_graph on the status line, then a wait for a key.
void calc_r();

// Releases a reach list with its owner.
struct nodelist_release {
    void operator()(nodelist* list) const;  // destroy_nl
};
using owned_nodelist = std::unique_ptr<nodelist, nodelist_release>;  // a node list and its cells

// One reach list per shown node of g in list order: entry i holds what shown
// node i reaches in the oneway direction (dfsr with mark i after every cpt
// was set to -1), the node itself last.  Nothing when the array cannot be
// made: "Not enough space for reachability graph.\n" goes to the error output.
std::optional<std::vector<owned_nodelist>> calc_reach(graph* g);

// --------------------------------------------------------------- the bit sets (reach_sets.cpp)

// What every shown node reaches, as one bit per shown node (bit i: shown node
// i in list order).  Nodes of one strongly connected component reach the same
// nodes, so the sets are kept once per component: its forward set holds the
// nodes reached along lines, its backward set those reached against them
// (each node reaches itself).  Only the directions asked for are filled.
struct reach_sets {
    int n = 0;                           // number of shown nodes
    std::size_t words = 0;               // 64-bit words per set
    std::vector<node*> nodes;            // nodes[i]: shown node i
    std::vector<int> scc;                // scc[i]: the strongly connected component of node i
    int sccs = 0;                        // number of strongly connected components
    std::vector<int> members;            // the nodes of each component, by component, each in list order
    std::vector<int> member_from;        // component c's nodes: members[member_from[c] .. member_from[c + 1])
    std::vector<std::uint64_t> forward;  // component c's forward set at [c * words, (c + 1) * words)
    std::vector<std::uint64_t> backward;     // component c's backward set, likewise
    std::vector<std::uint32_t> forward_lo;   // first word of c's forward set that may be non-zero
    std::vector<std::uint32_t> forward_hi;   // one past its last such word
    std::vector<std::uint32_t> backward_lo;  // likewise for the backward set
    std::vector<std::uint32_t> backward_hi;

    std::size_t bytes() const;  // memory the sets and their tables take
};

constexpr int reach_along = 1;    // make_reach_sets: fill the forward sets
constexpr int reach_against = 2;  // make_reach_sets: fill the backward sets

// The bit sets of g's shown nodes in the directions asked for (reach_along,
// reach_against or both; lines to hidden nodes are not followed).  Null when
// there is not memory enough: "Not enough space for reachability graph.\n"
// goes to the error output.
std::unique_ptr<reach_sets> make_reach_sets(const graph* g, int directions);

// ------------------------------------------------------------ sparseness (sparseness.cpp)

// Sparseness over the components (dfs): per component of s nodes, extra = the
// pairs of distinct shown nodes joined by a line (both ways once, loops not at
// all) minus (s - 1), possible = (s - 1)(s - 2) / 2.  Stores their sums and
// returns 1 - total / possible, or 1 when possible is 0.  Nothing when the
// components cannot be made.
std::optional<double> sparseness(graph* g, std::int64_t* total_ex, std::int64_t* max_ex);

void calc_s();  // "Sparse": the sparseness of current_graph on the status line, then a wait for a key

// ------------------------------------------------------------- hierarchy (hierarchy.cpp)

struct hierarchy_counts {
    std::int64_t reachable = 0;  // pairs of shown nodes of which at least one reaches the other along lines
    std::int64_t symmetric = 0;  // pairs of which each reaches the other
};

// Counts over every pair u, w of shown nodes, u earlier in the list, from the
// forward sets: a symmetric pair is one of a strongly connected component.
// Calls mark(u, w), when given, for each symmetric pair, u-major in list order.
// Sets without their forward direction count nothing.
hierarchy_counts count_hierarchy(const reach_sets& sets, void (*mark)(node* u, node* w) = nullptr);

// "Hier": the hierarchy 1 - S / R of current_graph on the status line; on a
// colour screen the symmetric pairs are joined by red lines while it waits
// for a key, then the graph is drawn again.
void calc_h();

// ------------------------------------------------------- common deference (deference.cpp)

extern int deference;  // 2 (start): a line i -> j means i defers to j; 1: j defers to i

// Gives the menu item that switched the sense the name that states sense
// (installed by the shell, whose menus they are); null: nothing is renamed.
extern void (*name_deference_item)(int sense);

struct deference_counts {
    std::int64_t violations = 0;  // pairs of one component that no shown node has both in its reach list
    std::int64_t possible = 0;    // sum over components of c nodes of (c - 1)(c - 2) / 2
    int cpts = 0;                 // number of components
    int nodes = 0;                // number of shown nodes counted
};

// Common deference in sense (the value of deference) over the components
// (dfs) and g's bit sets, forward ones for sense 2 and backward for 1; calls
// progress(component number, nodes so far), when given, at every node.
// Nothing when the components cannot be made or the sets lack that direction.
std::optional<deference_counts> count_deference(graph* g, const reach_sets& sets, int sense,
                                                void (*progress)(int cpt, int count) = nullptr);

void calc_c();            // "Common def": common deference of current_graph on the status line, then a wait
void toggle_deference();  // switches the sense and renames its menu item to state the sense in force

// ---------------------------------------------------------------- E-I index (ei_index.cpp)

struct ei_counts {
    std::int64_t internal = 0;  // lines between shown nodes with the same value in the current field
    std::int64_t external = 0;  // lines between shown nodes with different values
};

// Counts every line from a shown node to a shown node of g; calls mark(u, w,
// cell), when given, for each external line (cell is u's children cell).
ei_counts count_ei(const graph* g, void (*mark)(node* u, node* w, nodelist* cell) = nullptr);

// "E-I Index": (external - internal) / (external + internal) of current_graph
// on the status line; on a colour screen the external lines are drawn in red
// while it waits for a key, then the graph is drawn again.
void calc_ei();

// ------------------------------------------------------------------------- reset

// oneway 0, length 0, the cache released (current_cpts null), deference 2,
// make_complist back to new_complist.
void reset_measures_state();

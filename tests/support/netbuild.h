// Test helpers for networks: a builder that makes a network from a compact
// description, the invariant checker, and a fixture that checks and releases
// every network a test built.
//
// Description: items separated by blanks or ';' (the ';' only groups items
// for the reader).  Names are runs of characters other than blanks and
// ; > @ : ~ ! . = #
//
//   a                 a node named a, appended to the chain (names may repeat)
//   a>b               a line from a to b, strength 1
//   a>b:3             ... strength 3 (any non-zero integer, negative too)
//   a>b~              ... curved, fractions 0.333,0.333,0.667,0.667
//   a>b:2~.1,.2,.3,.4 ... curved with these fractions; the parents cell gets the
//                     mirrored curve (1-[2], 1-[3], 1-[0], 1-[1]) like the curve editor
//   a@10,20           pixel position x = 10, y = 20
//   a@@1.5,-2         user coordinates ux = 1.5, uy = -2 (the graph's extents follow them)
//   !a                a hidden (isin 0, not counted in size)
//   fields=sex,age    names fields 0, 1, ...; numfields becomes their number
//   a.sex=male        a's value of field sex; a new value takes the field's first free slot
//   name=net          the graph's name
//
// A reference to a node (in lines, positions, !, values) names the first node
// with that name in chain order; a#2 names the second node called a.
// Lines enter both lists in the order written (children of a, parents of b).
// The result has saveorder in chain order (as the readers build it),
// changed = 0 and colours as newgraph gives them.  A malformed item is a test
// failure (ADD_FAILURE) and is skipped; the rest is still built.
#pragma once

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "model/model.h"

// A new network made from description (see above); the caller releases it.
graph* build_net(std::string_view description);

// Appends n to the end of g's chain as a shown node (fullsize and size count
// it) and returns it; for tests that place hand-made nodes.
node* append_node(graph* g, node* n);

// The node of g at 1-based chain position index; null past the end.
node* nth_node(const graph* g, int index);

// The cell of from's children for to; null when there is no such line.
nodelist* line_cell(const node* from, const node* to);

// Checks the network invariants: the chain ends and has fullsize nodes, size of
// them shown; saveorder (when built) has one plain cell per node of the chain;
// every line is one cell in the start's children and one in the end's parents
// with the same non-zero strength, both ends on the chain; value names of each
// field without gaps; numfields and curfield in range; node values 0 to 15.
testing::AssertionResult check_graph(const graph& g);

// Fixture: net() builds networks that TearDown checks with check_graph and then
// releases (changed cleared, so no question is asked).
class net_test : public testing::Test {
  protected:
    graph* net(std::string_view description);  // build_net, kept for the tear-down
    graph* keep(graph* g);                     // keeps any network for the tear-down
    void forget(graph* g);                     // the test releases g itself (or it breaks invariants)
    void TearDown() override;

  private:
    std::vector<graph*> graphs_;
};

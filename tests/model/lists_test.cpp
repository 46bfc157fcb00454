// Tests of the cell and node primitives: lookups by position and name,
// copying cells and nodes, removing cells, hiding and showing nodes.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>

#include "model/model.h"
#include "support/netbuild.h"
#include "support/session.h"

namespace {

using model_lists = net_test;

TEST_F(model_lists, NewRecordsStartEmpty) {
    node* n = newnode();
    EXPECT_EQ(n->isin, 1);
    EXPECT_TRUE(n->name.empty());
    EXPECT_EQ(n->x, 0);
    EXPECT_EQ(n->cpt, 0);
    EXPECT_EQ(n->type, (std::array<std::int16_t, 16>{}));
    EXPECT_EQ(n->next, nullptr);
    EXPECT_EQ(n->children, nullptr);
    nodelist* cell = cons(n, nullptr);
    nodelist* front = cons(n, cell);
    EXPECT_EQ(front->next, cell);
    // A cell from cons starts with strength 1 and no curve; a stronger or curved line must set
    // both afterwards.
    EXPECT_EQ(front->strength, 1);
    EXPECT_EQ(front->bez, nullptr);
    // Releasing front also releases the cell behind it, but not the node both cells point to, so n
    // is destroyed on its own.
    destroy_nl(front);
    destroy_node(n);
}

TEST_F(model_lists, MemberGivesFirstPosition) {
    graph* g = net("a b c d");
    node* a = nth_node(g, 1);
    node* b = nth_node(g, 2);
    node* c = nth_node(g, 3);
    node* d = nth_node(g, 4);
    nodelist* list = cons(b, cons(a, cons(c, cons(a, nullptr))));  // b a c a
    struct member_case {
        const char* what;
        node* n;
        const nodelist* list;
        // Positions count from 1, which leaves 0 for an absent node, so callers can also use the
        // result as a yes or no.
        int position;
    };
    const member_case cases[] = {
        {"head", b, list, 1},   {"first of two cells", a, list, 2}, {"third", c, list, 3},
        {"absent", d, list, 0}, {"empty list", a, nullptr, 0},
    };
    for (const member_case& t : cases) EXPECT_EQ(member(t.n, t.list), t.position) << t.what;
    destroy_nl(list);
}

TEST_F(model_lists, GetindexCountsTheCurrentChain) {
    graph* other = net("x");
    // getindex takes no graph and reads current_graph, so the test has to replace that one.
    // Clearing the flag first lets destroy_graph release it without the save question.
    current_graph->changed = 0;
    destroy_graph(current_graph);
    current_graph = build_net("a b c; !a !b");
    struct index_case {
        const char* what;
        const node* n;
        int index;
    };
    // Hidden nodes count too: c is the only shown node, yet its index is 3. Null and nodes of
    // another graph give 0.
    const index_case cases[] = {
        {"first", nth_node(current_graph, 1), 1},
        {"third, the first two hidden", nth_node(current_graph, 3), 3},
        {"node of another graph", other->nodes, 0},
        {"null", nullptr, 0},
    };
    // The same inside one and two numbering scopes (their table) as by the walk.
    for (int scopes = 0; scopes <= 2; ++scopes) {
        // Both scopes end with each pass of the loop, inner before outer, so no table is left over
        // when the chain is relinked below.
        std::optional<numbering_scope> outer, inner;
        if (scopes > 0) outer.emplace();
        if (scopes > 1) inner.emplace();
        for (const index_case& t : cases)
            EXPECT_EQ(getindex(t.n), t.index) << t.what << ", scopes " << scopes;
    }
    // Once the scopes are gone a changed chain counts as it now stands: c moved to the front.
    node* a = nth_node(current_graph, 1);
    node* c = nth_node(current_graph, 3);
    // The chain a b c becomes c a b. The link from b to c must be cut, or c pointing to a would
    // close the chain into a ring without an end.
    nth_node(current_graph, 2)->next = nullptr;
    c->next = a;
    current_graph->nodes = c;
    EXPECT_EQ(getindex(c), 1);
    EXPECT_EQ(getindex(a), 2);
    EXPECT_TRUE(check_graph(*current_graph));
}

TEST_F(model_lists, FindnodeTakesTheFirstNamesake) {
    graph* g = net("b a a c");
    EXPECT_EQ(findnode("a", g), nth_node(g, 2));
    EXPECT_EQ(findnode("c", g), nth_node(g, 4));
    EXPECT_EQ(findnode("A", g), nullptr);  // names compare case-sensitively
    EXPECT_EQ(findnode("", g), nullptr);
    EXPECT_EQ(findnode("a", current_graph), nullptr);  // the empty start-up graph
}

TEST_F(model_lists, CopiedCellOwnsItsOwnCurve) {
    graph* g = net("a b; a>b:-4~.1,.2,.3,.4 b>a");
    const nodelist* curved = line_cell(nth_node(g, 1), nth_node(g, 2));
    nodelist* copy = copy_nl_elt(curved);
    EXPECT_EQ(copy->node, curved->node);
    EXPECT_EQ(copy->strength, -4);
    EXPECT_EQ(copy->next, nullptr);
    ASSERT_NE(copy->bez, nullptr);
    // Each cell releases its own curve, so destroying the copy must leave the curve of the cell
    // still in g untouched.
    EXPECT_NE(copy->bez.get(), curved->bez.get());
    EXPECT_EQ(*copy->bez, (bezier{.1f, .2f, .3f, .4f}));
    destroy_nl(copy);

    nodelist* straight = copy_nl_elt(line_cell(nth_node(g, 2), nth_node(g, 1)));
    EXPECT_EQ(straight->bez, nullptr);
    destroy_nl(straight);
}

TEST_F(model_lists, CopiedNodeHasNoLinks) {
    // Field values are numbered in order of first use: x from bob becomes 0 and y from alice 1.
    // The copy's type 1 therefore can't be mistaken for the zero of a new node.
    graph* g = net("fields=f; alice bob; alice>bob; alice@-7,9 alice@@1.5,2.5 bob.f=x alice.f=y !alice");
    node* alice = g->nodes;
    alice->cpt = 3;
    node* copy = copy_node(alice);
    EXPECT_EQ(copy->name, "alice");
    EXPECT_EQ(copy->x, -7);
    EXPECT_EQ(copy->y, 9);
    EXPECT_EQ(copy->ux, 1.5f);
    EXPECT_EQ(copy->uy, 2.5f);
    EXPECT_EQ(copy->type[0], 1);
    EXPECT_EQ(copy->cpt, 3);
    // The hidden state is copied as well; a node fresh from newnode would have 1 here.
    EXPECT_EQ(copy->isin, 0);
    EXPECT_EQ(copy->next, nullptr);
    // alice does have a line to bob, but the copy gets none: its cell would point into the source
    // graph.
    EXPECT_EQ(copy->children, nullptr);
    EXPECT_EQ(copy->parents, nullptr);
    destroy_node(copy);
}

TEST_F(model_lists, RemoveCellTakesOnlyTheFirstCell) {
    graph* g = net("a b");
    node* a = nth_node(g, 1);
    node* b = nth_node(g, 2);
    nodelist* list = cons(a, cons(b, cons(a, nullptr)));
    // The list's address is passed because removing the head changes where the list starts. The
    // list goes from a b a to b a, then b, then empty.
    EXPECT_EQ(remove_cell(&list, a), 1);
    EXPECT_EQ(list->node, b);
    EXPECT_EQ(member(a, list), 2);
    // The result only tells whether a cell was removed: a stands second here, and the answer is
    // still 1.
    EXPECT_EQ(remove_cell(&list, a), 1);
    EXPECT_EQ(remove_cell(&list, a), 0);
    EXPECT_EQ(list_length(list), 1);
    EXPECT_EQ(remove_cell(&list, b), 1);
    EXPECT_EQ(list, nullptr);
    EXPECT_EQ(remove_cell(&list, b), 0);
}

TEST_F(model_lists, MakeCurveKeepsAnExistingCurve) {
    graph* g = net("a b; a>b~.1,.2,.3,.4");
    nodelist* cell = nth_node(g, 1)->children;
    EXPECT_EQ(*make_curve(cell), (bezier{.1f, .2f, .3f, .4f}));
    // A cell without a node is enough, as only its curve is looked at. make_curve gives it a
    // zeroed one, which goes with the cell in destroy_nl.
    nodelist* plain = cons(nullptr, nullptr);
    EXPECT_EQ(*make_curve(plain), (bezier{}));
    destroy_nl(plain);
}

// Hiding and showing: which flags and counts change, for each starting state.
TEST_F(model_lists, TakeoutAndPutinChangeOnlyWhatTheyMust) {
    struct visibility_case {
        const char* what;
        void (*op)(graph*, node*);
        const char* net;
        int isin, size, changed, components_old;  // after the call
    };
    // Hiding a hidden node or showing a shown one must leave the size and both flags alone;
    // otherwise an unchanged network would raise the save question and have its components
    // searched again.
    const visibility_case cases[] = {
        {"takeout of a shown node", takeout, "a b", 0, 1, 1, 1},
        {"takeout of a hidden node", takeout, "a b; !a", 0, 1, 0, 0},
        {"putin of a hidden node", putin, "a b; !a", 1, 2, 1, 1},
        {"putin of a shown node", putin, "a b", 1, 2, 0, 0},
    };
    for (const visibility_case& t : cases) {
        graph* g = net(t.net);
        // This flag is global and keeps its value from the case before. It is cleared after net,
        // so that only the call under test can raise it.
        components_old = 0;
        t.op(g, g->nodes);
        EXPECT_EQ(g->nodes->isin, t.isin) << t.what;
        EXPECT_EQ(g->size, t.size) << t.what;
        // fullsize counts hidden and shown nodes alike, so it stays 2 in each case.
        EXPECT_EQ(g->fullsize, 2) << t.what;
        EXPECT_EQ(g->changed, t.changed) << t.what;
        EXPECT_EQ(components_old, t.components_old) << t.what;
    }
}

TEST(model_fatal, AllocationFailureEndsWithTheMessageOnStandardOutput) {
    const std::string path = testing::TempDir() + "vexlo_fatal_alloc.txt";
    // The statement runs in a child process, and the death test matches only standard error.
    // Standard output is therefore sent to a file, which the parent reads once the child has
    // ended. A failed redirection aborts, which does not pass as exit code 1.
    EXPECT_EXIT(
        {
            if (!std::freopen(path.c_str(), "w", stdout)) std::abort();
            fatal_alloc("Couldn't allocate space for node.");
        },
        testing::ExitedWithCode(1), "");
    EXPECT_EQ(read_file(path), "Couldn't allocate space for node.");  // no newline
    std::remove(path.c_str());
}

}  // namespace

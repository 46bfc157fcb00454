// Tests of the network primitives: the empty network, the deep copy, the
// save order, releasing with the save question, and the model's reset.
#include <gtest/gtest.h>

#include <vector>

#include "model/model.h"
#include "support/netbuild.h"

namespace {

using model_graph = net_test;

TEST_F(model_graph, NewGraphIsEmptyWithDefaultColours) {
    graph* g = keep(newgraph());
    EXPECT_FALSE(g->name);
    EXPECT_EQ(g->nodes, nullptr);
    EXPECT_EQ(g->saveorder, nullptr);
    EXPECT_EQ(g->size, 0);
    EXPECT_EQ(g->fullsize, 0);
    EXPECT_EQ(g->changed, 0);
    EXPECT_EQ(g->colchanged, 0);
    EXPECT_EQ(g->numfields, 0);
    EXPECT_EQ(g->left, nullptr);
    for (int f = 0; f < max_fields; ++f) {
        EXPECT_FALSE(g->fieldnames[f]);
        for (int v = 0; v < max_values; ++v) {
            EXPECT_EQ(g->colours[f][v], node_colours[v]) << f << "," << v;
            EXPECT_EQ(g->shapes[f][v], 0);
            EXPECT_FALSE(g->types[f][v]);
        }
    }
}

// The copy of a styled network with two fields and curved lines, hidden nodes
// and extents: everything but saveorder, changed and the extreme nodes.
TEST_F(model_graph, CopyGraphIsDeep) {
    graph* g =
        net("name=net fields=sex,age; ann bob cy; ann>bob:3~.1,.2,.3,.4 bob>cy:-2 cy>cy~ cy>ann;"
            "ann.sex=f bob.sex=m ann.age=old cy.age=young; !bob; ann@5,6 ann@@-1,2 cy@@3,4");
    g->colours[1][1] = 14;
    g->shapes[0][1] = 2;
    g->colchanged = 1;
    g->changed = 1;
    g->curfield = 1;
    g->left = g->top = g->nodes;
    graph* copy = keep(copy_graph(g));

    EXPECT_EQ(copy->name, "net");
    EXPECT_EQ(copy->numfields, 2);
    EXPECT_EQ(copy->curfield, 1);
    EXPECT_EQ(copy->fieldnames[0], "sex");
    EXPECT_EQ(copy->fieldnames[1], "age");
    for (int f = 2; f < max_fields; ++f) EXPECT_FALSE(copy->fieldnames[f]) << "field " << f;
    EXPECT_EQ(copy->types[0][1], "m");
    EXPECT_FALSE(copy->types[0][2]);
    EXPECT_EQ(copy->types[1][1], "young");
    EXPECT_EQ(copy->colours, g->colours);
    EXPECT_EQ(copy->shapes, g->shapes);
    EXPECT_EQ(copy->colchanged, 1);
    EXPECT_EQ(copy->changed, 0);
    EXPECT_EQ(copy->size, 2);
    EXPECT_EQ(copy->fullsize, 3);
    EXPECT_EQ(copy->minx, -1);
    EXPECT_EQ(copy->maxy, 4);
    EXPECT_EQ(copy->saveorder, nullptr);
    EXPECT_EQ(copy->left, nullptr);
    EXPECT_EQ(copy->top, nullptr);

    // Nodes in the same order, fresh records; lines point into the copy.
    const node* n = g->nodes;
    for (const node* c = copy->nodes; c || n; c = c->next, n = n->next) {
        ASSERT_TRUE(c && n);
        EXPECT_NE(c, n);
        EXPECT_EQ(c->name, n->name);
        EXPECT_EQ(c->type, n->type);
        EXPECT_EQ(c->isin, n->isin);
        const nodelist* from = n->children;
        for (const nodelist* cell = c->children; cell || from; cell = cell->next, from = from->next) {
            ASSERT_TRUE(cell && from) << c->name;
            EXPECT_EQ(cell->node, findnode(from->node->name, copy));
            EXPECT_EQ(cell->strength, from->strength);
            ASSERT_EQ(bool(cell->bez), bool(from->bez));
            if (cell->bez) {
                EXPECT_NE(cell->bez.get(), from->bez.get());
                EXPECT_EQ(*cell->bez, *from->bez);
            }
        }
        EXPECT_EQ(list_length(c->parents), list_length(n->parents));
    }
    node* ann = copy->nodes;
    ASSERT_NE(line_cell(ann, ann->next), nullptr);
    EXPECT_EQ(*line_cell(ann, ann->next)->bez, (bezier{.1f, .2f, .3f, .4f}));
    ASSERT_NE(ann->next->parents, nullptr);
    EXPECT_EQ(*ann->next->parents->bez, (bezier{.7f, .6f, .9f, .8f}));  // the mirrored cell

    // The copy stands alone: releasing the original leaves it intact.
    forget(g);
    g->changed = 0;
    destroy_graph(g);
    EXPECT_TRUE(check_graph(*copy));
}

TEST_F(model_graph, CopyOfEmptyStartUpGraphHasNoName) {
    graph* copy = keep(copy_graph(current_graph));
    EXPECT_FALSE(copy->name);
    EXPECT_EQ(copy->nodes, nullptr);
}

TEST_F(model_graph, CopyGraphKeepsAnEmptyFieldName) {
    graph* g = net("a; fields=,x");  // field 0 named "", which differs from no name
    graph* copy = keep(copy_graph(g));
    EXPECT_EQ(copy->fieldnames[0], "");
    EXPECT_EQ(copy->fieldnames[1], "x");
    EXPECT_FALSE(copy->fieldnames[2]);
}

// Lines are found by name in the copy: b's line to the second 'a' lands on
// the first 'a', while that second 'a' keeps its parents cell for b.
TEST_F(model_graph, CopyGraphSendsLinesToTheFirstNamesake) {
    graph* g = net("a a b; b>a#2");
    graph* copy = copy_graph(g);
    node* a1 = copy->nodes;
    node* a2 = a1->next;
    node* b = a2->next;
    EXPECT_EQ(line_cell(b, a1), b->children);
    EXPECT_EQ(line_cell(b, a2), nullptr);
    EXPECT_EQ(a1->parents, nullptr);
    ASSERT_NE(a2->parents, nullptr);
    EXPECT_EQ(a2->parents->node, b);
    EXPECT_FALSE(check_graph(*copy));  // the two cells of that line no longer match
    destroy_graph(copy);
}

TEST_F(model_graph, BuildSaveorderFollowsTheChain) {
    graph* g = net("a b c");
    destroy_nl(g->saveorder);
    g->saveorder = cons(g->nodes, nullptr);  // stale: rebuilt from scratch
    build_saveorder(g);
    std::vector<node*> order;
    for (nodelist* c = g->saveorder; c; c = c->next) order.push_back(c->node);
    EXPECT_EQ(order, (std::vector<node*>{nth_node(g, 1), nth_node(g, 2), nth_node(g, 3)}));
}

// The release question: a recording hook in place of the dialog and the save.
std::vector<graph*> asked;
void record_question(graph* g) {
    asked.push_back(g);
}

struct question_hook {
    question_hook() {
        asked.clear();
        save_question = record_question;
    }
    ~question_hook() { save_question = nullptr; }
};

TEST_F(model_graph, DestroyGraphAsksOnlyAboutAChangedGraph) {
    question_hook hook;
    struct release_case {
        const char* what;
        const char* net;
        char changed;
        size_t questions;
    };
    const release_case cases[] = {
        {"unchanged", "a b; a>b~ b>a !b fields=f a.f=x name=n", 0, 0},
        {"changed", "a b; a>b~ b>a !b fields=f a.f=x name=n", 1, 1},
        {"changed and empty", "", 1, 1},
    };
    for (const release_case& t : cases) {
        asked.clear();
        graph* g = build_net(t.net);
        g->changed = t.changed;
        destroy_graph(g);  // leaks show in the sanitizer run
        EXPECT_EQ(asked.size(), t.questions) << t.what;
        if (!asked.empty()) {
            EXPECT_EQ(asked[0], g) << t.what;
        }
    }
    destroy_graph(nullptr);
    EXPECT_TRUE(asked.size() <= 1);
}

TEST_F(model_graph, ResetGivesAFreshEmptyCurrentGraph) {
    question_hook hook;
    current_graph->changed = 1;
    current_graph->nodes = newnode();
    current_graph->fullsize = current_graph->size = 1;
    components_old = 0;
    vx_srand(99);
    reset_model_state();
    EXPECT_TRUE(asked.empty());  // a reset discards without asking
    ASSERT_NE(current_graph, nullptr);
    EXPECT_EQ(current_graph->nodes, nullptr);
    EXPECT_EQ(current_graph->changed, 0);
    EXPECT_FALSE(current_graph->name);
    EXPECT_EQ(components_old, 1);
    EXPECT_EQ(vx_rand(), 16838);  // the first number after seeding with 1
}

TEST(model_random, FollowsTheClassicSequence) {
    vx_srand(1);
    const int expected[] = {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419, 16212, 4086};
    for (int e : expected) EXPECT_EQ(vx_rand(), e);
    vx_srand(12345);
    const int first = vx_rand();
    vx_srand(12345);
    EXPECT_EQ(vx_rand(), first);
    for (int i = 0; i < 10000; ++i) {
        int r = vx_rand();
        ASSERT_GE(r, 0);
        ASSERT_LE(r, vx_rand_max);
    }
}

}  // namespace

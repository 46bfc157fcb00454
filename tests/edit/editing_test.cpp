// The Modify menu's commands on nodes and lines, driven by clicks and keys
// replayed by the headless runner: the line cells and strengths they leave,
// the counts and the save order, both change flags, picking (a click beside
// every node, a key that cancels and is not seen again), and the network's
// invariants after every case.
#include <gtest/gtest.h>

#include <string>

#include "edit/edit.h"
#include "edit/edit_fixture.h"
#include "model/model.h"
#include "support/session.h"

namespace {

// Nodes a, b, c with a line a -> b of strength 2; c stands alone.
constexpr const char* abc = "a b c; a@100,100 b@300,100 c@200,300; a>b:2";

// The script with {a}, {b}, {c} replaced by clicks on those nodes of the current graph.
std::string with_clicks(std::string script) {
    for (const char* name : {"a", "b", "c"}) {
        const std::string mark = std::string("{") + name + "}";
        for (std::size_t at; (at = script.find(mark)) != std::string::npos;)
            script.replace(at, mark.size(), click(findnode(name, current_graph)));
    }
    return script;
}

struct line_case {
    const char* what;
    void (*command)();
    const char* network;
    const char* script;  // clicks ({a} ...) and keys
    const char* lines;   // lines_of afterwards
    int changed, components_old;
};

const line_case line_cases[] = {
    {"a new line", add_line, abc, "{b}{c}", "a>b:2 b>c:1", 1, 1},
    {"a line from a node to itself", add_line, abc, "{c}{c}", "a>b:2 c>c:1", 1, 1},
    {"the reverse of a line", add_line, abc, "{b}{a}", "a>b:2 b>a:1", 1, 1},
    {"a line that exists", add_line, abc, "{a}{b}key Enter", "a>b:2", 0, 0},
    {"a click beside every node is ignored", add_line, abc, "move 500 420\npress left\nrelease left\n{a}{c}",
     "a>c:1 a>b:2", 1, 1},
    {"a key for the start node", add_line, abc, "key x", "a>b:2", 0, 0},
    {"a key for the end node", add_line, abc, "{a}key x", "a>b:2", 0, 0},
    {"strength 3", change_line, abc, "{a}{b}type 3\nkey Enter", "a>b:3", 1, 0},
    {"strength -4", change_line, abc, "{a}{b}type -4\nkey Enter", "a>b:-4", 1, 0},
    {"strength 0 keeps it", change_line, abc, "{a}{b}type 0\nkey Enter", "a>b:2", 0, 0},
    {"no number keeps it", change_line, abc, "{a}{b}type x\nkey Enter", "a>b:2", 0, 0},
    {"99999 is no number", change_line, abc, "{a}{b}type 99999\nkey Enter", "a>b:2", 0, 0},
    {"an empty answer keeps it", change_line, abc, "{a}{b}key Enter", "a>b:2", 0, 0},
    {"Escape keeps it", change_line, abc, "{a}{b}key Esc", "a>b:2", 0, 0},
    {"no such line: no question", change_line, abc, "{b}{a}", "a>b:2", 0, 0},
    {"the strength of a line to itself", change_line, "a; a@100,100; a>a", "{a}{a}type 5\nkey Enter", "a>a:5",
     1, 0},
    {"remove a line", delete_line, abc, "{a}{b}", "", 1, 1},
    {"remove a line that is not there", delete_line, abc, "{b}{a}", "a>b:2", 1, 1},
    {"remove a line to itself", delete_line, "a b; a@100,100 b@300,100; a>a b>a", "{a}{a}", "b>a:1", 1, 1},
    {"a key instead of a line to remove", delete_line, abc, "key Esc", "a>b:2", 0, 0},
    {"transpose", transpose_graph, "a b c; a>b:3 b>c c>c", "", "b>a:3 c>b:1 c>c:1", 1, 1},
    {"symmetrize beside a reverse of another strength", make_symmetric, "a b c; a>b:2 b>a:5 b>c:3", "",
     "a>b:2 b>a:5 b>c:3 c>b:3", 1, 1},
    {"symmetrize keeps a line to itself single", make_symmetric, "a b; a@100,100 b@300,100; a>a:4 a>b~", "",
     "a>a:4 a>b:1~ b>a:1", 1, 1},
    {"symmetrize with nothing to add", make_symmetric, "a b; a>b:2 b>a:2", "", "a>b:2 b>a:2", 0, 0},
};

TEST_F(edit_test, lines_by_clicks_and_keys) {
    for (const line_case& c : line_cases) {
        use(c.network);
        feed(with_clicks(c.script));
        c.command();
        EXPECT_EQ(lines_of(current_graph), c.lines) << c.what;
        EXPECT_EQ(current_graph->changed, c.changed) << c.what;
        EXPECT_EQ(components_old, c.components_old) << c.what;
        EXPECT_EQ(kbhit(), 0) << c.what << ": every key was read";
        EXPECT_TRUE(check_graph(*current_graph)) << c.what;
    }
    EXPECT_TRUE(said("dialog: Line already exists. | Ok"));
    EXPECT_TRUE(said("prompt: New strength for line [2] "));
}

TEST_F(edit_test, a_key_while_picking_is_read_whole_and_opens_nothing) {
    use(abc);
    feed("key F1\nkey m");
    add_line();
    // F1 arrives as 0 and a scan code: both halves were read, and the m after it is still waiting.
    ASSERT_NE(kbhit(), 0);
    EXPECT_EQ(getch(), 'm');
    EXPECT_TRUE(said("status: Click on starting node for new line (or hit a key to cancel)"));
}

struct delete_case {
    const char* what;
    const char* network;
    const char* victim;
    const char* chain;  // afterwards
    const char* lines;
};

const delete_case delete_cases[] = {
    {"a node with a line to itself and lines both ways", "a b c; a>a a>b:2 b>a:3 c>a", "a", "b c", ""},
    {"a node between others", "a b c; a>b b>c:2 c>a:3", "b", "a c", "c>a:3"},
    {"a node without lines", "a b c; a>b", "c", "a b", "a>b:1"},
    {"a hidden neighbour keeps its other lines", "a b c; !c; a>b b>c c>a:4", "b", "a c", "!c c>a:4"},
};

TEST_F(edit_test, deleting_a_node_leaves_no_cell_naming_it) {
    for (const delete_case& c : delete_cases) {
        graph* g = use(c.network);
        int x = 100;
        for (node* n = g->nodes; n; n = n->next, x += 150) {
            n->x = x;
            n->y = 100;
        }
        node* victim = findnode(c.victim, g);
        // The victim is every extreme node: none may point at it afterwards.
        g->left = g->top = g->right = g->bottom = victim;
        const int size = g->size, fullsize = g->fullsize;
        feed(click(victim));
        delete_node();
        EXPECT_EQ(chain_of(g), c.chain) << c.what;
        EXPECT_EQ(lines_of(g), c.lines) << c.what;
        EXPECT_EQ(g->size, size - 1) << c.what;
        EXPECT_EQ(g->fullsize, fullsize - 1) << c.what;
        EXPECT_EQ(list_length(g->saveorder), fullsize - 1) << c.what;
        EXPECT_EQ(g->left, nullptr) << c.what;
        EXPECT_EQ(g->bottom, nullptr) << c.what;
        EXPECT_EQ(g->changed, 1) << c.what;
        EXPECT_EQ(components_old, 1) << c.what;
        EXPECT_TRUE(check_graph(*g)) << c.what;
    }
}

TEST_F(edit_test, deleting_needs_a_mouse_and_a_key_cancels_it) {
    graph* g = use(abc);
    delete_node();  // no mouse: nothing asked, nothing waited for
    EXPECT_EQ(g->fullsize, 3);
    feed("key Esc");
    delete_node();
    EXPECT_EQ(chain_of(g), "a b c");
    EXPECT_EQ(g->changed, 0);
    EXPECT_EQ(kbhit(), 0);
    EXPECT_TRUE(said("status: Click mouse over node to delete (or hit a key to cancel)."));
}

TEST_F(edit_test, a_new_node_is_asked_for_placed_and_moved_last) {
    graph* g = use(abc);
    // An empty name is asked again; the pointer then carries the node until a press.
    feed("key Enter\ntype a\nkey Enter\nmove 206 122\nwait\nmove 406 322\npress left\nrelease left");
    add_node();
    EXPECT_EQ(g->size, 4);
    EXPECT_EQ(g->fullsize, 4);
    EXPECT_EQ(chain_of(g), "a b c a");  // first in the chain until the move, last after it
    const node* added = nth_node(g, 4);
    EXPECT_EQ(g->saveorder->node, added);
    EXPECT_EQ(added->x, 400);
    EXPECT_EQ(added->y, 300);
    EXPECT_EQ(added->children, nullptr);
    EXPECT_EQ(g->changed, 1);
    EXPECT_EQ(components_old, 1);
    EXPECT_TRUE(said("prompt: Node name (cannot be a blank string):"));
    EXPECT_TRUE(said("status: Moving node \"a\""));
}

TEST_F(edit_test, a_new_node_without_a_mouse_stands_at_the_centre) {
    graph* g = use(abc);
    ASSERT_TRUE(replay("type d\nkey Enter", "test", 1));
    add_node();
    ASSERT_EQ(g->fullsize, 4);
    EXPECT_EQ(g->nodes->name, "d");  // no move: it stays first
    EXPECT_EQ(g->nodes->x, 316);
    EXPECT_EQ(g->nodes->y, 225);
    EXPECT_EQ(g->saveorder->node, g->nodes);
}

TEST_F(edit_test, escape_at_the_name_adds_no_node) {
    graph* g = use(abc);
    feed("type half\nkey Esc");
    add_node();
    EXPECT_EQ(chain_of(g), "a b c");
    EXPECT_EQ(g->changed, 0);
    EXPECT_EQ(components_old, 0);
}

TEST_F(edit_test, transposing_twice_gives_the_network_back_with_its_curves) {
    graph* g = use("a b c; a@100,100 b@300,100 c@200,300; a>b:3~.1,.2,.3,.4 b>c c>c:2");
    const std::string before = lines_of(g);
    transpose_graph();
    EXPECT_EQ(lines_of(g), "b>a:3~ c>b:1 c>c:2");
    transpose_graph();
    EXPECT_EQ(lines_of(g), before);
    const nodelist* curve = line_cell(findnode("a", g), findnode("b", g));
    ASSERT_NE(curve, nullptr);
    ASSERT_NE(curve->bez, nullptr);
    EXPECT_FLOAT_EQ((*curve->bez)[0], 0.1f);
    EXPECT_FLOAT_EQ((*curve->bez)[3], 0.4f);
}

TEST_F(edit_test, a_strength_changed_then_transposed_stays) {
    use(abc);
    feed(with_clicks("{a}{b}type 3\nkey Enter"));
    change_line();
    transpose_graph();
    EXPECT_EQ(lines_of(current_graph), "b>a:3");
}

}  // namespace

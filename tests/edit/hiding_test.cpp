// Hiding and showing nodes: sequences of the Hide menu's commands on small
// networks, with the nodes hidden afterwards, the shown count, the change
// flag and the isolates switch; each node judged as the walk reaches it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edit/edit.h"
#include "edit/edit_fixture.h"
#include "model/model.h"

namespace {

// Steps of one case run in order on the same network, so a later command sees the nodes and the
// switch as the earlier ones left them.
struct step {
    void (*command)();
    const char* keys;  // for the type question, or ""
};

struct hide_case {
    const char* what;
    const char* network;
    std::vector<step> steps;
    // Hiding keeps a node's line cells, so "!a a>b:1" still lists the line of hidden a. A shown
    // node without lines leaves no trace here, which is why four shown nodes of kinds give "" and
    // size has to tell them apart.
    const char* lines;  // lines_of afterwards: hidden nodes as !name
    int size;
    // Covers the whole sequence: Kill all then Show all ends with 3 nodes shown, yet expects 1.
    int changed;
    // Flips with each toggle_isolates, even one that finds no node to hide or show.
    int isolates_hidden;
};

// Field kind: a, c and d are "in" (value 0), b is "out" (value 1).
constexpr const char* kinds = "a b c d; fields=kind; a.kind=in b.kind=out c.kind=in d.kind=in";

// In the key scripts, o picks "out" and Enter accepts it; Enter alone takes Cancel. A neighbour
// counts for the isolates only while shown: with c>b a>d, hiding "out" takes b, so c has no shown
// neighbour and goes too, leaving a and d, size 2.
const hide_case hide_cases[] = {
    {"Kill all", "a b c; a>b", {{hide_all, ""}}, "!a a>b:1 !b !c", 0, 1, 0},
    {"Kill all, then Show all", "a b c; a>b", {{hide_all, ""}, {show_all, ""}}, "a>b:1", 3, 1, 0},
    {"Show all with nothing hidden", "a b c; a>b", {{show_all, ""}}, "a>b:1", 3, 0, 0},
    {"a node whose only line goes to itself is an isolate",
     "a b c; a>b c>c",
     {{toggle_isolates, ""}},
     "a>b:1 !c c>c:1",
     2,
     1,
     1},
    {"hiding isolates with none there", "a b; a>b b>a", {{toggle_isolates, ""}}, "a>b:1 b>a:1", 2, 0, 1},
    {"Hide type, then isolates: the nodes whose only neighbours were of that type",
     "a b c d; fields=kind; a.kind=in b.kind=out c.kind=in d.kind=in; c>b a>d",
     {{hide_type, "key o\nkey Enter"}, {toggle_isolates, ""}},
     "a>d:1 !b !c c>b:1",
     2,
     1,
     1},
    {"showing isolates shows a node hidden by type that has no lines",
     kinds,
     {{hide_type, "key o\nkey Enter"}, {toggle_isolates, ""}, {toggle_isolates, ""}},
     "",
     4,
     1,
     0},
    {"a hidden node with a line to a shown node stays hidden",
     "a b; fields=kind; a.kind=in b.kind=out; a>b",
     {{hide_type, "key o\nkey Enter"}, {toggle_isolates, ""}, {toggle_isolates, ""}},
     "a>b:1 !b",
     1,
     1,
     0},
    {"Reinstate type",
     kinds,
     {{hide_type, "key o\nkey Enter"}, {reinstate_type, "key o\nkey Enter"}},
     "",
     4,
     1,
     0},
    {"Reinstate a type whose nodes are all shown",
     "a b; fields=kind; a.kind=in b.kind=out; !b",
     {{reinstate_type, "key i\nkey Enter"}},
     "!b",
     1,
     0,
     0},
    {"Hide a type whose nodes are all hidden",
     "a b; fields=kind; a.kind=in b.kind=out; !b",
     {{hide_type, "key o\nkey Enter"}},
     "!b",
     1,
     0,
     0},
    {"Cancel at the type question", kinds, {{hide_type, "key Enter"}}, "", 4, 0, 0},
    {"Escape at the type question", kinds, {{hide_type, "key Esc"}}, "", 4, 0, 0},
    {"Show all leaves the isolates switch as it was",
     "a b c; a>b",
     {{toggle_isolates, ""}, {show_all, ""}},
     "a>b:1",
     3,
     1,
     1},
    {"showing isolates that are already shown",
     "a b c; a>b",
     {{toggle_isolates, ""}, {show_all, ""}, {toggle_isolates, ""}},
     "a>b:1",
     3,
     1,
     0},
};

TEST_F(edit_test, hiding_and_showing) {
    for (const hide_case& c : hide_cases) {
        // The isolates switch outlives a network, and use() does not touch it. A case ending with
        // 1 would otherwise turn the next case's first toggle into showing.
        reset_edit_state();
        graph* g = use(c.network);
        for (const step& s : c.steps) {
            // Keys must be queued before the command runs, since it reads them while asking its
            // question.
            feed(s.keys);
            s.command();
        }
        EXPECT_EQ(lines_of(g), c.lines) << c.what;
        EXPECT_EQ(g->size, c.size) << c.what;
        // Both are read after the steps, so a hide that altered just one of them shows up here.
        EXPECT_EQ(g->fullsize, list_length(g->saveorder)) << c.what << ": nothing leaves the chain";
        EXPECT_EQ(g->changed, c.changed) << c.what;
        EXPECT_EQ(isolates_hidden, c.isolates_hidden) << c.what;
        EXPECT_TRUE(check_graph(*g)) << c.what;
    }
    // The transcript spans all cases, so one match is enough; the choices follow the value
    // numbers, in (0) before out (1).
    EXPECT_TRUE(said("dialog: Type to hide or reinstate: | Cancel | in | out"));
}

}  // namespace

// Undo and redo through the event loop: every undoable command run on a small
// network by keys and clicks, undone and redone, the whole network and the
// display settings compared with the states before and after; cancelled
// commands that leave no step; the order of steps when undoing, redoing and
// starting anew; joined view moves; the saved point and `changed`; loading;
// and the caps on the history.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "edit/edit.h"
#include "files/files.h"
#include "shell/shell_fixture.h"
#include "shell/undo.h"
#include "support/state_text.h"
#include "ui/screen.h"
#include "ui/status.h"

namespace {

// Two fields; d has only a line to itself; e is hidden; b -> c is curved.
constexpr const char* small_net =
    "fields=sex,age; a b c d e; a@100,100 b@300,100 c@200,300 d@450,250 e@500,400;"
    "a@@1,1 b@@4,1 c@@2,5 d@@6,3 e@@7,6; a>b:2 b>c:1~.1,.2,.3,.4 c>a:3 d>d;"
    "a.sex=m b.sex=f c.sex=m d.sex=f e.sex=f a.age=old; !e";

class undo_test : public shell_test {
  protected:
    // Starts a case: the start-up state, a colour screen with a mouse, the
    // network of description as if just loaded, drawn, and the loop started.
    void begin(const char* description) {
        reset_program_state();
        colourp = 1;
        set_up_colours();
        ASSERT_TRUE(transcript_open(log_path.c_str()));
        int driver = 0, mode = 0;
        initgraph(&driver, &mode, "");
        create_mouse();
        graph* g = build_net(description);
        current_graph->changed = 0;
        destroy_graph(current_graph);
        current_graph = g;
        display_graph(g);
        start_event_loop();
    }

    // Replays script (with {a} ... {e} standing for clicks on those nodes)
    // through the event loop until all of it has been taken.
    static void run(std::string script) {
        for (const char* name : {"a", "b", "c", "d", "e"}) {
            const std::string mark = std::string("{") + name + "}";
            for (std::size_t at; (at = script.find(mark)) != std::string::npos;) {
                const node* n = findnode(name, current_graph);
                ASSERT_NE(n, nullptr) << name;
                script.replace(at, mark.size(),
                               "move " + std::to_string(n->x + graph_left) + " " +
                                   std::to_string(n->y + graph_top) +
                                   "\nwait\npress left\nwait\nrelease left\nwait\n");
            }
        }
        feed(script);
        while (kbhit() || headless_pending() > 0) event_step();
    }

    static std::string state() { return network_text(*current_graph) + display_text(); }

    // The lines where two states differ, "-" from a and "+" from b; empty when they are the same.
    static std::string differ(const std::string& a, const std::string& b) {
        std::istringstream ia(a), ib(b);
        std::string out, la, lb;
        for (;;) {
            const bool more_a = static_cast<bool>(std::getline(ia, la));
            const bool more_b = static_cast<bool>(std::getline(ib, lb));
            if (!more_a && !more_b) return out;
            if (!more_a) la = "(none)";
            if (!more_b) lb = "(none)";
            if (la != lb) out += "-" + la + "\n+" + lb + "\n";
        }
    }

    bool said(const std::string& line) const { return log().find(line + "\n") != std::string::npos; }
};

struct command_case {
    const char* what;
    const char* script;  // from the top menu
    const char* step;    // the step's name
    int changed;         // the network's changed flag after the redo
};

// clang-format off
const command_case command_cases[] = {
    {"add a node", "key M\nkey A\ntype z\nkey Enter\nmove 206 122\nwait\nmove 406 322\npress left\nrelease left\nwait",
     "Add node", 1},
    {"delete a node", "key M\nkey D\n{c}", "Delete node", 1},
    {"a new line", "key M\nkey N\n{b}{a}", "New line", 1},
    {"remove a line", "key M\nkey R\n{a}{b}", "Remove line", 1},
    {"change a strength", "key M\nkey S\n{a}{b}type 7\nkey Enter", "Strength", 1},
    {"transpose", "key M\nkey T", "Transpose", 1},
    {"symmetrize from the command line", "key Alt+X\ntype symm\nkey Enter", "Symmetrize", 1},
    {"hide the isolates", "key Ctrl+I", "Isolates (n)", 1},
    {"hide a type", "key M\nkey H\nkey H\nkey m\nkey Enter", "Hide type", 1},
    {"reinstate a type", "key M\nkey H\nkey R\nkey f\nkey Enter", "Reinstate type", 1},
    {"show all", "key M\nkey H\nkey S", "Show all", 1},
    {"kill all", "key M\nkey H\nkey K", "Kill all", 1},
    {"flip left and right", "key D\nkey O\nkey L", "Left - Right", 1},
    {"flip up and down", "key D\nkey O\nkey U", "Up - Down", 1},
    {"rotate", "key D\nkey O\nkey R\ntype 30\nkey Enter", "Rotate", 1},
    {"user coordinates", "key D\nkey L\nkey U", "User", 1},
    {"a circle", "key D\nkey L\nkey C", "Circle", 1},
    {"random places", "key D\nkey L\nkey R", "Random", 1},
    {"MDS", "key D\nkey L\nkey M", "MDS", 1},
    {"anneal", "key Alt+A", "Anneal", 1},
    {"anneal cut short", "key Alt+A\nkey Esc", "Anneal", 1},
    {"jiggle", "key Alt+J", "Jiggle", 1},
    {"arrows off", "key Ctrl+A", "Arrows: off", 0},
    {"no names", "key Ctrl+N", "Names: no", 0},
    {"a type's shape", "key D\nkey S\nkey T\nkey m\nkey Enter\nkey d\nkey Enter", "Type shapes", 0},
    {"black and white", "key D\nkey S\nkey B", "B&W/Col", 0},
    {"strengths by colour", "key D\nkey S\nkey L", "Lines: col", 0},
    {"a type's colour", "key D\nkey S\nkey C\nkey N\nkey m\nkey Enter\nkey y\nkey Enter", "Node types", 1},
    {"a strength's colour", "key D\nkey S\nkey C\nkey L\ntype 3\nkey Enter\nkey w\nkey Enter", "Line strengths", 0},
    {"a palette entry", "key D\nkey S\nkey C\nkey F\nkey r\nkey Enter\ntype 0 0 0\nkey Enter\nkey Enter", "Fine", 0},
    {"a screen colour", "key D\nkey S\nkey C\nkey V\nkey 1\nkey y\nkey Enter", "1. top bk", 0},
    {"a setting typed", "key Alt+X\ntype main bk = yellow\nkey Enter", "main bk = yellow", 0},
    {"a fill pattern", "key Alt+F\ntype 5\nkey Enter", "Fill", 0},
    {"a new field", "key D\nkey F\nkey n\nkey Enter\ntype height\nkey Enter", "Fields", 1},
    {"another current field", "key D\nkey F\nkey a\nkey Enter", "Fields", 1},
    {"fit the drawing", "key Ctrl+Z\nkey Enter", "Zoom", 1},
    {"a typed size", "key Ctrl+Z\nkey x\ntype 300 200\nkey Enter", "Zoom", 1},
    {"shrink", "key <", "Shrink", 1},
    {"enlarge", "key >", "Enlarge", 1},
    {"centre", "key Alt+C", "Centre", 1},
    {"scroll", "key Right", "Scroll", 1},
    {"straighten a curve", "key D\nkey C\n{b}{c}key Esc", "Curves", 1},
    {"bend a curve", "key D\nkey C\n{b}{c}move 296 162\nwait\npress left\nwait\nmove 340 170\nwait\nrelease left\nwait\nkey Enter",
     "Curves", 1},
    {"drag a node", "move 106 122\nwait\npress left\nwait\nmove 156 172\nwait\nrelease left\nwait", "Move node", 1},
    {"move a block", "move 80 100\nwait\npress left\nwait\nmove 330 140\nwait\nrelease left\nwait\n"
                     "move 350 200\nwait\npress left\nwait\nrelease left\nwait", "Move block", 1},
    {"rename in the inspector", "move 106 122\nwait\npress right\nwait\nkey N\nkey Enter\ntype zed\nkey Enter\nwait\n"
                                "release right\nwait", "Rename node", 1},
    {"a value in the inspector", "move 106 122\nwait\npress right\nwait\nkey S\nkey Enter\ntype f\nkey Enter\nwait\n"
                                 "release right\nwait", "Set value", 1},
};
// clang-format on

TEST_F(undo_test, every_command_undoes_and_redoes_exactly) {
    for (const command_case& c : command_cases) {
        begin(small_net);
        const std::string before = state();
        run(c.script);
        const std::string after = state();
        ASSERT_NE(after, before) << c.what << ": the command changed nothing\n" << log();
        EXPECT_EQ(undo_count(), 1) << c.what;
        EXPECT_TRUE(check_graph(*current_graph)) << c.what;

        run("key Ctrl+U");
        EXPECT_EQ(differ(state(), before), "") << c.what;
        EXPECT_EQ(current_graph->changed, 0) << c.what << ": back at the network as loaded";
        EXPECT_TRUE(said(std::string("status: Undone: ") + c.step)) << c.what << "\n" << log();
        EXPECT_TRUE(check_graph(*current_graph)) << c.what;

        run("key Ctrl+Y");
        EXPECT_EQ(differ(state(), after), "") << c.what;
        EXPECT_EQ(current_graph->changed, c.changed) << c.what;
        EXPECT_TRUE(said(std::string("status: Redone: ") + c.step)) << c.what;
        EXPECT_EQ(undo_count(), 1) << c.what;
        EXPECT_EQ(redo_count(), 0) << c.what;
        current_graph->changed = 0;
    }
}

struct cancel_case {
    const char* what;
    const char* script;
};

const cancel_case cancel_cases[] = {
    {"Escape at the node name", "key M\nkey A\ntype half\nkey Esc"},
    {"a key instead of the node to delete", "key M\nkey D\nkey x"},
    {"Escape at the strength", "key M\nkey S\n{a}{b}key Esc"},
    {"the line to add exists", "key M\nkey N\n{a}{b}key Enter"},
    {"the type dialog cancelled", "key M\nkey H\nkey H\nkey Esc"},
    {"the colour dialog dismissed", "key D\nkey S\nkey C\nkey N\nkey m\nkey Enter\nkey Esc"},
    {"Escape in the zoom", "key Ctrl+Z\nkey Esc"},
    {"Escape at the rotation", "key D\nkey O\nkey R\nkey Esc"},
    {"No to quitting", "key Ctrl+Q\nkey n\nkey Enter"},
    {"a measure", "key A\nkey S\nkey Enter"},
    {"the legend", "key D\nkey T\nkey Enter"},
    {"the matrix", "key Alt+M\nkey Enter"},
    {"the energy", "key Ctrl+E\nkey Enter"},
    {"a morph between two copies",
     "key Alt+X\ntype first\nkey Enter\nkey Alt+X\ntype second\nkey Enter\n"
     "key Alt+X\ntype change\nkey Enter"},
    {"the annealing settings", "key D\nkey L\nkey S\nkey Esc"},
    {"an unknown setting typed", "key Alt+X\ntype nothing = 3\nkey Enter\nkey Enter"},
    {"a click beside every node", "move 600 440\nwait\npress right\nwait\nrelease right\nwait"},
};

TEST_F(undo_test, commands_that_change_nothing_leave_no_step) {
    for (const cancel_case& c : cancel_cases) {
        begin(small_net);
        const std::string before = state();
        run(c.script);
        EXPECT_EQ(differ(state(), before), "") << c.what;
        EXPECT_EQ(undo_count(), 0) << c.what;
    }
    run("key Ctrl+U\nkey Ctrl+Y");
    EXPECT_TRUE(said("status: Nothing to undo"));
    EXPECT_TRUE(said("status: Nothing to redo"));
}

TEST_F(undo_test, undo_twice_redo_once_and_a_new_command_ends_the_redo_side) {
    begin(small_net);
    const std::string s0 = state();
    run("key M\nkey T");  // transpose
    const std::string s1 = state();
    run("key Esc\nkey Ctrl+A");  // arrows off
    const std::string s2 = state();
    run("key M\nkey D\n{d}");  // delete d
    const std::string s3 = state();
    ASSERT_EQ(undo_count(), 3);

    run("key Ctrl+U\nkey Ctrl+U");
    EXPECT_EQ(differ(state(), s1), "");
    EXPECT_EQ(undo_count(), 1);
    EXPECT_EQ(redo_count(), 2);
    run("key Ctrl+Y");
    EXPECT_EQ(differ(state(), s2), "");
    EXPECT_EQ(redo_count(), 1);

    run("key Ctrl+N");  // a new step: the deletion can no longer be redone
    EXPECT_EQ(undo_count(), 3);
    EXPECT_EQ(redo_count(), 0);
    const std::string s4 = state();
    EXPECT_NE(s4, s3);
    run("key Ctrl+Y");
    EXPECT_EQ(differ(state(), s4), "");
    EXPECT_TRUE(said("status: Nothing to redo"));

    run("key Ctrl+U\nkey Ctrl+U\nkey Ctrl+U");
    EXPECT_EQ(differ(state(), s0), "");
    run("key Ctrl+U");
    EXPECT_EQ(differ(state(), s0), "");
    EXPECT_TRUE(said("status: Nothing to undo"));
}

TEST_F(undo_test, consecutive_view_moves_of_one_kind_join) {
    begin(small_net);
    const std::string s0 = state();
    run("key Right\nkey Right\nkey Down");
    EXPECT_EQ(undo_count(), 1);
    run("key >\nkey >\nkey <");
    EXPECT_EQ(undo_count(), 3);  // enlarging twice is one step, shrinking another
    run("key Ctrl+U\nkey Ctrl+U\nkey Ctrl+U");
    EXPECT_EQ(differ(state(), s0), "");

    // Moves that cancel out leave nothing to undo.
    begin(small_net);
    run("key Left\nkey Right");
    EXPECT_EQ(undo_count(), 0);
    // A view move after an undo does not join the step before it.
    run("key Up\nkey Ctrl+U\nkey Ctrl+A\nkey Up");
    EXPECT_EQ(undo_count(), 2);
}

TEST_F(undo_test, undoing_to_the_saved_network_clears_changed) {
    temp_dir dir("undo_saved");
    const std::string file = dir.path("saved.vx");
    begin(small_net);
    run("key M\nkey T");
    EXPECT_EQ(current_graph->changed, 1);
    run("key Esc\nkey Alt+S\nkey y\nkey Enter\ntype " + file + "\nkey Enter");  // e is hidden: saved anyway
    ASSERT_EQ(current_graph->changed, 0) << log();
    EXPECT_EQ(undo_count(), 1) << "saving is no step";

    run("key Ctrl+U");
    EXPECT_EQ(current_graph->changed, 1) << "the network as loaded is not what the file holds now";
    run("key Ctrl+Y");
    EXPECT_EQ(current_graph->changed, 0) << "back at the saved network";

    // A styling step changes nothing the file holds.
    run("key Ctrl+A\nkey Ctrl+U\nkey Ctrl+Y");
    EXPECT_EQ(current_graph->changed, 0);

    // Quit asks nothing once an undo has come back to the saved network.
    run("key M\nkey D\n{a}");
    run("key Ctrl+U");
    EXPECT_EQ(current_graph->changed, 0);
}

TEST_F(undo_test, loading_starts_a_fresh_history) {
    temp_dir dir("undo_load");
    const std::string file = dir.path("other.vx");
    write_file(file, "2 FILE = other.vx\n100 100 p\n200 200 q\n01\n00\n");
    begin(small_net);
    run("key M\nkey T\nkey Esc\nkey Ctrl+A");
    ASSERT_EQ(undo_count(), 2);
    run("key Ctrl+U");
    ASSERT_EQ(redo_count(), 1);
    run("key Ctrl+L\ntype " + file + "\nkey Enter\nkey n\nkey Enter");  // no need to save the old one
    ASSERT_EQ(current_graph->fullsize, 2) << log();
    EXPECT_EQ(undo_count(), 0);
    EXPECT_EQ(redo_count(), 0);
    const std::string loaded = state();
    run("key Ctrl+U");
    EXPECT_EQ(differ(state(), loaded), "");
    EXPECT_EQ(current_graph->changed, 0);
}

TEST_F(undo_test, the_report_stands_until_the_next_key_brings_the_bar_back) {
    begin(small_net);
    run("key Ctrl+A\nkey Ctrl+U");
    const std::string shown = log();
    EXPECT_EQ(shown.substr(shown.rfind("status:")), "status: Undone: Arrows: off\n");
    run("key M");
    EXPECT_NE(log().find("status: Undone: Arrows: off\nmenu: File"), std::string::npos) << log();
}

// A network of n nodes in a row, each with a line to the next.
std::string row_of(int n) {
    std::string d;
    for (int i = 0; i < n; ++i) d += "n" + std::to_string(i) + " ";
    for (int i = 0; i < n; ++i) d += "n" + std::to_string(i) + "@" + std::to_string(10 + i % 600) + ",200 ";
    for (int i = 0; i + 1 < n; ++i) d += "n" + std::to_string(i) + ">n" + std::to_string(i + 1) + " ";
    return d;
}

TEST_F(undo_test, the_history_keeps_within_its_caps) {
    begin(row_of(2000).c_str());
    program_state one;
    ASSERT_TRUE(take_state(&one));
    const std::size_t bytes = state_bytes(one);

    // Steps: at most 64.
    for (int i = 0; i < 80; ++i) {
        run(i % 2 ? "key Ctrl+A" : "key Ctrl+N");
        ASSERT_LE(undo_count(), undo_steps_max);
    }
    EXPECT_EQ(undo_count(), undo_steps_max);
    EXPECT_LE(history_bytes(), undo_steps_max * (bytes + bytes / 8));

    // Memory: the cap of ten states keeps ten steps, the latest.
    undo_memory_cap = 10 * bytes + bytes / 2;
    run("key Ctrl+N");
    EXPECT_LE(history_bytes(), undo_memory_cap);
    EXPECT_EQ(undo_count(), 10);
    run("key Ctrl+A");
    for (int i = 0; i < 20; ++i) run("key Ctrl+U");
    EXPECT_EQ(redo_count(), 10);
    EXPECT_LE(history_bytes(), undo_memory_cap);
    for (int i = 0; i < 10; ++i) run("key Ctrl+Y");
    EXPECT_EQ(undo_count(), 10);

    // A single state beyond the cap is not kept: the step cannot be undone, and nothing breaks.
    undo_memory_cap = bytes / 2;
    run("key M\nkey T");
    EXPECT_EQ(undo_count(), 0);
    EXPECT_EQ(history_bytes(), 0u);
}

}  // namespace

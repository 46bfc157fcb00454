// The morph, watched frame by frame as the display gets them: how many frames
// a step count gives and after which the lines switch, the positions in
// between, the second run backwards, nodes only one snapshot has, the end's
// lines straight and of strength 1, Escape jumping to the last frame, the
// notices that leave the direction alone, the current graph untouched; the
// snapshots as copies, the map and the equivalent lists by first namesake.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "draw/draw.h"
#include "draw/morph.h"
#include "model/model.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "support/netbuild.h"
#include "support/session.h"
#include "ui/settings.h"

namespace {

// A network in one line: nodes with positions, lines with strengths and curves.
std::string summary(const graph* g) {
    std::string out;
    for (const node* n = g->nodes; n; n = n->next) {
        out += n->name + "@" + std::to_string(n->x) + "," + std::to_string(n->y) + (n->isin ? "" : "!") + "[";
        for (const nodelist* c = n->children; c; c = c->next)
            out += ">" + c->node->name + ":" + std::to_string(c->strength) + (c->bez ? "~" : "");
        for (const nodelist* c = n->parents; c; c = c->next)
            out += "<" + c->node->name + ":" + std::to_string(c->strength) + (c->bez ? "~" : "");
        out += "] ";
    }
    return out;
}

// What the display got: the animated graph's state at each frame.
std::vector<std::string> frames;
void watch() {
    frames.push_back(summary(current_graph));
}

// Makes g the current graph, releasing the one before.
void make_current(graph* g) {
    current_graph->changed = 0;
    destroy_graph(current_graph);
    current_graph = g;
}

// The start S and the end E: a and b in both, c only in S, d only in E.
constexpr const char* start_net = "a b c a>b:3~ c>a a@100,100 b@200,100 c@300,300";
constexpr const char* end_net = "d a b b>a:4~.1,.2,.3,.4 d>a a@400,300 b@100,400 d@50,50";

class morph : public testing::Test {
  protected:
    void SetUp() override {
        make_current(build_net(start_net));
        morph_first();
        make_current(build_net(end_net));
        morph_second();
        make_current(build_net("x x@10,10"));  // the real network, which the morph must leave alone
        frames.clear();
        frame_watcher = watch;
    }
    void TearDown() override { EXPECT_TRUE(check_graph(*current_graph)); }
};

// a and b at the fraction k / n of the way from S to E.
std::string between(int k, int n, bool e_lines) {
    const double f = static_cast<double>(k) / n;
    const auto at = [f](int s, int e) { return std::to_string(static_cast<int>(s * (1 - f) + e * f)); };
    const std::string a = "a@" + at(100, 400) + "," + at(100, 300);
    const std::string b = "b@" + at(200, 100) + "," + at(100, 400);
    if (e_lines) return a + "[<b:1] " + b + "[>a:1] c@300,300[] ";
    return a + "[>b:3~<c:1] " + b + "[<a:3~] c@300,300[>a:1] ";
}

TEST_F(morph, n_steps_give_n_plus_one_frames_and_the_lines_switch_halfway) {
    struct steps_case {
        int steps;
        int last_with_start_lines;  // the step after whose frame E's lines come
    };
    const steps_case cases[] = {{1, 0}, {2, 1}, {50, 25}, {3, 2}};
    for (const steps_case& c : cases) {
        reset_program_state();
        SetUp();
        morph_steps = static_cast<std::int16_t>(c.steps);
        const std::string real = summary(current_graph);
        do_morph();
        ASSERT_EQ(frames.size(), static_cast<std::size_t>(c.steps + 1)) << c.steps;
        for (int k = 0; k <= c.steps; ++k)
            EXPECT_EQ(frames[k], between(k, c.steps, k > c.last_with_start_lines))
                << c.steps << " step " << k;
        EXPECT_EQ(summary(current_graph), real) << c.steps;
        EXPECT_EQ(morph_direction, 0) << c.steps;
        EXPECT_EQ(frames_presented(), static_cast<unsigned long>(c.steps + 1)) << c.steps;
    }
}

TEST_F(morph, the_second_change_runs_backwards_and_the_third_forwards_again) {
    morph_steps = 2;
    do_morph();
    frames.clear();
    do_morph();
    ASSERT_EQ(frames.size(), 3u);
    // From E's positions and lines (d never shows) to S's, S's lines straight and of strength 1.
    EXPECT_EQ(frames[0], "d@50,50[>a:1] a@400,300[<b:4~<d:1] b@100,400[>a:4~] ");
    EXPECT_EQ(frames[1], "d@50,50[>a:1] a@250,200[<b:4~<d:1] b@150,250[>a:4~] ");
    EXPECT_EQ(frames[2], "d@50,50[] a@100,100[>b:1] b@200,100[<a:1] ");  // c is not in E's copy
    EXPECT_EQ(morph_direction, 1);
    frames.clear();
    do_morph();
    EXPECT_EQ(frames.front(), between(0, 2, false));
}

TEST_F(morph, escape_during_the_frames_jumps_to_the_last_one) {
    ASSERT_TRUE(replay("key Esc\nkey x"));
    do_morph();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0], between(0, 50, false));
    EXPECT_EQ(frames[1], between(50, 50, true));
    EXPECT_FALSE(kbhit());  // the key typed after Escape went too
    EXPECT_EQ(morph_direction, 0);
}

TEST_F(morph, the_notices_change_nothing) {
    struct notice_case {
        const char* what;
        int steps;
        bool first, second;
        const char* notice;
    };
    const notice_case cases[] = {
        {"no steps", 0, true, true, "You must specify a number of steps greater than zero to morph"},
        {"negative steps", -3, true, true, "You must specify a number of steps greater than zero to morph"},
        {"no first graph", 50, false, true, "You need to set an initial graph with the 'first' menu item"},
        {"no second graph", 50, true, false, "You need to set a final graph with the 'second' menu item"},
    };
    temp_dir dir("morph_notices");
    for (const notice_case& c : cases) {
        reset_program_state();
        SetUp();
        morph_steps = static_cast<std::int16_t>(c.steps);
        graph** gone = !c.first ? &morph1 : !c.second ? &morph2 : nullptr;
        if (gone) {
            destroy_graph(*gone);  // a snapshot is never changed: no question
            *gone = nullptr;
        }
        const std::string real = summary(current_graph);
        ASSERT_TRUE(transcript_open(dir.path("t.txt").c_str()));
        ASSERT_TRUE(replay("key Enter"));
        do_morph();
        transcript_open("/dev/null");
        const std::vector<std::string> lines = read_lines(dir.path("t.txt"));
        ASSERT_FALSE(lines.empty()) << c.what;
        EXPECT_EQ(lines.front(), std::string("dialog: ") + c.notice + " | Ok") << c.what;
        EXPECT_TRUE(frames.empty()) << c.what;
        EXPECT_EQ(morph_direction, 1) << c.what;
        EXPECT_EQ(summary(current_graph), real) << c.what;
    }
}

TEST_F(morph, the_transcript_tells_the_frames_shown) {
    temp_dir dir("morph_frames");
    ASSERT_TRUE(transcript_open(dir.path("t.txt").c_str()));
    morph_steps = 7;
    do_morph();
    transcript_open("/dev/null");
    EXPECT_EQ(read_lines(dir.path("t.txt")), std::vector<std::string>{"frames: 8"});
}

TEST(morph_snapshots, are_copies_that_later_edits_and_a_reset_leave_alone) {
    make_current(build_net("a b a>b a@10,20 b@30,40"));
    morph_first();
    ASSERT_NE(morph1, nullptr);
    ASSERT_NE(morph1, current_graph);
    current_graph->nodes->x = 500;
    remove_cell(&current_graph->nodes->children, current_graph->nodes->next);
    remove_cell(&current_graph->nodes->next->parents, current_graph->nodes);
    EXPECT_EQ(summary(morph1), "a@10,20[>b:1] b@30,40[<a:1] ");
    EXPECT_EQ(morph1->changed, 0);
    EXPECT_TRUE(check_graph(*morph1));
    morph_first();  // the old snapshot is released (the leak check would see it otherwise)
    EXPECT_EQ(summary(morph1), "a@500,20[] b@30,40[] ");
    reset_program_state();
    EXPECT_EQ(morph1, nullptr);
    EXPECT_EQ(morph2, nullptr);
    EXPECT_EQ(morph_steps, 50);
    EXPECT_EQ(morph_direction, 1);
}

// The nodes a list refers to, by name ("-" for none).
std::string names(const nodelist* l) {
    std::string out;
    for (; l; l = l->next) out += (l->node ? l->node->name : std::string("-")) + (l->next ? " " : "");
    return out;
}

TEST(morph_lists, map_and_equivalents_go_by_the_first_namesake) {
    graph* s = build_net("a b a c a>b a>c a>a#2");
    graph* e = build_net("c a a b");
    nodelist* map = build_map_list(s, e);
    EXPECT_EQ(names(map), "a b a c");
    EXPECT_EQ(map->node, nth_node(e, 2));  // the first a of e, for both a of s
    EXPECT_EQ(map->next->next->node, nth_node(e, 2));
    destroy_nl(map);

    graph* g = build_net("x c");
    nodelist* equiv = build_equiv_list(s->nodes->children, g);  // a's lines to b, c and a#2
    EXPECT_EQ(names(equiv), "c");
    EXPECT_EQ(equiv->strength, 1);
    destroy_nl(equiv);

    graph* empty = newgraph();
    EXPECT_EQ(build_map_list(empty, e), nullptr);
    for (graph* each : {s, e, g, empty}) destroy_graph(each);
}

}  // namespace

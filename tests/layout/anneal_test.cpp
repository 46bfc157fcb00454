// Annealing and jiggling, seeded: the moves kept on the sample networks are
// the transcription's, cold passes never raise the running energy, proposals
// keep boxes strictly inside, short passes last bad_run trials, isolates
// stand in their column, edge_dist comes back however a run ends, a node too
// wide for the area ends its run, and a seed repeats a layout.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "draw/draw.h"
#include "files/files.h"
#include "layout/layout.h"
#include "layout/layout_fixture.h"
#include "layout/layout_internal.h"
#include "layout/reference.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "ui/screen.h"
#include "ui/status.h"

namespace {

// Temperatures and radii pair up by index, one pair for each of five passes. The transcription is
// run with the hot pair and then the cold one to retrace what do_anneal does by itself, so these
// numbers have to agree with the engine's own schedule.
constexpr float hot[5] = {200, 120, 60, 30, 20};
constexpr float hot_radius[5] = {100, 50, 35, 20, 15};
constexpr float cold[5] = {0, 0, 0, 0, 0};
constexpr float cold_radius[5] = {10, 5, 4, 3, 2};

std::string example(const char* name) {
    return std::string(VEXLO_SOURCE_DIR) + "/examples/" + name;
}

// The positions of g's nodes in chain order.
std::vector<std::pair<std::int32_t, std::int32_t>> positions(const graph* g) {
    // Two graphs compared through this list are matched by place in the chain, not by name, so a
    // copy has to keep its original's chain order.
    std::vector<std::pair<std::int32_t, std::int32_t>> p;
    for (const node* v = g->nodes; v; v = v->next) p.emplace_back(v->x, v->y);
    return p;
}

class anneal_test : public layout_test {};

TEST_F(anneal_test, moves_kept_on_the_examples_are_the_transcriptions) {
    for (const char* file : {"karate.vx", "florentine.vx", "shapes.vx"}) {
        for (unsigned seed : {1u, 2u, 3u}) {
            reset_program_state();
            graph* g = read_vx(example(file).c_str(), 1);
            ASSERT_NE(g, nullptr) << file;
            // Copied before do_anneal moves anything, so both runs start from the same positions.
            graph* r = copy_graph(g);
            vx_srand(seed);
            do_anneal();
            const auto engine = positions(g);
            // Seeded again so that the transcription draws the same random numbers. There is no
            // new seed between its hot and cold runs: the second goes on from where the first left
            // the sequence, as in do_anneal.
            vx_srand(seed);
            set_graph_viewport();
            const ref_run first = ref_anneal(r, 5, hot, hot_radius);
            set_graph_viewport();
            const ref_run second = ref_anneal(r, 5, cold, cold_radius);
            const auto transcribed = positions(r);
            r->changed = 0;
            destroy_graph(r);
            for (const ref_run* run : {&first, &second}) {
                if (!run->parted) continue;
                // A decision may go the other way only right at its threshold.
                EXPECT_TRUE(run->near_tie)
                    << file << " seed " << seed << ": parted " << run->margin << " from it";
                std::cout << file << " seed " << seed << ": a near-tie " << run->margin
                          << " from its threshold\n";
            }
            // After one decision that differs, the two runs no longer follow the same moves, so
            // final positions are compared only when neither run parted.
            if (first.parted || second.parted) continue;
            EXPECT_EQ(engine, transcribed) << file << " seed " << seed;
            // Guards against a hollow match, in which both layouts agree because hardly anything
            // moved.
            EXPECT_GT(first.moves.size() + second.moves.size(), 20u) << file;
        }
    }
}

TEST_F(anneal_test, cold_passes_never_raise_the_running_energy) {
    ASSERT_NE(read_vx(example("karate.vx").c_str(), 1), nullptr);
    vx_srand(4);
    set_graph_viewport();
    layout_arrays a;
    build_arrays(current_graph, a, true);
    for (int i = 0; i < a.n; ++i) a.candidates.push_back(i);
    edge_dist = jiggle_edge_dist;
    // Computed once, then carried from pass to pass through the pointer, so each pass starts from
    // the total the one before it left.
    float energy = arrays_energy(a);
    for (float radius : cold_radius) {
        const float before = energy;
        const pass_result r = anneal_pass(a, 0, static_cast<int>(radius), &energy);
        EXPECT_LE(energy, before) << radius;
        // At temperature 0 an accepted move has to pay. A pass whose accepted moves all left the
        // energy equal would get past the first check but fail this one.
        if (r.accepted) {
            EXPECT_LT(energy, before) << radius;
        }
    }
}

TEST_F(anneal_test, proposals_keep_the_box_strictly_inside_at_the_radius) {
    graph* g = current(
        "corner wide_node_name_here far; wide_node_name_here@316,440 far@600,20; "
        "corner>far wide_node_name_here>far");
    node* corner = nth_node(g, 1);
    // The width counts from the centre to one side, and x must be greater than it. The smallest
    // legal x is width + 1, so at width + 2 even the radius 2 step straight to the left lands on x
    // = width and must be refused.
    corner->x = corner->width() + 2;  // just inside: most directions lead out
    corner->y = corner->height() + 2;
    vx_srand(8);
    for (int radius : {100, 15, 4, 2}) {
        for (int k = 0; k < 300; ++k) {
            node* moved = nullptr;
            std::int32_t x = 0, y = 0;
            ASSERT_EQ(new_config(radius, 3, &moved, &x, &y), 1);
            const int w = moved->width(), h = moved->height();
            EXPECT_TRUE(w < x && x < curmaxx - w && h < y && y < curmaxy - h)
                << moved->name << " " << x << "," << y;
            // Positions are whole numbers. Rounding can shift x and y by up to 1 each, which
            // changes the distance by at most about 1.41.
            EXPECT_NEAR(std::hypot(x - moved->x, y - moved->y), radius, 1.5) << moved->name;
        }
    }
    EXPECT_EQ(g->changed, 0);  // proposing moves nothing

    // Nowhere inside at this radius: no proposal, after 4,096 draws and a look at every direction.
    corner->x = corner->y = 1;
    // Preset to recognisable values, to show that a call without a proposal leaves its outputs
    // untouched.
    node* moved = nullptr;
    std::int32_t x = -1, y = -1;
    EXPECT_EQ(new_config(2, 1, &moved, &x, &y), 0);
    EXPECT_EQ(moved, nullptr);
    EXPECT_EQ(x, -1);
}

// A pass stops at whichever comes first, the run of bad trials or the limit of 50 per shown node.
// Three nodes allow 150 trials, so a bad_run of 50 ends the first case at 50; two nodes allow 100,
// which comes before a bad_run of 150.
TEST_F(anneal_test, short_radius_passes_last_bad_run_trials) {
    struct pass_case {
        const char* net;
        int bad_run, radius;
        long trials;
        const char* what;
    };
    const pass_case cases[] = {
        {"a b c; a@100,100 b@300,200 c@500,100; a>b b>c", 50, 4, 50, "radius 4: every trial counts as bad"},
        {"a b c; a@100,100 b@300,200 c@500,100; a>b b>c", 7, 2, 7, "a shorter bad run"},
        {"a b; a@100,100 b@300,200; a>b", 150, 3, 100, "the trial limit, 50 per shown node, comes first"},
        {"a b; a@100,100 b@300,200; a>b", 0, 3, 0, "no bad run: no trials"},
        {"a b; a@100,100 b@300,200", 50, 3, 0, "only isolates: no candidates, no trials"},
    };
    for (const pass_case& c : cases) {
        reset_program_state();
        current(c.net);
        bad_run = static_cast<std::int16_t>(c.bad_run);
        set_graph_viewport();
        layout_arrays a;
        build_arrays(current_graph, a, true);
        // Only nodes with a line to another node may be drawn. In the last case this leaves the
        // list empty, and the pass must return without a trial.
        for (int i = 0; i < a.n; ++i)
            if (!is_isolate(a.nodes[i])) a.candidates.push_back(i);
        float energy = arrays_energy(a);
        EXPECT_EQ(anneal_pass(a, 0, c.radius, &energy).trials, c.trials) << c.what;
    }
}

TEST_F(anneal_test, isolates_stand_in_a_column_at_the_right_and_stay) {
    graph* g = current(
        "a b i1 c i2 h i3 k; a@100,100 b@200,200 c@300,100 i1@50,50 i2@60,60 i3@70,70 h@0,0 "
        "k@5,5; a>b b>c c>a i3>i3 b>k; !h !k");
    vx_srand(2);
    do_jiggle();
    set_graph_viewport();
    // i3's loop leaves it an isolate; the hidden h is one too and takes its place in the
    // column, while the hidden k, with a line from b, is none and stays where it was.
    struct spot {
        const char* name;
        int y;
    };
    // The column follows chain order, not the order of the names: it starts at y 10 and goes down
    // 30 for each isolate. Since x is the centre, the boxes line up at their right edges, 10
    // pixels short of the area's edge.
    for (const spot& s : {spot{"i1", 10}, spot{"i2", 40}, spot{"h", 70}, spot{"i3", 100}}) {
        const node* v = findnode(s.name, g);
        EXPECT_EQ(v->x, curmaxx - v->width() - 10) << s.name;
        EXPECT_EQ(v->y, s.y) << s.name;
    }
    EXPECT_EQ(findnode("k", g)->x, 5);
    EXPECT_EQ(g->changed, 1);

    // The second run starts from the layout the first one left, with i1 at y 10, so any other y
    // shows that it was moved.
    separate_isolates = 0;  // now they take part, and move
    vx_srand(2);
    do_jiggle();
    EXPECT_NE(findnode("i1", g)->y, 10);
}

TEST_F(anneal_test, edge_dist_comes_back_after_escape_in_hot_and_cold_passes) {
    current("a b c; a@100,100 b@300,200 c@500,100; a>b b>c");
    // A value unlike the one a run works with, so a run that forgot to restore it would show.
    edge_dist = 123;
    struct run_case {
        const float* temps;
        const char* what;
    };
    for (const run_case& c : {run_case{hot, "hot"}, run_case{cold, "cold"}}) {
        // Queued before the run starts, so pass 1 already finds it. The exact transcript below
        // proves that no second pass was announced.
        key_push(27);
        transcript_to_stdout(true);
        testing::internal::CaptureStdout();
        anneal(5, 0, c.temps, cold_radius);
        const std::string out = testing::internal::GetCapturedStdout();
        transcript_to_stdout(false);
        EXPECT_EQ(edge_dist, 123) << c.what;
        EXPECT_EQ(out,
                  "status: Preparing to anneal..\n"
                  "status: Annealing pass 1. Hit escape to cancel.\n")
            << c.what;
    }
}

TEST_F(anneal_test, escape_ends_the_hot_passes_and_the_cold_ones_still_run) {
    current("a b c; a@100,100 b@300,200 c@500,100; a>b b>c");
    key_push('x');  // other keys are ignored
    key_push(0);
    key_push(72);
    key_push(27);
    transcript_to_stdout(true);
    testing::internal::CaptureStdout();
    do_anneal();
    const std::string out = testing::internal::GetCapturedStdout();
    transcript_to_stdout(false);
    std::string expected =
        "status: Preparing to anneal..\nstatus: Annealing pass 1. Hit escape to cancel.\n"
        "status: Preparing to anneal..\n";
    // The hot run uses up the only Escape, so the cold run finds none and goes through all five
    // passes. Their numbers start at 6 although the hot run stopped in pass 1.
    for (int pass = 6; pass <= 10; ++pass)
        expected += "status: Annealing pass " + std::to_string(pass) + ". Hit escape to cancel.\n";
    EXPECT_EQ(out, expected);
}

TEST_F(anneal_test, a_node_wider_than_the_area_ends_its_run_unmoved) {
    const std::string wide(120, 'W');
    graph* g = current(wide + " a b; " + wide + "@316,200 a@100,100 b@500,300; " + wide + ">a a>b");
    node* w = nth_node(g, 1);
    set_graph_viewport();
    // The test rests on this: x must lie between width and curmaxx - width, and that range is
    // empty once twice the width exceeds curmaxx.
    ASSERT_GT(2 * w->width(), curmaxx);
    // The seed matters here. The run ends when the wide node is drawn and has no place to go, and
    // the last check needs node a to have moved before that.
    vx_srand(6);
    do_anneal();
    EXPECT_EQ(w->x, 316);
    EXPECT_EQ(w->y, 200);
    EXPECT_NE(nth_node(g, 2)->x, 100);  // the others were moved
}

TEST_F(anneal_test, a_seed_repeats_the_layout) {
    graph* g = random_current(12, {30, 60, true, 3, 3});
    graph* again = copy_graph(g);
    graph* other = copy_graph(g);
    auto run = [](graph* net, unsigned seed) {
        // do_anneal works on the global current_graph, so the net is swapped in for the run and
        // the former graph put back afterwards.
        graph* keep = current_graph;
        current_graph = net;
        vx_srand(seed);
        do_anneal();
        current_graph = keep;
        return positions(net);
    };
    const auto first = run(again, 77);
    EXPECT_EQ(run(g, 77), first);
    // A different seed must give a different layout; otherwise the match above could come from a
    // layout that ignores its seed.
    EXPECT_NE(run(other, 78), first);
    // The copies were current only during their runs, so they are destroyed here, while g stays
    // the current graph.
    for (graph* net : {again, other}) {
        net->changed = 0;
        destroy_graph(net);
    }
}

}  // namespace

// The layout energy: the geometric tests on the figures that pin them down,
// the whole energy of small drawings, and the change for one move against
// two whole energies (for the terms it covers completely) and against the
// serial transcription (for all of them, omissions included).
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>

#include "layout/layout.h"
#include "layout/layout_fixture.h"
#include "layout/layout_internal.h"
#include "layout/reference.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "ui/status.h"

namespace {

TEST(energy_geometry, line_cross_figures) {
    struct cross_case {
        // The first segment is (c[0], c[1])-(c[2], c[3]), the second (c[4], c[5])-(c[6], c[7]).
        // The order matters: what counts is that the second segment's ends lie strictly on both
        // sides of the first, so swapping the two can change the answer.
        std::int32_t c[8];
        int crosses;
        const char* what;
    };
    // The last two rows have overlapping extents, so only the side test can turn them down: y - x
    // is -1 at both ends of the parallel one, and -2 and -30 at the ends of the other.
    const cross_case cases[] = {
        {{0, 0, 10, 0, 5, -5, 5, 5}, 1, "a vertical across a horizontal"},
        {{0, 0, 10, 0, 5, 0, 5, 5}, 0, "an end on the line"},
        {{0, 0, 10, 0, 20, -5, 20, 5}, 0, "extents apart"},
        {{0, 0, 10, 0, 10, -5, 10, 5}, 1, "touching extents pass"},
        {{0, 0, 10, 0, 5, -5, 5, 0}, 0, "ending on the first segment"},
        {{5, -5, 5, 0, 0, 0, 10, 0}, 1, "... but the other way round its ends lie on both sides"},
        {{0, 0, 10, 10, 0, 10, 10, 0}, 1, "two diagonals"},
        {{0, 0, 10, 10, 1, 0, 11, 10}, 0, "parallel"},
        {{0, 0, 10, 10, 6, 4, 20, -10}, 0, "ends on one side"},
    };
    for (const cross_case& c : cases)
        EXPECT_EQ(line_cross(c.c[0], c.c[1], c.c[2], c.c[3], c.c[4], c.c[5], c.c[6], c.c[7]), c.crosses)
            << c.what;
}

TEST(energy_geometry, distances_and_distances_to_a_segment) {
    EXPECT_EQ(distance(7, 7, 7, 7), 1);  // coincident points are 1 apart
    // Distances are squares, no root is taken: 3*3 + 4*4 = 25.
    EXPECT_EQ(distance(0, 0, 3, -4), 25);
    struct segment_case {
        std::int32_t c[6];  // segment (x1, y1)-(x2, y2), point (x3, y3)
        float d;
        const char* what;
    };
    // Squares again: (-5, 3) is measured to (0, 0), 25 + 9 = 34. The truncated foot (3, 3) is 1
    // from (4, 3), where the exact foot would give 0.5. The point on the segment gets 1 from the
    // rule for coincident points, so the result can be divided by.
    const segment_case cases[] = {
        {{10, 0, 0, 0, -5, 3}, 34, "before the segment: its second end"},
        {{10, 0, 0, 0, 15, 4}, 41, "beyond it: its first end"},
        {{10, 0, 0, 0, 4, 3}, 9, "beside it: the foot of the perpendicular"},
        {{7, 7, 0, 0, 4, 3}, 1, "the foot (3.5, 3.5) truncated to (3, 3)"},
        {{5, 5, 5, 5, 8, 9}, 25, "a segment of no length: its point"},
        {{10, 0, 0, 0, 4, 0}, 1, "a point on the segment"},
    };
    for (const segment_case& c : cases)
        EXPECT_EQ(edge_distance(c.c[0], c.c[1], c.c[2], c.c[3], c.c[4], c.c[5]), c.d) << c.what;
}

class energy : public layout_test {};

TEST_F(energy, a_line_through_a_box_hits_it_one_inside_does_not) {
    graph* g = current("box a b; box@100,100 a@0,0 b@0,0");
    node* box = nth_node(g, 1);
    node* a = nth_node(g, 2);
    node* b = nth_node(g, 3);
    // The cases use width() and height() as reaches from the centre to the sides, not as full
    // extents: a line from 100 - w + 1 to 100 + w - 1 is still inside.
    const int w = box->width(), h = box->height();
    struct hit_case {
        int ax, ay, bx, by, hits;
        const char* what;
    };
    const hit_case cases[] = {
        {100 - w + 1, 100, 100 + w - 1, 100, 0, "wholly inside"},
        {100, 100, 100, 100 + h + 20, 1, "out through the bottom"},
        {100 - w - 10, 100, 100 + w + 10, 100, 1, "right through"},
        {100 - w - 10, 100 - h - 10, 100 + w + 10, 100 - h - 10, 0, "above it"},
    };
    for (const hit_case& c : cases) {
        a->x = c.ax, a->y = c.ay, b->x = c.bx, b->y = c.by;
        EXPECT_EQ(edge_hits_node(box, a, b), c.hits) << c.what;
        // The position passed in counts, not the one stored in the node. If box->x and box->y were
        // read instead, the two crossing cases would give 1 here.
        EXPECT_EQ(label_hits_node(box, 400, 400, a, b), 0) << c.what << ", the box elsewhere";
    }
}

TEST_F(energy, whole_energies_of_small_drawings) {
    struct energy_case {
        const char* net;
        float node_dist, edge_dist, var_weight, edge_cross_weight, node_cross_weight;
        float energy;
        const char* what;
    };
    // Each row with nodes weighs one term beside the line length, which costs 0.01 times the sum
    // of the squared lengths. Two diagonals of a 100 square give 20000 each, so 400, plus 7 for
    // their crossing. In the spread row the squared lengths are 900 and 1600, and the square of
    // their sum is divided by 3 although there are two lines: 25 + 0.001 * 1286667 is about
    // 1311.7.
    const energy_case cases[] = {
        {"a b; a@10,10 b@40,10; a>b", 1000000, 0, 0, 0, 0, 1000000.0f / 900 + 0.01f * 900,
         "two linked nodes 30 apart, default weights"},
        {"a b; a@10,10 b@10,10", 1000000, 0, 0, 0, 0, 1000000, "two nodes on one spot"},
        {"a b c d; a@0,0 b@100,100 c@0,100 d@100,0; a>b c>d", 0, 0, 0, 7, 0, 7 + 0.01f * 40000,
         "one crossing"},
        {"a b c; a@0,0 b@100,100 c@100,0; a>b a>c c>b", 0, 0, 0, 7, 0, 0.01f * 40000, "lines sharing nodes"},
        {"a b q; a@0,100 b@200,100 q@100,110; a>b", 0, 300, 0, 0, 0, 300.0f / 100 + 0.01f * 40000,
         "a node 10 from a line"},
        {"a b q; a@0,100 b@200,100 q@100,100; a>b", 0, 0, 0, 0, 5, 5 + 0.01f * 40000, "a line through a box"},
        {"a b c; a@0,0 b@30,0 c@0,40; a>b a>c", 0, 0, 0.001f, 0, 0,
         0.01f * 2500 + 0.001f * (900.0f * 900 + 1600.0f * 1600 - 2500.0f * 2500 / 3), "the spread"},
        {"", 1000000, 300, 1, 7, 5, 0, "no nodes"},
    };
    for (const energy_case& c : cases) {
        // The reset has to come before the weights are set. edge_weight is not among them, so the
        // 0.01 in the expected figures is the value the reset leaves.
        reset_program_state();
        current(c.net);
        node_dist = c.node_dist;
        edge_dist = c.edge_dist;
        var_weight = c.var_weight;
        edge_cross_weight = c.edge_cross_weight;
        node_cross_weight = c.node_cross_weight;
        EXPECT_FLOAT_EQ(initial_energy(), c.energy) << c.what;
    }
}

// The terms that energy_change covers whole: repulsion (with same-type
// attraction), the total line length and its spread.  Their change is the
// difference of the energies after and before, and dist_ttl follows the length.
TEST_F(energy, the_change_of_the_complete_terms_is_the_difference_of_two_energies) {
    std::mt19937 rng(5);
    for (unsigned seed = 1; seed <= 20; ++seed) {
        reset_program_state();
        graph* g = random_current(seed, {10, 18, false, seed % 3 == 0 ? 2 : 0, 3});
        type_dist = 250000;
        // The spread works on squares of squared lengths, so its weight must be tiny: one line of
        // 300 already contributes 90000 * 90000, which this weight brings down to 81000.
        var_weight = 0.00001f;
        std::vector<node*> shown;
        for (node* v = g->nodes; v; v = v->next)
            if (v->isin) shown.push_back(v);
        for (int k = 0; k < 5; ++k) {
            node* m = shown[rng() % shown.size()];
            const std::int32_t nx = 15 + rng() % 600, ny = 15 + rng() % 420;
            // This call also sets dist_ttl, the running total that energy_change starts from and
            // updates.
            const float before = initial_energy();
            const float change = energy_change(m, nx, ny);
            // Saved now because the second initial_energy computes dist_ttl afresh. The two totals
            // are compared below.
            const float total = dist_ttl;
            // energy_change only evaluates the move and leaves the node where it was, so the test
            // moves it by hand to get the energy afterwards.
            const std::int32_t ox = m->x, oy = m->y;
            m->x = nx, m->y = ny;
            const float after = initial_energy();
            // The difference of two large floats keeps few correct digits, so the tolerance grows
            // with both energies. The constant covers drawings whose energies are small.
            EXPECT_NEAR(change, after - before, 1e-5 * (std::fabs(before) + std::fabs(after)) + 1e-3) << seed;
            EXPECT_NEAR(total, dist_ttl, 1e-5 * dist_ttl) << seed;
            // Every trial move starts from the same drawing.
            m->x = ox, m->y = oy;
        }
    }
}

// All eight weights, self-loops and hidden nodes: the change, the running
// total and the whole energy agree with the transcription to within their rounding.
TEST_F(energy, change_and_energy_follow_the_transcription_with_every_weight) {
    std::mt19937 rng(9);
    for (unsigned seed = 1; seed <= 30; ++seed) {
        reset_program_state();
        // Up to two nodes are hidden for odd seeds, none for even ones, and lines from a node to
        // itself may occur for each.
        graph* g = random_current(seed, {9, 22, true, seed % 2 ? 2 : 0, 2});
        node_dist = 1000;
        type_dist = 400;
        edge_dist = 1000;
        edge_weight = 0.02f;
        var_weight = 0.0001f;
        edge_cross_weight = 30;
        node_cross_weight = 20;
        float ref_total = 0;
        const float ref_energy = ref_initial_energy(g, &ref_total);
        EXPECT_NEAR(initial_energy(), ref_energy, 1e-5 * std::fabs(ref_energy)) << seed;
        EXPECT_NEAR(dist_ttl, ref_total, 1e-6 * ref_total) << seed;
        std::vector<node*> shown;
        for (node* v = g->nodes; v; v = v->next)
            if (v->isin) shown.push_back(v);
        for (int k = 0; k < 8; ++k) {
            node* m = shown[rng() % shown.size()];
            const std::int32_t nx = 15 + rng() % 600, ny = 15 + rng() % 420;
            float total = ref_total;
            double size = 0;
            const float expected = ref_energy_change(g, m, nx, ny, &total, &size);
            // Both sides start from the transcription's total, so a rounding difference between
            // the two whole energies cannot leak into the comparison of the change.
            dist_ttl = ref_total;
            const float got = energy_change(m, nx, ny);
            // Large terms can cancel to a small change, so the tolerance follows size, which the
            // transcription reports, and not the change itself.
            EXPECT_NEAR(got, expected, 1e-6 * size + 1e-4) << "seed " << seed << " move " << k;
            EXPECT_NEAR(dist_ttl, total, 1e-6 * (std::fabs(total) + ref_total)) << seed;
        }
    }
}

// An omission the description keeps: the moved node's own lines passing near
// other nodes are not part of the change.
TEST_F(energy, the_moved_nodes_lines_near_other_nodes_are_left_out) {
    graph* g = current("a b q; a@100,300 b@300,300 q@200,100; a>b");
    // With repulsion and line length weighted 0, the nearness of nodes to lines is what remains to
    // be seen, and the change can be compared with exactly 0.
    node_dist = 0;
    edge_weight = 0;
    edge_dist = 1000;
    node* a = nth_node(g, 1);
    const float before = initial_energy();
    EXPECT_EQ(energy_change(a, 140, 0), 0);  // the line a-b would pass 9 from q
    float total = dist_ttl;
    EXPECT_EQ(ref_energy_change(g, a, 140, 0, &total), 0);
    a->x = 140, a->y = 0;
    // The whole energy does see it. Before the move q is 200 from the line, a term of 1000 / 40000
    // = 0.025. Afterwards the foot (194.8, 102.8) is truncated to (194, 102), and 1000 / (36 + 4)
    // = 25.
    EXPECT_GT(initial_energy() - before, 10);
}

TEST_F(energy, a_move_to_the_same_place_changes_nothing) {
    graph* g = random_current(3, {8, 14, true, 1, 2});
    type_dist = 5000;
    edge_dist = 1000;
    var_weight = 0.0001f;
    edge_cross_weight = 30;
    node_cross_weight = 20;
    // Needed for its side effect: without it dist_ttl would not belong to this drawing.
    initial_energy();
    for (node* v = g->nodes; v; v = v->next) {
        if (!v->isin) continue;
        const float total = dist_ttl;
        // Exactly 0, not nearly: the old and the new terms have to be computed alike so that they
        // cancel to the last bit.
        EXPECT_EQ(energy_change(v, v->x, v->y), 0) << v->name;
        EXPECT_EQ(dist_ttl, total) << v->name;
    }
}

TEST_F(energy, ctrl_e_shows_the_energy_and_waits) {
    current("a b; a@10,10 b@40,10; a>b");
    // The key has to be queued before do_energy runs, since the command waits for one.
    key_push(' ');
    transcript_to_stdout(true);
    testing::internal::CaptureStdout();
    do_energy();
    const std::string out = testing::internal::GetCapturedStdout();
    transcript_to_stdout(false);
    // 1000000 / 900 + 0.01 * 900 is 1120.1111..., and the digits after that are those of the
    // nearest float.
    EXPECT_EQ(out, "status: Layout energy is 1120.111084. (Hit any key)\n");
    EXPECT_FALSE(keys_waiting());
}

}  // namespace

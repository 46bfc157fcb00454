// Multidimensional scaling: the searched path lengths against Floyd's
// completion, the description's own cases, the layout against the serial
// transcription, the isolate column, the refusal for memory, and the
// no-coordinates question answered with the two layouts.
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

namespace {

// The scaling's input: the order of the shown nodes, the non-isolates first.
struct order {
    // After construction the first n entries are the linked nodes, which are the rows and columns
    // of the distance matrix. The isolates follow them.
    std::vector<node*> nodes;
    int n = 0;
    explicit order(graph* g) : nodes(g->size) {
        place_isolates_last(g, nodes.data());
        n = g->size - num_isolates(g);
    }
};

// The engine's path lengths as rows.
std::vector<std::vector<std::int16_t>> engine_distances(const order& o) {
    // The matrix takes n * n entries, and two more are allotted behind it. flat_of keeps the same
    // layout, so either buffer can be handed to the engine.
    std::vector<std::int16_t> flat(static_cast<std::size_t>(o.n) * o.n + 2);
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_EQ(mds_distances(o.nodes.data(), o.n, flat.data()), 0);
    std::vector<std::vector<std::int16_t>> rows(o.n);
    // Row i starts at i * n: with n = 3, row 1 is entries 3 to 5.
    for (int i = 0; i < o.n; ++i) rows[i].assign(flat.begin() + i * o.n, flat.begin() + (i + 1) * o.n);
    return rows;
}

std::vector<std::int16_t> flat_of(const std::vector<std::vector<std::int16_t>>& d) {
    std::vector<std::int16_t> flat;
    for (const auto& row : d) flat.insert(flat.end(), row.begin(), row.end());
    flat.resize(flat.size() + 2);
    return flat;
}

class mds : public layout_test {};

TEST_F(mds, searched_path_lengths_are_floyds) {
    const random_recipe recipes[] = {
        {20, 30, true, 3, 3},   // self-loops, hidden nodes
        {30, 14, false, 0, 3},  // several components and isolates
        {12, 60, true, 0, 2},   // dense
        {70, 90, true, 8, 2},   // more than one batch of searches
    };
    int linked = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        for (const random_recipe& s : recipes) {
            reset_program_state();
            graph* g = random_current(seed, s);
            const order o(g);
            // A network of nothing but isolates has no matrix to compare.
            if (o.n == 0) continue;
            auto expected = ref_distances(o.nodes.data(), o.n);
            EXPECT_EQ(engine_distances(o), expected) << "seed " << seed << ", " << s.nodes << " nodes";
            // The bare adjacency, 0 where there is no line. A line counts in both directions
            // whichever way it points, and a self-loop puts a 1 on the diagonal.
            std::vector<std::vector<std::int16_t>> raw(o.n, std::vector<std::int16_t>(o.n, 0));
            for (int i = 0; i < o.n; ++i)
                for (int j = 0; j < o.n; ++j)
                    if (member(o.nodes[j], o.nodes[i]->children)) raw[i][j] = raw[j][i] = 1;
            // What ref_floyd returns is summed over all networks, so the check at the end fails if
            // the recipes no longer yield networks in several pieces.
            linked += ref_floyd(raw);
        }
    }
    EXPECT_GT(linked, 5);  // networks in several pieces were among them
}

TEST_F(mds, two_linked_nodes_end_half_a_unit_either_side) {
    graph* g = current("a b; a>b");
    const order o(g);
    auto d = flat_of(engine_distances(o));
    double x[2], y[2];
    // triangle supplies the starting coordinates that mds_descent then improves in place, so it
    // has to run first.
    triangle(2, d.data(), x, y);
    EXPECT_EQ(mds_descent(2, d.data(), x, y), 2);  // the stress is 0 from the start
    ASSERT_EQ(mds_layout(), 1);
    EXPECT_EQ(nth_node(g, 1)->ux, -0.5f);
    EXPECT_EQ(nth_node(g, 2)->ux, 0.5f);
    EXPECT_EQ(nth_node(g, 1)->uy, 0);
    EXPECT_EQ(nth_node(g, 2)->uy, 0);
    // A layout asked for directly marks the network as changed.
    EXPECT_EQ(g->changed, 1);
}

TEST_F(mds, a_path_of_three_lies_on_a_line_its_middle_between_its_ends) {
    // Both lines point at b, yet a and c are 2 apart, because path lengths ignore direction. The
    // positions -1, 0 and 1 fit all three distances exactly.
    graph* g = current("a b c; a>b c>b");
    ASSERT_EQ(mds_layout(), 1);
    EXPECT_EQ(nth_node(g, 1)->ux, -1);
    EXPECT_EQ(nth_node(g, 2)->ux, 0);
    EXPECT_EQ(nth_node(g, 3)->ux, 1);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(nth_node(g, i)->uy, 0) << i;
}

TEST_F(mds, two_triangles_are_joined_by_one_line_between_their_far_nodes) {
    graph* g = current("a b c d e f; a>b b>c c>a d>e e>f f>d");
    const auto d = engine_distances(order(g));
    EXPECT_EQ(d[0][3], 1);  // a and d, the first far nodes found
    // The joining line counts as an ordinary step: a-d-e is 2, and b-a-d-e is 3. Inside a triangle
    // the lengths stay 1.
    EXPECT_EQ(d[0][4], 2);
    EXPECT_EQ(d[1][4], 3);
    EXPECT_EQ(d[1][2], 1);
}

TEST_F(mds, isolates_stand_in_a_column_a_twentieth_of_the_height_apart) {
    // A triangle with a tail gives the drawing some height. A plain path would lie flat, and the
    // step between isolates would be 0.
    std::string net = "a b c d; a>b b>c c>a c>d";
    for (int i = 0; i < 25; ++i) net += " i" + std::to_string(i);
    graph* g = current(net);
    ASSERT_EQ(mds_layout(), 1);
    const double step = (g->maxy - g->miny) / 20;
    ASSERT_GT(step, 0);
    for (int i = 0; i < 25; ++i) {
        const node* v = nth_node(g, 5 + i);
        EXPECT_EQ(v->ux, static_cast<float>(g->maxx)) << v->name;
        // The last isolate of the list at the bottom value, each earlier one a step further.
        EXPECT_FLOAT_EQ(v->uy, static_cast<float>(g->miny + step * (24 - i))) << v->name;
        // The column may rise above the linked part, and maxy does not grow with it. Twenty steps
        // reach maxy, so i = 4 stands level with it and only the first four are higher. The small
        // margin keeps rounding from counting as higher.
        EXPECT_EQ(v->uy > g->maxy + 1e-6, i < 4) << v->name;
    }
}

TEST_F(mds, a_first_step_that_raises_the_stress_is_the_layout) {
    int found = 0;
    for (unsigned seed = 1; seed <= 300 && found < 3; ++seed) {
        reset_program_state();
        graph* g = random_current(seed, {7, 9, false, 0, 1});
        const order o(g);
        // Two linked nodes start with a stress of 0, so they are no use here.
        if (o.n < 3) continue;
        const auto d = ref_distances(o.nodes.data(), o.n);
        std::vector<double> x, y, dx, dy;
        ref_triangle(d, x, y);
        // For seven linked nodes t is 17 / 8.5, about 2, and the first step moves each node by 0.3
        // times its dx and dy.
        const double t = 0.85 * 20 / std::pow(o.n, 1.1);
        const double s0 = ref_getstress(d, dx, dy, x, y, 1e37);
        std::vector<double> px(o.n), py(o.n);
        // The stepped positions are worked out before ref_getstress is called again, since that
        // call is handed the same dx and dy.
        for (int i = 0; i < o.n; ++i) px[i] = x[i] + dx[i] * (0.15 * t), py[i] = y[i] + dy[i] * (0.15 * t);
        if (ref_getstress(d, dx, dy, px, py, s0) <= s0) continue;
        ++found;
        auto flat = flat_of(d);
        std::vector<double> ex(x), ey(y);
        // The descent stops after the raising step and keeps it: the coordinates compared below
        // are the stepped ones, not those of the start with their lower stress.
        EXPECT_EQ(mds_descent(o.n, flat.data(), ex.data(), ey.data()), 2) << seed;
        for (int i = 0; i < o.n; ++i) {
            EXPECT_NEAR(ex[i], px[i], 1e-9) << seed;
            EXPECT_NEAR(ey[i], py[i], 1e-9) << seed;
        }
    }
    // Without this the test would pass having checked nothing if no seed gave such a start.
    EXPECT_GT(found, 0);
}

TEST_F(mds, the_layout_follows_the_serial_transcription) {
    for (unsigned seed = 1; seed <= 25; ++seed) {
        reset_program_state();
        // The networks grow with the seed, from 11 nodes and 14 attempted lines to 83 and 110.
        // Even seeds allow self-loops.
        graph* g = random_current(seed, {8 + static_cast<int>(seed) * 3, 10 + static_cast<int>(seed) * 4,
                                         seed % 2 == 0, static_cast<int>(seed % 3), 2});
        const order o(g);
        if (o.n < 2) continue;
        // Both descents get the same distances, so a difference can only come from the starting
        // triangle or the descent.
        const auto d = ref_distances(o.nodes.data(), o.n);
        std::vector<double> rx, ry;
        ref_triangle(d, rx, ry);
        const int ref_iterations = ref_descent(d, rx, ry);
        auto flat = flat_of(d);
        std::vector<double> x(o.n), y(o.n);
        triangle(o.n, flat.data(), x.data(), y.data());
        // Equal counts are a strict check, as one stopping decision taken differently would show
        // here before the coordinates are compared.
        EXPECT_EQ(mds_descent(o.n, flat.data(), x.data(), y.data()), ref_iterations) << seed;
        for (int i = 0; i < o.n; ++i) {
            EXPECT_NEAR(x[i], rx[i], 1e-9) << seed << " node " << i;
            EXPECT_NEAR(y[i], ry[i], 1e-9) << seed << " node " << i;
        }
        ASSERT_EQ(mds_layout(), 1);
        for (int i = 0; i < o.n; ++i) {
            // ux and uy are compared far more loosely than the doubles above, with a tolerance
            // relative to the coordinate.
            EXPECT_NEAR(o.nodes[i]->ux, rx[i], 1e-5 * (1 + std::fabs(rx[i]))) << seed;
            EXPECT_NEAR(o.nodes[i]->uy, ry[i], 1e-5 * (1 + std::fabs(ry[i]))) << seed;
        }
    }
}

TEST_F(mds, the_florentine_isolate_stands_at_the_right) {
    graph* g = read_vx((std::string(VEXLO_SOURCE_DIR) + "/examples/florentine.vx").c_str(), 1);
    ASSERT_NE(g, nullptr);
    ASSERT_EQ(mds_layout(), 1);
    // The layout writes ux and uy. The viewport has to be set afresh before x, y and onscreen()
    // are looked at.
    set_graph_viewport();
    const node* pucci = findnode("Pucci", g);
    for (const node* v = g->nodes; v; v = v->next) {
        EXPECT_TRUE(v->onscreen()) << v->name;
        if (v != pucci) {
            // The + 1 lets another node's right side be level with the isolate's, but not beyond
            // it.
            EXPECT_LT(v->x + v->width(), pucci->x + pucci->width() + 1) << v->name;
        }
    }
    EXPECT_EQ(pucci->ux, static_cast<float>(g->maxx));
}

TEST_F(mds, without_room_nothing_changes) {
    graph* g = current("a b c; a@10,20 b@30,40 c@50,60; a>b b>c");
    mds_memory_limit = 100;
    key_push(' ');
    transcript_to_stdout(true);
    testing::internal::CaptureStdout();
    EXPECT_EQ(mds_layout(), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    transcript_to_stdout(false);
    EXPECT_EQ(out, "status: Not enough space\n");
    EXPECT_FALSE(keys_waiting());  // the key was waited for
    // The refusal comes before anything is written: the old position stands, ux is untouched and
    // the network is not marked as changed.
    EXPECT_EQ(nth_node(g, 2)->x, 30);
    EXPECT_EQ(nth_node(g, 2)->ux, 0);
    EXPECT_EQ(g->changed, 0);

    mds_memory_limit = 0;
    // This releases the previous network, so g must not be used from here on.
    current("a b");  // only isolates: nothing to place
    // The return value is 0 both for a refusal and for nothing to place, so it does not tell a
    // caller which of them happened.
    EXPECT_EQ(mds_layout(), 0);
}

// A network without coordinates, placed as the question's answer says.
TEST_F(mds, the_no_coordinates_question_places_every_node_inside) {
    const std::string file =
        std::string(VEXLO_SOURCE_DIR) + "/tests/layout/fixtures/karate_no_coordinates.vx";
    struct answer_case {
        std::vector<int> keys;
        std::size_t questions;
        const char* what;
    };
    // 13 is the Enter key. In the last row the space answers the wait after the refusal, and the
    // keys behind it answer the second question.
    const answer_case cases[] = {
        {{'M', 13}, 1, "MDS"},
        {{13}, 1, "Anneal, the default"},
        {{'M', 13, ' ', 'R', 13}, 2, "MDS without room: asked again, then Random"},
    };
    for (const answer_case& c : cases) {
        reset_program_state();
        // A fixed seed makes the annealed and the random placement the same on every run.
        vx_srand(1);
        if (c.questions == 2) mds_memory_limit = 100;
        // All answers are queued beforehand because the question is asked inside read_vx.
        for (int k : c.keys) key_push(k);
        transcript_to_stdout(true);
        testing::internal::CaptureStdout();
        graph* g = read_vx(file.c_str(), 1);
        const std::string out = testing::internal::GetCapturedStdout();
        transcript_to_stdout(false);
        ASSERT_NE(g, nullptr) << c.what;
        std::size_t asked = 0;
        // Stepping one past each match lets the next search find the following question instead of
        // the same one again.
        for (std::size_t at = 0;
             (at = out.find("dialog: How should I make node coordinates?", at)) != std::string::npos; ++at)
            ++asked;
        EXPECT_EQ(asked, c.questions) << c.what;
        set_graph_viewport();
        for (const node* v = g->nodes; v; v = v->next)
            EXPECT_TRUE(v->onscreen()) << c.what << ": " << v->name;
        // Coordinates made while reading do not count as an edit, unlike a call of mds_layout on a
        // network already current.
        EXPECT_EQ(g->changed, 0) << c.what;
    }
}

}  // namespace

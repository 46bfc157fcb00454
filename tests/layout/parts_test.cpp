// The energy change computed in parts: the helper threads hand every part of
// every job back once, in its place, and the change has the same bits with 4
// or 8 lanes and with or without helpers; with many lines (several parts, the
// helpers at work) it still follows the serial transcription.
#include <gtest/gtest.h>

#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "layout/layout.h"
#include "layout/layout_fixture.h"
#include "layout/layout_internal.h"
#include "layout/reference.h"

namespace {

struct counted_job {
    int number;
    std::atomic<int>* runs;  // per part
};

void counted_part(const void* job, int p, void* result) {
    counted_job j;
    std::memcpy(&j, job, sizeof j);
    j.runs[p].fetch_add(1);
    const int value = j.number * 10 + p;
    std::memcpy(result, &value, sizeof value);
}

TEST(layout_parts, every_part_of_every_job_comes_back_once_in_its_place) {
    std::atomic<int> runs[energy_parts] = {};
    alignas(16) unsigned char results[energy_parts * part_result_bytes];
    constexpr int jobs = 20000;
    for (int k = 0; k < jobs; ++k) {
        const counted_job j{k, runs};
        run_parts(counted_part, &j, sizeof j, results, true);
        for (int p = 0; p < energy_parts; ++p) {
            int value = 0;
            std::memcpy(&value, results + p * part_result_bytes, sizeof value);
            ASSERT_EQ(value, k * 10 + p) << "job " << k << " part " << p;
        }
    }
    for (int p = 0; p < energy_parts; ++p) EXPECT_EQ(runs[p].load(), jobs) << p;
}

class energy_parts_test : public layout_test {};

// The drawings: sizes on both sides of the helpers' threshold, with and
// without positions beyond small_limit (the double numerators), with types.
struct drawing_case {
    int nodes, lines;
    bool far;
    float type_weight;
};
const drawing_case drawings[] = {
    {5, 7, false, 0},    {37, 90, false, 400},  {37, 90, true, 0},        {300, 900, false, 400},
    {300, 900, true, 0}, {700, 2100, false, 0}, {700, 2100, true, 30000},
};

void set_up(unsigned seed, const drawing_case& c) {
    reset_program_state();
    graph* g = random_current(seed, {c.nodes, c.lines, true, c.nodes / 20, 3});
    if (c.far) {
        int k = 0;
        for (node* v = g->nodes; v; v = v->next)
            if (++k % 7 == 0) v->x += 4000;
    }
    edge_dist = jiggle_edge_dist;
    type_dist = c.type_weight;
}

TEST_F(energy_parts_test, same_bits_with_four_or_eight_lanes_and_with_or_without_helpers) {
    unsigned seed = 0;
    for (const drawing_case& c : drawings) {
        set_up(++seed, c);
        layout_arrays a;
        build_arrays(current_graph, a, false);
        arrays_energy(a);
        const float total = dist_ttl;
        std::mt19937 rng(seed);
        for (int k = 0; k < 60; ++k) {
            const int m = static_cast<int>(rng() % a.n);
            const std::int32_t nx = a.x[m] + static_cast<int>(rng() % 41) - 20;
            const std::int32_t ny = a.y[m] + static_cast<int>(rng() % 41) - 20;
            std::uint32_t bits[4];
            int i = 0;
            for (lane_block_choice lanes_taken : {lane_blocks_auto, lane_blocks_narrow})
                for (bool helpers : {true, false}) {
                    lane_blocks = lanes_taken;
                    helpers_allowed = helpers;
                    dist_ttl = total;
                    bits[i++] = std::bit_cast<std::uint32_t>(arrays_energy_change(a, m, nx, ny));
                }
            for (int j = 1; j < 4; ++j)
                ASSERT_EQ(bits[j], bits[0]) << c.nodes << " nodes, move " << k << ", way " << j;
        }
    }
}

TEST_F(energy_parts_test, many_lines_follow_the_transcription) {
    for (const drawing_case& c : {drawings[5], drawings[6]}) {
        set_up(77, c);
        graph* g = current_graph;
        float ref_total = 0;
        ref_initial_energy(g, &ref_total);
        initial_energy();
        // The serial sum's own rounding grows with its terms: about sqrt(terms) units of the last place.
        const double rounding = 4 * std::sqrt(static_cast<double>(c.lines + c.nodes)) * 0x1p-24;
        std::vector<node*> shown;
        for (node* v = g->nodes; v; v = v->next)
            if (v->isin) shown.push_back(v);
        std::mt19937 rng(5);
        for (int k = 0; k < 6; ++k) {
            node* m = shown[rng() % shown.size()];
            const std::int32_t nx = m->x + static_cast<int>(rng() % 21) - 10,
                               ny = m->y + static_cast<int>(rng() % 21) - 10;
            float total = ref_total;
            double size = 0;
            const float expected = ref_energy_change(g, m, nx, ny, &total, &size);
            dist_ttl = ref_total;
            EXPECT_NEAR(energy_change(m, nx, ny), expected, rounding * size + 1e-4)
                << c.nodes << " nodes, move " << k;
        }
    }
}

}  // namespace

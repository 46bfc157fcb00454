// The annealing settings dialog: weights shown relative to their defaults, a
// typed value stored times its divisor, the plain view, and every weight left
// bit for bit as it was when nothing (or something else) is set.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "layout/layout.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "shell/shell.h"

namespace {

// Keys that choose button `index` of the dialog (0 is Cancel, the default),
// then type `answer` and Enter (none for an empty answer text and index 0).
void choose(int index, const std::string& answer) {
    for (int i = 0; i < index; ++i) key_push_extended(80);  // the down arrow
    key_push(13);
    if (index == 0) return;
    for (char c : answer) key_push(c);
    key_push(13);
}

std::string aset_transcript() {
    transcript_to_stdout(true);
    testing::internal::CaptureStdout();
    do_aset();
    std::string out = testing::internal::GetCapturedStdout();
    transcript_to_stdout(false);
    return out;
}

std::uint32_t bits(float f) {
    return std::bit_cast<std::uint32_t>(f);
}

// Every weight of the dialog, as bits.
std::vector<std::uint32_t> weights() {
    return {bits(node_dist),         bits(edge_dist),
            bits(jiggle_edge_dist),  bits(type_dist),
            bits(edge_weight),       bits(var_weight),
            bits(edge_cross_weight), bits(node_cross_weight),
            std::uint32_t(bad_run),  std::uint32_t(separate_isolates),
            std::uint32_t(normalise)};
}

TEST(aset, defaults_show_as_one_and_a_typed_value_is_multiplied_back) {
    choose(1, "2");
    const std::string out = aset_transcript();
    EXPECT_EQ(out.substr(0, out.find('\n')),
              "dialog: Choose an option to set | Cancel | Node repulsion: 1.000000 | "
              "Edge repulsion for large steps: 0.000000 | Edge repulsion for jiggle steps: 1.000000 | "
              "Attraction on nodes of same type: 0.000000 | Edge length weight: 1.000000 | "
              "Edge length variance weight: 0.000000 | Edge crossing weight: 0.000000 | "
              "Weight on a node hitting an edge: 0.000000 | Number of bad trials in a row: 50 | "
              "Separate isolates: Yes | Show normalised values: Yes");
    EXPECT_NE(out.find("prompt: Node repulsion:  (1.000000): \n"), std::string::npos) << out;
    EXPECT_EQ(node_dist, 2000000);
}

TEST(aset, without_normalising_weights_show_and_take_their_own_values) {
    normalise = 0;
    choose(1, "3");
    const std::string out = aset_transcript();
    EXPECT_NE(out.find("| Node repulsion: 1000000.000000 |"), std::string::npos) << out;
    EXPECT_NE(out.find("| Edge length weight: 0.010000 |"), std::string::npos) << out;
    EXPECT_EQ(node_dist, 3);
}

TEST(aset, weights_not_set_keep_every_bit) {
    struct keep_case {
        int button;
        const char* answer;
        int changed;  // index into weights(), or -1
        const char* what;
    };
    const keep_case cases[] = {
        {0, "", -1, "Cancel"},
        {1, "abc", -1, "no number typed"},
        {1, "", -1, "an empty answer"},
        {1, "2", 0, "another weight set"},
        {9, "9", 8, "the bad run, shown as it is"},
        {11, "n", 10, "the normalising switch"},
        {1, "1e38", -1, "a product beyond float"},
    };
    for (const keep_case& c : cases) {
        reset_program_state();
        // Dividing these by their divisors and multiplying back would move them.
        edge_weight = 0.023f;
        node_cross_weight = 0.031f;
        edge_dist = 3.3f;
        std::vector<std::uint32_t> expected = weights();
        choose(c.button, c.answer);
        aset_transcript();
        std::vector<std::uint32_t> got = weights();
        if (c.changed >= 0) {
            EXPECT_NE(got[c.changed], expected[c.changed]) << c.what;
            got[c.changed] = expected[c.changed];
        }
        EXPECT_EQ(got, expected) << c.what;
        EXPECT_FALSE(keys_waiting()) << c.what;
    }
}

}  // namespace

// The layout's settings: the energy weights, the annealing switches, the
// settings dialog's tables annealopts and normopts, and do_aset, which shows
// the weights relative to their defaults.  Writes the settings it names.
#include "layout/layout.h"

#include <array>
#include <bit>
#include <cmath>

#include "layout/layout_internal.h"
#include "ui/options.h"

float node_dist = 1000000;
float type_dist = 0;
float edge_dist = 0;
float jiggle_edge_dist = 100000;
float edge_weight = 0.01f;
float var_weight = 0;
float edge_cross_weight = 0;
float node_cross_weight = 0;
std::int16_t bad_run = 50;
std::int16_t separate_isolates = 1;
std::int16_t normalise = 1;

namespace {

// The divisors of the normalised view: the defaults of the weights (or a
// typical size for those whose default is 0), never changed.
float nnode_dist = 1000000;
float ntype_dist = 1000000;
float nedge_dist = 100000;
float njiggle_edge_dist = 100000;
float nedge_weight = 0.01f;
float nvar_weight = 0.00001f;
float nedge_cross_weight = 100000;
float nnode_cross_weight = 100000;

}  // namespace

constinit const optstruct annealopts[annealopts_size] = {
    {"Node repulsion: ", nullptr, &node_dist, opt_real},
    {"Edge repulsion for large steps: ", nullptr, &edge_dist, opt_real},
    {"Edge repulsion for jiggle steps: ", nullptr, &jiggle_edge_dist, opt_real},
    {"Attraction on nodes of same type: ", nullptr, &type_dist, opt_real},
    {"Edge length weight: ", nullptr, &edge_weight, opt_real},
    {"Edge length variance weight: ", nullptr, &var_weight, opt_real},
    {"Edge crossing weight: ", nullptr, &edge_cross_weight, opt_real},
    {"Weight on a node hitting an edge: ", nullptr, &node_cross_weight, opt_real},
    {"Number of bad trials in a row: ", &bad_run, nullptr, opt_int},
    {"Separate isolates: ", &separate_isolates, nullptr, opt_yesno},
    {"Show normalised values: ", &normalise, nullptr, opt_yesno},
};

constinit const optstruct normopts[annealopts_size] = {
    {"", nullptr, &nnode_dist, opt_real},
    {"", nullptr, &nedge_dist, opt_real},
    {"", nullptr, &njiggle_edge_dist, opt_real},
    {"", nullptr, &ntype_dist, opt_real},
    {"", nullptr, &nedge_weight, opt_real},
    {"", nullptr, &nvar_weight, opt_real},
    {"", nullptr, &nedge_cross_weight, opt_real},
    {"", nullptr, &nnode_cross_weight, opt_real},
    {"", nullptr, nullptr, opt_int},
    {"", nullptr, nullptr, opt_int},
    {"", nullptr, nullptr, opt_int},
};

namespace {

// The divisor of row i, or null when the row is shown as it is.
const float* divisor_of(int i) {
    const optstruct& row = annealopts[i];
    const float* div = normopts[i].fval;
    if (row.readtype != opt_real || !row.fval || !div || *div == 0) return nullptr;
    return div;
}

}  // namespace

void do_aset() {
    const std::int16_t oldnorm = normalise;  // a change of the switch shows from the next time on
    std::array<float, annealopts_size> exact{}, shown{};
    if (oldnorm) {
        for (int i = 0; i < annealopts_size; ++i) {
            if (const float* div = divisor_of(i)) {
                exact[i] = *annealopts[i].fval;
                shown[i] = exact[i] / *div;
                *annealopts[i].fval = shown[i];
            }
        }
    }
    do_optset(annealopts, annealopts_size);
    if (!oldnorm) return;
    for (int i = 0; i < annealopts_size; ++i) {
        const float* div = divisor_of(i);
        if (!div) continue;
        float& target = *annealopts[i].fval;
        // Dividing and multiplying back can move a weight by a unit in its last
        // place, so a weight left alone gets its exact value back.
        if (std::bit_cast<std::uint32_t>(target) == std::bit_cast<std::uint32_t>(shown[i])) {
            target = exact[i];
            continue;
        }
        const float product = target * *div;
        // A typed value whose product is beyond float would make every energy
        // infinite: the weight keeps its old value instead.
        target = std::isfinite(product) ? product : exact[i];
    }
}

void reset_layout_state() {
    node_dist = 1000000;
    type_dist = 0;
    edge_dist = 0;
    jiggle_edge_dist = 100000;
    edge_weight = 0.01f;
    var_weight = 0;
    edge_cross_weight = 0;
    node_cross_weight = 0;
    bad_run = 50;
    separate_isolates = 1;
    normalise = 1;
    dist_ttl = 0;
    mds_memory_limit = 0;
    lane_blocks = lane_blocks_auto;
    helpers_allowed = true;
}

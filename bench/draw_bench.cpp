// Speed of the full redraw: display_graph on networks of 100, 1,000 and 5,000
// nodes with about three lines per node, all straight or one line in ten
// curved; and of the morph's frames on such networks.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>

#include "bench_net.h"
#include "draw/draw.h"
#include "draw/morph.h"
#include "model/model.h"
#include "shell/shell.h"
#include "ui/settings.h"

namespace {

// A network of n labelled nodes scattered over the drawing area, in every
// shape, each with three lines to random others; curved_every > 0 curves
// every that many-th line between nodes well apart.
graph* scattered(int n, int curved_every) {
    std::mt19937 rng(42);
    std::uniform_int_distribution<int> x(10, 620), y(10, 440), other(0, n - 1), type(0, 9);
    graph* g = newgraph();
    const std::vector<node*> nodes = chain_nodes(g, n, "n", [&](int, node& v) {
        v.x = x(rng);
        v.y = y(rng);
        v.type[0] = static_cast<std::int16_t>(type(rng));
    });
    int lines = 0;
    for (node* a : nodes)
        for (int k = 0; k < 3; ++k) {
            node* b = nodes[other(rng)];
            if (!link_nodes(a, b)) continue;
            // Curves only between nodes well apart: a curve that stays inside its
            // target's box finds no border crossing and is drawn without its arrowhead.
            const bool apart = std::abs(a->x - b->x) > 40 && std::abs(a->y - b->y) > 40;
            if (curved_every > 0 && apart && ++lines % curved_every == 0) {
                if (bezier* c = make_curve(a->children)) *c = {0.1f, 0.6f, 0.5f, 1.2f};
            }
        }
    return g;
}

void redraw(benchmark::State& state, int curved_every) {
    reset_program_state();
    colourp = 1;
    set_up_colours();
    destroy_graph(current_graph);
    current_graph = scattered(static_cast<int>(state.range(0)), curved_every);
    for (auto _ : state) {
        display_graph(current_graph);
        benchmark::ClobberMemory();
    }
    state.counters["nodes"] = static_cast<double>(state.range(0));
}

void bm_display_graph_straight(benchmark::State& state) {
    redraw(state, 0);
}
void bm_display_graph_curves(benchmark::State& state) {
    redraw(state, 10);
}

BENCHMARK(bm_display_graph_straight)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(bm_display_graph_curves)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// A morph of 10 steps (11 frames, headless: no pacing) between two scatterings
// of the same network, the lines switched halfway: the time per frame shows
// whether the map and the switch stall a frame beside the redraws.
void bm_morph_frame(benchmark::State& state) {
    reset_program_state();
    colourp = 1;
    set_up_colours();
    const int n = static_cast<int>(state.range(0));
    destroy_graph(current_graph);
    current_graph = scattered(n, 0);
    morph_first();
    for (node* v = current_graph->nodes; v; v = v->next) std::swap(v->x, v->y);  // another drawing
    morph_second();
    morph_steps = 10;
    for (auto _ : state) {
        do_morph();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * (morph_steps + 1));  // frames
    state.counters["nodes"] = static_cast<double>(n);
}
BENCHMARK(bm_morph_frame)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

// Speed of dragging: one node with 3, 30 or 300 lines dragged over 200 pointer
// positions in a network of 1,000 nodes, the rubber bands and the node redrawn
// at each step and the whole picture once at the end; and the rubber-band
// rectangle over 200 positions.  Items are pointer steps.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bench_net.h"
#include "draw/draw.h"
#include "interact/interact.h"
#include "model/model.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "shell/shell.h"
#include "ui/mouse.h"
#include "ui/settings.h"

namespace {

constexpr int steps = 200;

// 1,000 nodes scattered over the drawing area with three lines each; node 0
// gets `degree` lines to others as well.
graph* scattered(int degree) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> x(10, 620), y(10, 440), other(1, 999), type(0, 9);
    graph* g = newgraph();
    const std::vector<node*> nodes = chain_nodes(g, 1000, "n", [&](int i, node& v) {
        v.x = i == 0 ? 100 : x(rng);
        v.y = i == 0 ? 100 : y(rng);
        v.type[0] = static_cast<std::int16_t>(type(rng));
    });
    for (node* a : nodes)
        for (int k = 0; k < 3; ++k) link_nodes(a, nodes[other(rng)]);
    for (int k = 0; k < degree; ++k) link_nodes(nodes[0], nodes[other(rng)]);
    return g;
}

// A script moving the pointer through `steps` positions from (106, 122), then releasing.
void feed_drag() {
    std::string text = "wait\n";
    for (int i = 1; i <= steps; ++i)
        text += "move " + std::to_string(106 + i * 2) + " " + std::to_string(122 + i) + "\n";
    text += "release left\n";
    std::vector<script_action> actions;
    std::string error;
    parse_script(text, "bench", &actions, &error);
    headless_start(std::move(actions), 1);
    mouse_driver_move(106, 122);
    mouse_driver_button(0, true);
    mouse_driver_presses(0);
}

void drag(benchmark::State& state) {
    reset_program_state();
    colourp = 1;
    set_up_colours();
    destroy_graph(current_graph);
    current_graph = scattered(static_cast<int>(state.range(0)));
    display_graph(current_graph);
    set_video_mode(18);
    create_mouse();
    for (auto _ : state) {
        state.PauseTiming();
        node* n = current_graph->nodes;
        while (n->name != "n0") n = n->next;
        n->x = n->y = 100;
        feed_drag();
        state.ResumeTiming();
        move_node(n, 0);
    }
    state.SetItemsProcessed(state.iterations() * steps);
    delete_mouse();
    current_graph->changed = 0;
}
BENCHMARK(drag)->Arg(3)->Arg(30)->Arg(300)->Unit(benchmark::kMillisecond);

void band(benchmark::State& state) {
    reset_program_state();
    set_video_mode(18);
    create_mouse();
    for (auto _ : state) {
        state.PauseTiming();
        feed_drag();
        state.ResumeTiming();
        rubberband(0, 15);
    }
    state.SetItemsProcessed(state.iterations() * steps);
    delete_mouse();
}
BENCHMARK(band)->Unit(benchmark::kMillisecond);

}  // namespace

// The undo history on a network of 5,000 nodes with about three lines per
// node, two fields and some curves: taking the state a step keeps, the cost
// every dispatched command pays (the state before and after, compared), and
// undoing a layout with its one redraw.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bench_net.h"
#include "draw/draw.h"
#include "model/model.h"
#include "shell/shell.h"
#include "shell/undo.h"
#include "ui/settings.h"

namespace {

// A current graph of n nodes scattered over the drawing area with two named
// fields and three lines per node to random others, one line in ten curved.
void use_network(int n) {
    reset_program_state();
    colourp = 1;
    set_up_colours();
    std::mt19937 rng(16);
    std::uniform_int_distribution<int> x(10, 620), y(10, 440), other(0, n - 1), value(0, 3);
    graph* g = newgraph();
    g->numfields = 2;
    g->fieldnames[0] = "group";
    g->fieldnames[1] = "role";
    for (int v = 0; v < 4; ++v) {
        g->types[0][v] = "g" + std::to_string(v);
        g->types[1][v] = "r" + std::to_string(v);
    }
    const std::vector<node*> nodes = chain_nodes(g, n, "n", [&](int, node& v) {
        v.x = x(rng);
        v.y = y(rng);
        v.type[0] = static_cast<std::int16_t>(value(rng));
        v.type[1] = static_cast<std::int16_t>(value(rng));
    });
    int lines = 0;
    for (node* a : nodes)
        for (int k = 0; k < 3; ++k) {
            node* b = nodes[static_cast<std::size_t>(other(rng))];
            if (!link_nodes(a, b)) continue;
            if (++lines % 10 == 0) {
                *make_curve(a->children) = {0.2f, 0.6f, 0.5f, 1.1f};
                *make_curve(b->parents) = {0.5f, -0.1f, 0.8f, 0.4f};
            }
        }
    build_saveorder(g);
    current_graph->changed = 0;
    destroy_graph(current_graph);
    current_graph = g;
}

void BM_take_state(benchmark::State& state) {
    use_network(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        program_state s;
        benchmark::DoNotOptimize(take_state(&s));
    }
    program_state s;
    take_state(&s);
    state.counters["bytes"] = static_cast<double>(state_bytes(s));
}
BENCHMARK(BM_take_state)->Arg(5000)->Unit(benchmark::kMillisecond);

// What the event loop adds to a command that changes nothing.
void BM_step_without_change(benchmark::State& state) {
    use_network(static_cast<int>(state.range(0)));
    for (auto _ : state) as_step("Nothing", [] {});
}
BENCHMARK(BM_step_without_change)->Arg(5000)->Unit(benchmark::kMillisecond);

// A layout that moves every node, run as a step.
void mirrored_layout() {
    as_step("Random", [] {
        for (node* n = current_graph->nodes; n; n = n->next) {
            n->x = 630 - n->x;
            n->y = 450 - n->y;
        }
    });
}

// What an undo of a layout does besides redrawing: the state now taken (for
// the redo), the state before put back into the nodes in place.
void BM_put_back_layout(benchmark::State& state) {
    use_network(static_cast<int>(state.range(0)));
    program_state before, after;
    take_state(&before);
    mirrored_layout();
    take_state(&after);
    for (auto _ : state) {
        program_state now;
        take_state(&now);
        put_back_state(now.net.nodes[0].x == before.net.nodes[0].x ? after : before, &now);
    }
}
BENCHMARK(BM_put_back_layout)->Arg(5000)->Unit(benchmark::kMillisecond);

// The same for an edit that changed the lines: the nodes and lines built anew.
void BM_put_back_rebuilt(benchmark::State& state) {
    use_network(static_cast<int>(state.range(0)));
    program_state s;
    take_state(&s);
    for (auto _ : state) {
        program_state now;
        take_state(&now);
        put_back_state(s);
    }
}
BENCHMARK(BM_put_back_rebuilt)->Arg(5000)->Unit(benchmark::kMillisecond);

// The one redraw that ends an undo, alone.
void BM_redraw(benchmark::State& state) {
    use_network(static_cast<int>(state.range(0)));
    for (auto _ : state) display_graph(current_graph);
}
BENCHMARK(BM_redraw)->Arg(5000)->Unit(benchmark::kMillisecond);

// Undo and redo of a layout that moved every node, each putting the network
// back and redrawing it once.
void BM_undo_layout(benchmark::State& state) {
    use_network(static_cast<int>(state.range(0)));
    mirrored_layout();
    for (auto _ : state) {
        do_undo();
        do_redo();
    }
    state.counters["per_walk_ms"] =
        benchmark::Counter(2.0 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_undo_layout)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

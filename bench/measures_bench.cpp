// Speed of the measures on directed random networks (mean out-degree 3, a
// fixed seed) of 1,000 and 5,000 nodes: all five measures' counts with the
// component cache out of date and no screen (at most 0.5 s at 5,000 nodes),
// each measure alone, common deference on a random network without cycles,
// hierarchy with its red marking drawn headless, and the matrix view.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench_net.h"
#include "draw/draw.h"
#include "interact/interact.h"
#include "measures/measures.h"
#include "model/model.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "ui/screen.h"
#include "ui/settings.h"

namespace {

// n nodes scattered over the drawing area, two values in field 0, and 3 n
// lines drawn at random (without loops or a second line between the same
// two nodes in the same direction); with acyclic set each runs from an
// earlier node to a later one, so the network has no cycle.
graph* random_network(int n, bool acyclic) {
    std::mt19937 rng(2024);
    std::uniform_int_distribution<int> x(10, 620), y(10, 440), other(0, n - 1), value(0, 1);
    graph* g = newgraph();
    const std::vector<node*> nodes = chain_nodes(g, n, "n", [&](int, node& v) {
        v.x = x(rng);
        v.y = y(rng);
        v.type[0] = static_cast<std::int16_t>(value(rng));
    });
    for (int made = 0; made < 3 * n;) {
        int a = other(rng), b = other(rng);
        if (a == b) continue;
        if (acyclic && a > b) std::swap(a, b);
        if (link_nodes(nodes[a], nodes[b])) ++made;
    }
    build_saveorder(g);
    return g;
}

// The network becomes the current graph (the start-up state otherwise).
graph* use(int n, bool acyclic = false) {
    reset_program_state();
    destroy_graph(current_graph);
    current_graph = random_network(n, acyclic);
    return current_graph;
}

// Components and the counts of all five measures, the cache out of date each time.
void BM_all_measures(benchmark::State& state) {
    graph* g = use(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        components_old = 1;
        benchmark::DoNotOptimize(dfs(g));
        benchmark::DoNotOptimize(connectedness(g));
        std::int64_t total = 0, possible = 0;
        benchmark::DoNotOptimize(sparseness(g, &total, &possible));
        const std::unique_ptr<reach_sets> along = make_reach_sets(g, reach_along);
        benchmark::DoNotOptimize(count_hierarchy(*along));
        benchmark::DoNotOptimize(count_deference(g, *along, 2));
        benchmark::DoNotOptimize(count_ei(g));
        bytes = along->bytes();
    }
    state.counters["set_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_all_measures)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_components(benchmark::State& state) {
    graph* g = use(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        components_old = 1;
        benchmark::DoNotOptimize(connectedness(g));
    }
}
BENCHMARK(BM_components)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_sparseness(benchmark::State& state) {
    graph* g = use(static_cast<int>(state.range(0)));
    dfs(g);
    for (auto _ : state) {
        std::int64_t total = 0, possible = 0;
        benchmark::DoNotOptimize(sparseness(g, &total, &possible));
    }
}
BENCHMARK(BM_sparseness)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// The sets in one direction, and in both (their memory as a counter).
void BM_reach_sets(benchmark::State& state) {
    graph* g = use(static_cast<int>(state.range(0)));
    const int directions = static_cast<int>(state.range(1));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::unique_ptr<reach_sets> sets = make_reach_sets(g, directions);
        bytes = sets->bytes();
    }
    state.counters["set_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_reach_sets)
    ->Args({1000, reach_along})
    ->Args({5000, reach_along})
    ->Args({5000, reach_along | reach_against})
    ->Unit(benchmark::kMillisecond);

void BM_hierarchy(benchmark::State& state) {
    graph* g = use(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::unique_ptr<reach_sets> sets = make_reach_sets(g, reach_along);
        benchmark::DoNotOptimize(count_hierarchy(*sets));
    }
}
BENCHMARK(BM_hierarchy)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// Common deference in both senses; range(1) 1 makes the network acyclic.
void BM_deference(benchmark::State& state) {
    graph* g = use(static_cast<int>(state.range(0)), state.range(1) != 0);
    const int sense = static_cast<int>(state.range(2));
    dfs(g);
    std::size_t bytes = 0;
    std::int64_t violations = 0;
    for (auto _ : state) {
        const std::unique_ptr<reach_sets> sets = make_reach_sets(g, sense == 2 ? reach_along : reach_against);
        const std::optional<deference_counts> counts = count_deference(g, *sets, sense);
        violations = counts->violations;
        bytes = sets->bytes();
    }
    state.counters["set_bytes"] = static_cast<double>(bytes);
    state.counters["violations"] = static_cast<double>(violations);
}
BENCHMARK(BM_deference)
    ->Args({1000, 0, 2})
    ->Args({5000, 0, 2})
    ->Args({5000, 0, 1})
    ->Args({5000, 1, 2})
    ->Args({5000, 1, 1})
    ->Unit(benchmark::kMillisecond);

void BM_ei_index(benchmark::State& state) {
    graph* g = use(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(count_ei(g));
}
BENCHMARK(BM_ei_index)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// Hierarchy as the command does it on a colour screen, without the wait:
// every symmetric pair joined by a red line in the drawing area.
void BM_hierarchy_marked(benchmark::State& state) {
    graph* g = use(static_cast<int>(state.range(0)));
    colourp = 1;
    set_up_colours();
    std::int64_t lines = 0;
    for (auto _ : state) {
        const std::unique_ptr<reach_sets> sets = make_reach_sets(g, reach_along);
        setcolor(4);
        set_graph_viewport();
        {
            const pointer_hidden hidden;
            lines = count_hierarchy(*sets, [](node* u, node* w) { myline(u, w, nullptr); }).symmetric;
        }
        unset_graph_viewport();
    }
    state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_hierarchy_marked)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_draw_matrix(benchmark::State& state) {
    graph* g = use(static_cast<int>(state.range(0)));
    colourp = 1;
    set_up_colours();
    for (auto _ : state) draw_matrix(g);
}
BENCHMARK(BM_draw_matrix)->Arg(400)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

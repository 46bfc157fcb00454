// Speed of the automatic layouts on directed random networks (mean out-degree
// 3, positions seeded over the drawing area) of 100, 1,000 and 5,000 nodes:
// the node-repulsion pair term of energy_change beside a bare loop over the
// same arrays (items are pairs), one whole energy change with the default and
// with the cold passes' weights, do_anneal with its drawing (trials and
// accepted moves as counters; also without the helper threads), and the scaling's search, descent and whole
// run.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "bench_net.h"
#include "draw/draw.h"
#include "layout/layout.h"
#include "layout/layout_internal.h"
#include "model/model.h"
#include "shell/shell.h"
#include "ui/screen.h"
#include "ui/settings.h"

namespace {

// n nodes at seeded places inside the drawing area, each with three lines to others at random.
graph* random_net(int n) {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> x(20, 610), y(20, 430), other(0, n - 1), type(0, 3);
    graph* g = newgraph();
    const std::vector<node*> nodes = chain_nodes(g, n, "", [&](int, node& v) {
        v.x = x(rng);
        v.y = y(rng);
        v.type[0] = static_cast<std::int16_t>(type(rng));
    });
    for (node* a : nodes)
        for (int k = 0; k < 3; ++k) {
            node* b = nodes[other(rng)];
            if (!link_nodes(a, b)) continue;
        }
    return g;
}

void start(int n) {
    reset_program_state();
    colourp = 1;
    set_up_colours();
    destroy_graph(current_graph);
    current_graph = random_net(n);
    shownames = 1;  // numbers as labels, as a large network is shown best
    set_graph_viewport();
}

// The pair term of energy_change: the moved node against every other node.
void repulsion_pairs(benchmark::State& state) {
    start(static_cast<int>(state.range(0)));
    layout_arrays a;
    build_arrays(current_graph, a, false);
    int moved = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(repulsion_change(a, moved, a.x[moved] + 7, a.y[moved] - 5));
        moved = (moved + 1) % a.n;
    }
    state.SetItemsProcessed(state.iterations() * a.n);
}

// The floor: the same two quotients per pair over the same arrays, no masks, no types.
void bare_pairs(benchmark::State& state) {
    start(static_cast<int>(state.range(0)));
    layout_arrays a;
    build_arrays(current_graph, a, false);
    int moved = 0;
    for (auto _ : state) {
        const float nx = static_cast<float>(a.x[moved] + 7), ny = static_cast<float>(a.y[moved] - 5);
        const float ox = a.fx[moved], oy = a.fy[moved];
        lane_f sum{};
        for (int i = 0; i < a.n; i += lanes) {
            const lane_f px = load_f(&a.fx[i]), py = load_f(&a.fy[i]);
            const lane_f ex = px - nx, ey = py - ny, fx = px - ox, fy = py - oy;
            sum += node_dist / (ex * ex + ey * ey + 1) - node_dist / (fx * fx + fy * fy + 1);
        }
        benchmark::DoNotOptimize(lane_sum(sum));
        moved = (moved + 1) % a.n;
    }
    state.SetItemsProcessed(state.iterations() * a.n);
}

// One whole energy change; range(1) 1 takes the cold passes' line repulsion.
void whole_change(benchmark::State& state) {
    start(static_cast<int>(state.range(0)));
    if (state.range(1)) edge_dist = jiggle_edge_dist;
    layout_arrays a;
    build_arrays(current_graph, a, true);
    arrays_energy(a);
    int moved = 0;
    for (auto _ : state) {
        const float total = dist_ttl;
        benchmark::DoNotOptimize(arrays_energy_change(a, moved, a.x[moved] + 7, a.y[moved] - 5));
        dist_ttl = total;
        moved = (moved + 1) % a.n;
    }
    state.counters["lines"] = a.m;
}

// "Anneal": do_anneal's ten passes with the default weights, the redraws
// included; anneal_run_alone the same on the calling thread alone.
void anneal_run_with(benchmark::State& state, bool helpers) {
    const int n = static_cast<int>(state.range(0));
    long trials = 0;
    for (auto _ : state) {
        state.PauseTiming();
        start(n);
        helpers_allowed = helpers;
        vx_srand(1);
        state.ResumeTiming();
        do_anneal();
    }
    // The trials of one run, counted again outside the timing.
    start(n);
    vx_srand(1);
    set_graph_viewport();
    layout_arrays a;
    build_arrays(current_graph, a, true);
    for (int i = 0; i < a.n; ++i)
        if (!is_isolate(a.nodes[i])) a.candidates.push_back(i);
    float energy = arrays_energy(a);
    const float temps[10] = {200, 120, 60, 30, 20, 0, 0, 0, 0, 0};
    const int radii[10] = {100, 50, 35, 20, 15, 10, 5, 4, 3, 2};
    long accepted = 0;
    for (int j = 0; j < 10; ++j) {
        if (j == 5) {
            energy = arrays_energy(a);
            edge_dist = jiggle_edge_dist;
        }
        const pass_result r = anneal_pass(a, temps[j], radii[j], &energy);
        trials += r.trials;
        accepted += r.accepted;
    }
    state.counters["trials"] = static_cast<double>(trials);
    state.counters["accepted"] = static_cast<double>(accepted);
}

void anneal_run(benchmark::State& state) {
    anneal_run_with(state, true);
}

void anneal_run_alone(benchmark::State& state) {
    anneal_run_with(state, false);
}

// The scaling's stages on the network's shown nodes (all are non-isolates here or nearly).
struct scaling {
    int n = 0;
    std::vector<int> first, adj;
    std::vector<std::int16_t> dist;
    explicit scaling(int nodes) {
        start(nodes);
        std::vector<std::pair<int, int>> links;
        int i = 0;
        std::vector<node*> all;
        for (node* v = current_graph->nodes; v; v = v->next) v->cpt = static_cast<std::int16_t>(i++);
        for (node* v = current_graph->nodes; v; v = v->next)
            for (nodelist* c = v->children; c; c = c->next) links.emplace_back(v->cpt, c->node->cpt);
        n = i;
        first.assign(n + 1, 0);
        for (auto [a, b] : links) ++first[a + 1], ++first[b + 1];
        for (int k = 0; k < n; ++k) first[k + 1] += first[k];
        adj.resize(first[n]);
        std::vector<int> fill(first.begin(), first.end() - 1);
        for (auto [a, b] : links) adj[fill[a]++] = b, adj[fill[b]++] = a;
        dist.assign(static_cast<std::size_t>(n) * n + lanes, 0);
    }
};

void mds_search(benchmark::State& state) {
    scaling s(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(path_lengths(s.n, s.first, s.adj, s.dist.data()));
}

void mds_descend(benchmark::State& state) {
    scaling s(static_cast<int>(state.range(0)));
    path_lengths(s.n, s.first, s.adj, s.dist.data());
    std::vector<double> x(s.n), y(s.n);
    for (auto _ : state) {
        triangle(s.n, s.dist.data(), x.data(), y.data());
        mds_descent(s.n, s.dist.data(), x.data(), y.data());
    }
}

void mds_whole(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        start(n);
        state.ResumeTiming();
        do_mds();
    }
}

}  // namespace

BENCHMARK(repulsion_pairs)->Arg(100)->Arg(1000)->Arg(5000);
BENCHMARK(bare_pairs)->Arg(100)->Arg(1000)->Arg(5000);
BENCHMARK(whole_change)
    ->Args({100, 0})
    ->Args({1000, 0})
    ->Args({5000, 0})
    ->Args({100, 1})
    ->Args({1000, 1})
    ->Args({5000, 1});
BENCHMARK(anneal_run)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(anneal_run_alone)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(mds_search)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(mds_descend)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(mds_whole)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

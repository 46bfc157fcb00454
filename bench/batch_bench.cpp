// Speed of a batch run and of its commands one by one, on a native file of
// 1,000 nodes and 3,000 lines: the whole run (load, annealing, measures, SVG
// export) against the load, the annealing, the measures and the SVG save
// alone; its target is 1.5 times their sum at most (no start-up worth naming).
// And the SVG and PDF writers at 5,000 nodes and 10,000 lines, each a whole
// save through openok: target 200 ms.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "bench_net.h"
#include "draw/draw.h"
#include "files/files.h"
#include "layout/layout.h"
#include "measures/measures.h"
#include "model/model.h"
#include "shell/shell.h"
#include "ui/screen.h"
#include "ui/settings.h"

namespace {

// n nodes at seeded places, one field of four values, lines lines at random (every eighth curved).
graph* bench_net(int n, int lines) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> x(20, 610), y(20, 430), other(0, n - 1), value(0, 3);
    std::uniform_real_distribution<float> bend(-0.5f, 1.5f);
    graph* g = newgraph();
    g->numfields = 1;
    g->fieldnames[0] = "kind";
    for (int v = 0; v < 4; ++v) g->types[0][static_cast<std::size_t>(v)] = "v" + std::to_string(v);
    const std::vector<node*> nodes = chain_nodes(g, n, "n", [&](int, node& v) {
        v.x = x(rng);
        v.y = y(rng);
        v.ux = static_cast<float>(v.x);
        v.uy = static_cast<float>(451 - v.y);
        v.type[0] = static_cast<std::int16_t>(value(rng));
    });
    for (int made = 0; made < lines; ++made) {
        node* a = nodes[static_cast<std::size_t>(other(rng))];
        node* b = nodes[static_cast<std::size_t>(other(rng))];
        if (!link_nodes(a, b)) continue;
        if (made % 8 == 0) {
            make_curve(a->children);
            *a->children->bez = {bend(rng), bend(rng), bend(rng), bend(rng)};
        }
    }
    g->name = "bench";
    build_saveorder(g);
    return g;
}

const std::string stem = "/tmp/vexlo_batch_bench_" + std::to_string(::getpid());
const std::string network_file = stem + ".vx";
const std::string svg_file = stem + ".svg";

// The 1,000-node network as a native file, written once.
void write_network() {
    static bool written = false;
    if (written) return;
    graph* g = bench_net(1000, 3000);
    const std::string text = vx_text(*g, network_file, 451, 3);
    destroy_graph(g);
    std::FILE* f = std::fopen(network_file.c_str(), "wb");
    if (!f) return;
    std::fwrite(text.data(), 1, text.size(), f);
    std::fclose(f);
    written = true;
}

// The start of every case: the program as it starts, the network loaded.
void loaded() {
    reset_program_state();
    write_network();
    read_file(network_file.c_str(), 1);
}

// The standard output goes nowhere while it lives (the measures' lines).
class quiet_stdout {
  public:
    quiet_stdout() : saved_(::dup(1)) {
        std::fflush(stdout);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::close(null);
    }
    ~quiet_stdout() {
        std::fflush(stdout);
        ::dup2(saved_, 1);
        ::close(saved_);
    }

  private:
    int saved_;
};

void batch_whole(benchmark::State& state) {
    write_network();
    command_line c;
    c.network = network_file;
    c.seed = 1;
    c.layouts = {"anneal"};
    c.measures = true;
    c.exports = {svg_file};
    const quiet_stdout quiet;
    for (auto _ : state) benchmark::DoNotOptimize(run_batch(c));
    ::unlink(svg_file.c_str());
}
BENCHMARK(batch_whole)->Unit(benchmark::kMillisecond);

void batch_load(benchmark::State& state) {
    loaded();
    for (auto _ : state) benchmark::DoNotOptimize(read_file(network_file.c_str(), 1));
}
BENCHMARK(batch_load)->Unit(benchmark::kMillisecond);

void batch_anneal(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        loaded();
        vx_srand(1);
        state.ResumeTiming();
        do_anneal();
    }
}
BENCHMARK(batch_anneal)->Unit(benchmark::kMillisecond);

// The five measures as --measures computes them.
void batch_measures(benchmark::State& state) {
    loaded();
    graph* g = current_graph;
    for (auto _ : state) {
        components_old = 1;  // every count from the start, as once per run
        benchmark::DoNotOptimize(connectedness(g));
        std::int64_t total = 0, possible = 0;
        benchmark::DoNotOptimize(sparseness(g, &total, &possible));
        if (const auto sets = make_reach_sets(g, reach_along))
            benchmark::DoNotOptimize(count_hierarchy(*sets));
        dfs(g);
        if (const auto sets = make_reach_sets(g, reach_along))
            benchmark::DoNotOptimize(count_deference(g, *sets, 2));
        benchmark::DoNotOptimize(count_ei(g));
    }
}
BENCHMARK(batch_measures)->Unit(benchmark::kMillisecond);

void batch_svg(benchmark::State& state) {
    loaded();
    replace_without_asking = true;
    for (auto _ : state) save_svg(svg_file.c_str());
    ::unlink(svg_file.c_str());
}
BENCHMARK(batch_svg)->Unit(benchmark::kMillisecond);

// The vector writers at 5,000 nodes: a whole save each.
void picture_save(benchmark::State& state, void (*save)(const char*), const char* ext) {
    reset_program_state();
    destroy_graph(current_graph);
    current_graph = bench_net(5000, 10000);
    replace_without_asking = true;
    const std::string file = stem + ext;
    for (auto _ : state) save(file.c_str());
    ::unlink(file.c_str());
}
void svg_5000(benchmark::State& state) {
    picture_save(state, save_svg, ".svg");
}
void pdf_5000(benchmark::State& state) {
    picture_save(state, save_pdf, ".pdf");
}
BENCHMARK(svg_5000)->Unit(benchmark::kMillisecond);
BENCHMARK(pdf_5000)->Unit(benchmark::kMillisecond);

}  // namespace

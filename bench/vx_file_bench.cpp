// Speed of the native file: parsing and building a network of 100, 1,000 and
// 3,000 nodes with a field and about three lines per node, and writing it back
// (also at 5,000 nodes: the writer's time grows with its file, under 50 ms there).
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "files/files.h"
#include "model/model.h"

namespace {

// The text of a native file of n nodes, each with a value of one of 5 and three lines.
std::string sample_file(int n) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> pos(0, 600), other(0, n - 1), value(0, 4), strength(1, 9);
    std::string text = std::to_string(n) + " FILE = bench.vx\n";
    for (int i = 0; i < n; ++i)
        text += std::to_string(pos(rng)) + " " + std::to_string(pos(rng)) + " n" + std::to_string(i) +
                "   v" + std::to_string(value(rng)) + " \n";
    std::string row(n, '0');
    for (int i = 0; i < n; ++i) {
        std::string r = row;
        for (int k = 0; k < 3; ++k) r[other(rng)] = static_cast<char>('0' + strength(rng));
        text += r + "\n";
    }
    text += "arrows=y\nfields = kind \nkind v1 = red\n";
    return text;
}

void parse_and_build(benchmark::State& state) {
    const std::string text = sample_file(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        vx_network net;
        benchmark::DoNotOptimize(parse_vx(text, net, nullptr));
        graph* g = build_graph(net);
        benchmark::DoNotOptimize(g);
        destroy_graph(g);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(parse_and_build)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

void write_text(benchmark::State& state) {
    vx_network net;
    parse_vx(sample_file(static_cast<int>(state.range(0))), net, nullptr);
    graph* g = build_graph(net);
    build_saveorder(g);
    for (auto _ : state) benchmark::DoNotOptimize(vx_text(*g, "bench.vx", 451, 3));
    destroy_graph(g);
}
BENCHMARK(write_text)->Arg(100)->Arg(1000)->Arg(3000)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

// Speed of the other tools' formats: writing a network of 1,000 and 10,000
// nodes with three lines each and two fields as Pajek, GraphML and CSV (with
// its node table), and parsing and building what was written (at 10,000 about
// 20 ms each for Pajek and CSV, 100 ms to read GraphML); DL, a full matrix
// whose size grows with the square of the nodes, at 1,000 and 3,000 (3,000:
// 9 million cells, 75 ms to write and 300 ms to read).
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "bench_net.h"
#include "files/files.h"
#include "model/model.h"

namespace {

// n nodes "person<i>" on a grid, values of two fields, three random lines each.
graph* sample(int n) {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> other(0, n - 1);
    graph* g = newgraph();
    g->numfields = 2;
    g->fieldnames[0] = "group";
    g->fieldnames[1] = "kind";
    for (int v = 0; v < 8; ++v) g->types[0][v] = "g" + std::to_string(v);
    g->types[1][0] = "a";
    g->types[1][1] = "b";
    const std::vector<node*> nodes = chain_nodes(g, n, "person", [&](int i, node& m) {
        m.x = (i % 100) * 6;
        m.y = (i / 100) * 4;
        m.type[0] = static_cast<std::int16_t>(i % 8);
        m.type[1] = static_cast<std::int16_t>(i % 2);
    });
    for (node* m : nodes) {
        for (int k = 0; k < 3; ++k) {
            node* to = nodes[static_cast<std::size_t>(other(rng))];
            m->children = cons(to, m->children);
            m->children->strength = static_cast<std::int16_t>(1 + k);
            to->parents = cons(m, to->parents);
            to->parents->strength = static_cast<std::int16_t>(1 + k);
        }
    }
    build_saveorder(g);
    return g;
}

template <std::string (*text)(const graph&)>
void write_text(benchmark::State& state) {
    graph* g = sample(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string t = text(*g);
        bytes = t.size();
        benchmark::DoNotOptimize(t.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    destroy_graph(g);
}

template <std::string (*text)(const graph&), exchange_result (*parse)(std::string_view, vx_network&)>
void parse_and_build(benchmark::State& state) {
    graph* g = sample(static_cast<int>(state.range(0)));
    const std::string t = text(*g);
    destroy_graph(g);
    for (auto _ : state) {
        vx_network net;
        benchmark::DoNotOptimize(parse(t, net));
        graph* built = build_graph(net);
        benchmark::DoNotOptimize(built);
        destroy_graph(built);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * t.size()));
}

// The CSV pair as one text for the benchmark: the edge list, a form feed, the node table.
std::string csv_pair_text(const graph& g) {
    return csv_text(g) + "\f" + csv_table_text(g);
}

exchange_result parse_csv_pair(std::string_view text, vx_network& net) {
    const std::size_t cut = text.find('\f');
    const std::string_view table = text.substr(cut + 1);
    return parse_csv(text.substr(0, cut), &table, net);
}

void pajek_write(benchmark::State& state) {
    write_text<pajek_text>(state);
}
void graphml_write(benchmark::State& state) {
    write_text<graphml_text>(state);
}
void csv_write(benchmark::State& state) {
    write_text<csv_pair_text>(state);
}
void dl_write(benchmark::State& state) {
    write_text<dl_text>(state);
}
void pajek_read(benchmark::State& state) {
    parse_and_build<pajek_text, parse_pajek>(state);
}
void graphml_read(benchmark::State& state) {
    parse_and_build<graphml_text, parse_graphml>(state);
}
void csv_read(benchmark::State& state) {
    parse_and_build<csv_pair_text, parse_csv_pair>(state);
}
void dl_read(benchmark::State& state) {
    parse_and_build<dl_text, parse_dl>(state);
}

BENCHMARK(pajek_write)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(pajek_read)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(graphml_write)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(graphml_read)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(csv_write)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(csv_read)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(dl_write)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);
BENCHMARK(dl_read)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond);

}  // namespace

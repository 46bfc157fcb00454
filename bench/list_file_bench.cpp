// Speed of the two exchange formats and the file picker: parsing and building
// SCGO and node-list files of 1,000 and 10,000 nodes with three successors each
// (under 20 ms at 10,000), writing both at 10,000 nodes (the node list sorted;
// under 20 ms), and gathering and sorting a directory of 10,000 entries for the
// picker without its dialog (under 50 ms).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "draw/draw.h"
#include "files/files.h"
#include "model/model.h"

namespace {

// n nodes named "person<i>" in shuffled order, each with three random successors.
std::string sample(int n, bool cgo) {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> other(0, n - 1);
    std::uniform_real_distribution<float> pos(0, 1);
    std::string text;
    char buf[64];
    for (int i = 0; i < n; ++i) {
        text += "person" + std::to_string((i * 7919) % n);
        if (cgo) {
            std::snprintf(buf, sizeof buf, " %f %f", pos(rng), pos(rng));
            text += buf;
        }
        for (int k = 0; k < 3; ++k) text += " person" + std::to_string(other(rng));
        text += "\n";
    }
    return text;
}

template <list_result (*parse)(std::string_view, list_network&)>
void parse_and_build(benchmark::State& state, bool cgo) {
    const std::string text = sample(static_cast<int>(state.range(0)), cgo);
    for (auto _ : state) {
        list_network net;
        benchmark::DoNotOptimize(parse(text, net));
        graph* g = build_list_graph(net);
        benchmark::DoNotOptimize(g);
        destroy_graph(g);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void cgo_parse_and_build(benchmark::State& state) {
    parse_and_build<parse_cgo>(state, true);
}
BENCHMARK(cgo_parse_and_build)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void nod_parse_and_build(benchmark::State& state) {
    parse_and_build<parse_nod>(state, false);
}
BENCHMARK(nod_parse_and_build)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// A graph of n nodes placed on the screen, current (the SCGO writer measures shapes).
graph* placed(int n) {
    list_network net;
    parse_cgo(sample(n, true), net);
    graph* g = build_list_graph(net);
    build_saveorder(g);
    for (node* p = g->nodes; p; p = p->next) {
        p->x = static_cast<std::int32_t>(p->ux * 600);
        p->y = static_cast<std::int32_t>(p->uy * 440);
    }
    current_graph = g;
    return g;
}

void cgo_write(benchmark::State& state) {
    graph* g = placed(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(cgo_text(*g));
    current_graph = nullptr;
    destroy_graph(g);
}
BENCHMARK(cgo_write)->Arg(10000)->Unit(benchmark::kMillisecond);

void nod_write_alphabetized(benchmark::State& state) {
    graph* g = placed(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(nod_text(*g, 3, true));
    current_graph = nullptr;
    destroy_graph(g);
}
BENCHMARK(nod_write_alphabetized)->Arg(10000)->Unit(benchmark::kMillisecond);

// A directory of n entries: network files, other files and a tenth directories.
class picker_dir {
  public:
    explicit picker_dir(int n) {
        dir_ = std::filesystem::temp_directory_path() / ("vexlo_picker_bench_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        const char* const kinds[] = {".vx", ".cgo", ".NOD", ".txt", ".dat"};
        for (int i = 0; i < n; ++i) {
            const std::string name = "entry" + std::to_string((i * 7919) % n);
            if (i % 10 == 0) {
                std::filesystem::create_directory(dir_ / name);
            } else if (std::FILE* f = std::fopen((dir_ / (name + kinds[i % 5])).c_str(), "w")) {
                std::fclose(f);
            }
        }
    }
    ~picker_dir() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    std::string path() const { return dir_.string(); }

  private:
    std::filesystem::path dir_;
};

void picker_gather(benchmark::State& state) {
    const picker_dir dir(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        picker_list list;
        benchmark::DoNotOptimize(gather_picker_list(dir.path(), list));
    }
}
BENCHMARK(picker_gather)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

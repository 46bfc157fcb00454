// Speed of the three picture saves on a network of 5,000 nodes in four
// shapes and 10,000 lines (one in eight curved), each a whole save to a
// file through openok: PostScript (also zoomed, with a quarter of the nodes
// off the screen), HP-GL/2, and the GIF of the screen drawn headless.
// Target: 200 ms each, well under a second.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "bench_net.h"
#include "draw/draw.h"
#include "files/files.h"
#include "model/model.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "shell/shell.h"
#include "ui/screen.h"
#include "ui/settings.h"

namespace {

// n nodes over the drawing area (or, zoomed, over a quarter more to the right)
// with values of one field in four shapes, and 2 n lines, every eighth curved.
graph* bench_network(int n, bool zoomed_out) {
    std::mt19937 rng(2024);
    std::uniform_int_distribution<int> x(10, zoomed_out ? 780 : 620), y(10, 440), other(0, n - 1),
        value(0, 3), strength(1, 9);
    std::uniform_real_distribution<float> bend(-0.5f, 1.5f);
    graph* g = newgraph();
    g->numfields = 1;
    g->fieldnames[0] = "kind";
    for (int v = 0; v < 4; ++v) g->types[0][static_cast<std::size_t>(v)] = "v" + std::to_string(v);
    const std::vector<node*> nodes = chain_nodes(g, n, "n", [&](int, node& v) {
        v.x = x(rng);
        v.y = y(rng);
        v.type[0] = static_cast<std::int16_t>(value(rng));
    });
    for (int made = 0; made < 2 * n; ++made) {
        node* a = nodes[static_cast<std::size_t>(other(rng))];
        node* b = nodes[static_cast<std::size_t>(other(rng))];
        a->children = cons(b, a->children);
        b->parents = cons(a, b->parents);
        a->children->strength = b->parents->strength = static_cast<std::int16_t>(strength(rng));
        if (made % 8 == 0) {
            make_curve(a->children);
            *a->children->bez = {bend(rng), bend(rng), bend(rng), bend(rng)};
        }
    }
    g->name = "bench";
    build_saveorder(g);
    return g;
}

void use(bool zoomed_out) {
    reset_program_state();
    destroy_graph(current_graph);
    current_graph = bench_network(5000, zoomed_out);
    zoomed = zoomed_out ? 1 : 0;
}

// One whole save per iteration into a fresh file (removed again, so that no
// overwrite question is asked).
template <typename Save>
void run(benchmark::State& state, const char* ext, Save save) {
    const std::string file = "/tmp/vexlo_export_bench_" + std::to_string(::getpid()) + "." + ext;
    for (auto _ : state) {
        save(file.c_str());
        state.PauseTiming();
        if (!std::getenv("VEXLO_BENCH_KEEP")) ::unlink(file.c_str());
        state.ResumeTiming();
    }
}

void BM_save_ps(benchmark::State& state) {
    use(state.range(0) != 0);
    run(state, "ps", save_ps);
}
BENCHMARK(BM_save_ps)->Arg(0)->Arg(1)->ArgName("zoomed")->Unit(benchmark::kMillisecond);

void BM_save_hpgl(benchmark::State& state) {
    use(false);
    run(state, "hgl", save_hpgl);
}
BENCHMARK(BM_save_hpgl)->Unit(benchmark::kMillisecond);

void BM_save_gif(benchmark::State& state) {
    use(false);
    colourp = 1;
    set_up_colours();
    arrows = 0;  // a curve whose tip is not found would wait for a key in the drawing
    display_graph(current_graph);
    run(state, "gif", [](const char* file) {
        key_push(' ');  // the key the closing message waits for
        save_gif(file);
    });
}
BENCHMARK(BM_save_gif)->Unit(benchmark::kMillisecond);

}  // namespace

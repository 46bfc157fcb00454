// Benchmarks of the network model: the deep copy that the morph makes of the
// current network, on a 5,000-node network with about three lines per node.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "model/model.h"

namespace {

// A network of n nodes named "n1".."nN", each with three lines to pseudo-random
// other nodes (every tenth line curved), both cells of each line filled in.
graph* make_network(int n) {
    graph* g = newgraph();
    std::vector<node*> nodes;
    node** tail = &g->nodes;
    for (int i = 0; i < n; ++i) {
        node* v = newnode();
        v->name = "n" + std::to_string(i + 1);
        v->x = i % 600;
        v->y = i / 600;
        *tail = v;
        tail = &v->next;
        nodes.push_back(v);
    }
    g->size = g->fullsize = static_cast<std::int16_t>(n);
    vx_srand(7);
    int lines = 0;
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k) {
            node* to = nodes[(vx_rand() * 32768 + vx_rand()) % n];
            if (member(to, nodes[i]->children)) continue;
            nodes[i]->children = cons(to, nodes[i]->children);
            to->parents = cons(nodes[i], to->parents);
            if (++lines % 10 == 0) {
                *make_curve(nodes[i]->children) = bezier{0.3f, 0.3f, 0.7f, 0.7f};
                *make_curve(to->parents) = bezier{0.3f, 0.3f, 0.7f, 0.7f};
            }
        }
    build_saveorder(g);
    return g;
}

void BM_copy_graph(benchmark::State& state) {
    graph* g = make_network(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        graph* copy = copy_graph(g);
        benchmark::DoNotOptimize(copy);
        destroy_graph(copy);
    }
    destroy_graph(g);
}
BENCHMARK(BM_copy_graph)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace

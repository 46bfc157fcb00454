// Benchmarks of the picture's primitives: a labelled node, a straight line
// with its arrowhead, and a curve at the normal and the dragging step with
// its bisected arrowhead, each drawn into the frame in the drawing area.
#include <benchmark/benchmark.h>

#include <memory>

#include "draw/draw.h"
#include "model/model.h"
#include "platform/platform.h"
#include "shell/shell.h"
#include "ui/screen.h"
#include "ui/settings.h"

namespace {

struct scene {
    node* a;
    node* b;
    nodelist* cell;
};

// Two boxes labelled "Anna" and "Bert" in the current graph, joined by one line.
scene make_scene(bool curved) {
    reset_program_state();
    colourp = 1;
    set_up_colours();
    node* a = newnode();
    node* b = newnode();
    a->name = "Anna";
    b->name = "Bert";
    a->type[0] = b->type[0] = 1;
    a->x = 100, a->y = 100, b->x = 500, b->y = 350;
    a->next = b;
    current_graph->nodes = a;
    current_graph->size = current_graph->fullsize = 2;
    a->children = cons(b, nullptr);
    b->parents = cons(a, nullptr);
    if (curved) a->children->bez = std::make_unique<bezier>(bezier{0.2f, 0.9f, 0.5f, 1.3f});
    set_graph_viewport();
    setfillstyle(solid_fill, main_fore);
    setcolor(main_fore);
    return {a, b, a->children};
}

void node_draw(benchmark::State& state) {
    scene s = make_scene(false);
    for (auto _ : state) s.a->draw();
}
BENCHMARK(node_draw);

void straight_line_and_arrow(benchmark::State& state) {
    scene s = make_scene(false);
    for (auto _ : state) {
        myline(s.a, s.b, s.cell);
        draw_arrow(s.a, s.b, s.cell, 1);
    }
}
BENCHMARK(straight_line_and_arrow);

// Argument: the parameter step in thousandths (10: normal, 100: while dragging).
void curve(benchmark::State& state) {
    scene s = make_scene(true);
    c_del = static_cast<float>(state.range(0)) / 1000;
    for (auto _ : state) myline(s.a, s.b, s.cell);
}
BENCHMARK(curve)->Arg(10)->Arg(100);

void curve_arrow(benchmark::State& state) {
    scene s = make_scene(true);
    for (auto _ : state) draw_arrow(s.a, s.b, s.cell, 1);
}
BENCHMARK(curve_arrow);

}  // namespace

// The model's program-wide state: the current network, the component flag,
// the release question hook, the default node colours, the fatal allocation
// report, and the reset to the start-up state.
#include "model/model.h"

#include <cstdio>
#include <cstdlib>

graph* current_graph = nullptr;
int components_old = 1;
void (*save_question)(graph* g) = nullptr;

// Blue, red, green, light blue, light grey, brown, magenta, cyan, light green,
// yellow, light red, black, dark grey, then black.
const int node_colours[16] = {1, 4, 2, 9, 7, 6, 5, 3, 10, 14, 12, 0, 8, 0, 0, 0};

void fatal_alloc(const char* message) {
    std::fputs(message, stdout);
    std::fflush(stdout);
    std::exit(1);
}

void reset_model_state() {
    if (current_graph) {
        current_graph->changed = 0;  // a reset discards the network without asking
        destroy_graph(current_graph);
    }
    current_graph = newgraph();
    components_old = 1;
    vx_srand(1);
}

// libFuzzer target for the SCGO reader: parses the input from memory, builds
// the graph and checks the network invariants, then writes the graph as an
// SCGO file (its nodes placed at pixels taken from the file's coordinates) and
// parses that again: the writer's text must always read back (finite
// coordinates) with as many nodes and lines.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "draw/draw.h"
#include "files/files.h"
#include "graph_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    list_network net;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (parse_cgo(text, net).error != list_error::none) return 0;
    graph* g = build_list_graph(net);
    build_saveorder(g);
    check_invariants(*g);
    fuzz_check(g->fullsize == static_cast<int>(net.nodes.size()));
    // Pixel positions far beyond the screen too (but clear of the 32-bit range's
    // ends, where a shape's edge would not fit the type).
    constexpr double far = 1 << 30;
    for (node* n = g->nodes; n; n = n->next) {
        n->x = to_pixel(std::clamp(static_cast<double>(n->ux) * 400, -far, far));
        n->y = to_pixel(std::clamp(static_cast<double>(n->uy) * 400, -far, far));
    }
    list_network again;
    current_graph = g;  // the node shapes measured for the extremes are the current graph's
    const std::string saved = cgo_text(*g);
    current_graph = nullptr;
    fuzz_check(parse_cgo(saved, again).error == list_error::none);
    fuzz_check(again.nodes.size() == net.nodes.size() && again.lines.size() == net.lines.size());
    destroy_graph(g);
    return 0;
}

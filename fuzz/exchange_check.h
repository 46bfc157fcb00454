// What the fuzz targets of the other tools' formats check after a parse: the
// network builds with its invariants and with every value inside its field,
// and the writer's text of it (the nodes placed at pixels taken from the
// file's coordinates) parses again with as many nodes and lines.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "draw/draw.h"
#include "files/files.h"
#include "graph_check.h"

// Checks net, builds and checks the graph, writes it with `write` and parses
// that with `parse`; networks of more than write_limit nodes (a count the
// fuzzer easily writes) are checked as parsed only: building and writing tens
// of thousands of nodes per input would leave it little time for anything
// else, and large networks are the benchmarks' and the unit tests'.
template <typename Write, typename Parse>
void check_exchange(const vx_network& net, Write write, Parse parse, std::size_t write_limit = 2000) {
    fuzz_check(net.nodes.size() <= static_cast<std::size_t>(max_nodes) && net.numfields <= max_fields);
    for (const vx_node& n : net.nodes) {
        fuzz_check(!n.name.empty());
        for (int f = 0; f < max_fields; ++f) fuzz_check(n.type[f] >= 0 && n.type[f] < max_values);
    }
    for (const vx_line& l : net.lines) fuzz_check(l.strength >= 1 && l.strength <= max_strength);
    if (net.nodes.size() > write_limit) return;
    graph* g = build_graph(net);
    build_saveorder(g);
    check_invariants(*g);
    // Pixel positions far beyond the screen too, clear of the 32-bit range's ends.
    constexpr double far = 1 << 30;
    for (node* n = g->nodes; n; n = n->next) {
        n->x = to_pixel(std::clamp(static_cast<double>(n->ux) * 400, -far, far));
        n->y = to_pixel(std::clamp(static_cast<double>(n->uy) * 400, -far, far));
    }
    vx_network again;
    const exchange_result res = parse(write(*g), again);
    fuzz_check(!res.failed);
    fuzz_check(again.nodes.size() == net.nodes.size() && again.lines.size() == net.lines.size());
    destroy_graph(g);
}

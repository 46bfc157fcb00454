// libFuzzer target for the node-list reader: parses the input from memory,
// builds the graph and checks the network invariants, then writes the graph as
// a node list (sorted by name) and parses that again: the writer's text must
// always read back with the same names, ignoring case, and as many lines.
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "files/files.h"
#include "graph_check.h"

namespace {
std::string folded(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

std::multiset<std::string> names(const list_network& net) {
    std::multiset<std::string> s;
    for (const vx_node& n : net.nodes) s.insert(folded(n.name));
    return s;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    list_network net;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (parse_nod(text, net).error != list_error::none) return 0;
    graph* g = build_list_graph(net);
    build_saveorder(g);
    check_invariants(*g);
    fuzz_check(g->fullsize == static_cast<int>(net.nodes.size()));
    list_network again;
    fuzz_check(parse_nod(nod_text(*g, 3, true), again).error == list_error::none);
    fuzz_check(names(again) == names(net) && again.lines.size() == net.lines.size());
    destroy_graph(g);
    return 0;
}

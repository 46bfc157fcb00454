// libFuzzer target for the native network file reader: parses the input from
// memory (setting lines go through the real settings parser), builds the graph
// and checks the counts it promises, then writes the graph as a native file
// again and reads that back: the writer's text must always be readable and give
// the same nodes, values and lines.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "files/files.h"
#include "ui/settings.h"

namespace {
void check(bool ok) {
    if (!ok) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vx_network net;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (parse_vx(text, net, parse_option).error != vx_error::none) return 0;
    graph* g = build_graph(net);
    build_saveorder(g);
    int n = 0;
    for (const node* p = g->nodes; p; p = p->next) ++n;
    check(n == g->fullsize && g->numfields >= 0 && g->numfields <= max_fields);

    vx_network again;
    const std::string saved = vx_text(*g, "fuzz.vx", 451, 3);
    check(parse_vx(saved, again, nullptr).error == vx_error::none);
    check(again.nodes.size() == net.nodes.size() && again.lines.size() == net.lines.size());
    check(again.numfields == net.numfields);
    for (std::size_t i = 0; i < net.nodes.size(); ++i) {
        check(again.nodes[i].name == net.nodes[i].name);
        for (int f = 0; f < net.numfields; ++f)
            check(again.types[f][again.nodes[i].type[f]] == net.types[f][net.nodes[i].type[f]]);
    }
    destroy_graph(g);
    return 0;
}

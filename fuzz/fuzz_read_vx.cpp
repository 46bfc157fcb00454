// libFuzzer target for the native network file reader: parses the input from
// memory (setting lines go through the real settings parser), builds the graph
// and checks the counts the graph promises, then releases it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "files/files.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vx_network net;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (parse_vx(text, net, parse_option).error != vx_error::none) return 0;
    graph* g = build_graph(net);
    int n = 0;
    for (const node* p = g->nodes; p; p = p->next) ++n;
    if (n != g->fullsize || g->numfields < 0 || g->numfields > max_fields) std::abort();
    destroy_graph(g);
    return 0;
}

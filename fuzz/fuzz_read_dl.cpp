// libFuzzer target for the DL reader: parses the input from memory, builds
// the graph and checks it, writes it as DL again (up to 300 nodes: a full
// matrix) and parses that (see exchange_check.h).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "exchange_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vx_network net;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (parse_dl(text, net).failed) return 0;
    check_exchange(net, dl_text, parse_dl, 300);  // a full matrix grows with the square of the nodes
    return 0;
}

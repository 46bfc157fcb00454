// libFuzzer target for the Pajek reader: parses the input from memory, builds
// the graph and checks it, writes it as Pajek again and parses that (see
// exchange_check.h).
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "exchange_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vx_network net;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (parse_pajek(text, net).failed) return 0;
    check_exchange(net, pajek_text, parse_pajek);
    return 0;
}

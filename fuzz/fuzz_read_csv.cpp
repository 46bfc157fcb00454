// libFuzzer target for the CSV reader: the input is an edge list, and after
// a first "\f\f" also the node table beside it; parses both from memory,
// builds the graph and checks it, writes both files again and parses them
// (see exchange_check.h).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "exchange_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t cut = input.find("\f\f");
    const std::string_view edges = input.substr(0, cut);
    const std::string_view table = cut == std::string_view::npos ? std::string_view() : input.substr(cut + 2);
    vx_network net;
    if (parse_csv(edges, cut == std::string_view::npos ? nullptr : &table, net).failed) return 0;
    std::string written_table;
    const auto write = [&](const graph& g) {
        written_table = csv_table_text(g);
        return csv_text(g);
    };
    const auto parse = [&](std::string_view text, vx_network& again) {
        const std::string_view t = written_table;
        return parse_csv(text, &t, again);
    };
    check_exchange(net, write, parse);
    return 0;
}

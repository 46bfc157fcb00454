// Reading the other tools' formats into the current network: read_pajek,
// read_dl, read_graphml and read_csv read the bytes, have their parser parse
// them, build a complete new graph and only then replace current_graph; then
// the drawing is fitted or the layout question asked, and the warnings shown.
// Each sets cur_file (the default stem) and the shapes of the values it styles.
#include "files/files.h"
#include "files/files_internal.h"

#include <cstdio>

#include "ui/dialog.h"
#include "ui/settings.h"

namespace {

// Reads file with a parser of the text alone.
graph* read_with(const char* file, char replacep, exchange_result (*parse)(std::string_view, vx_network&)) {
    set_text_buffer(cur_file, file_stem(file));
    const std::optional<std::string> text = read_or_tell(file);
    if (!text) return nullptr;
    vx_network net;
    if (const exchange_result res = parse(*text, net); res.failed) {
        info_box(exchange_notice(res, file).c_str());
        return nullptr;
    }
    return take_network(net, replacep);
}

// Whether a name's extension (as file_stem cuts it) is exactly ext, ignoring ASCII case.
bool extension_is(std::string_view file, std::string_view ext) {
    const std::size_t stem = file_stem(file).size();
    return stem < file.size() && same_ignoring_ascii_case(file.substr(stem + 1), ext);
}

}  // namespace

graph* read_pajek(const char* file, char replacep) {
    return read_with(file, replacep, parse_pajek);
}

graph* read_dl(const char* file, char replacep) {
    return read_with(file, replacep, parse_dl);
}

graph* read_graphml(const char* file, char replacep) {
    return read_with(file, replacep, parse_graphml);
}

std::string csv_table_name(std::string_view file) {
    return file_stem(file) + ".nodes.csv";
}

graph* read_csv(const char* file, char replacep) {
    set_text_buffer(cur_file, file_stem(file));
    // Given the node table, the edge list is NAME.csv beside it, and may be missing.
    const bool given_table = extension_is(file, "nodes.csv");
    const std::string edges_name = given_table ? file_stem(file) + ".csv" : std::string(file);
    const std::string table_name = given_table ? std::string(file) : csv_table_name(file);
    std::optional<std::string> edges = given_table ? read_bytes(edges_name.c_str()) : read_or_tell(file);
    if (!edges && !given_table) return nullptr;
    std::optional<std::string> table = given_table ? read_or_tell(file) : read_bytes(table_name.c_str());
    if (given_table && !table) return nullptr;
    vx_network net;
    const std::string_view table_text = table ? std::string_view(*table) : std::string_view();
    const exchange_result res = parse_csv(edges ? *edges : std::string(), table ? &table_text : nullptr, net);
    if (res.failed) {
        info_box(exchange_notice(res, res.in_table ? table_name : edges_name).c_str());
        return nullptr;
    }
    return take_network(net, replacep);
}

bool is_graphml_file(const char* path) {
    std::FILE* f = std::fopen(path, "rb");
    if (!f) return false;
    std::string head(64 * 1024, '\0');
    head.resize(std::fread(head.data(), 1, head.size(), f));
    std::fclose(f);
    return graphml_root(head);
}

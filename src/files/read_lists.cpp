// Reading SCGO and node-list files into the current network: read_cgo and
// read_nod read the bytes, have parse_cgo or parse_nod parse them, build a
// complete new graph and only then replace current_graph.  Also the single
// lookups find_or_add_node and ins_find_or_add, and the SCGO notice readerr.
// read_nod sets cur_file.
#include "files/files.h"
#include "files/files_internal.h"

#include <string>

#include "draw/draw.h"
#include "ui/dialog.h"
#include "ui/settings.h"

namespace {

// The node of g whose name matches, else a new one at the front of the chain.
template <typename Same>
node* find_or_add(std::string_view name, graph* g, Same same) {
    for (node* n = g->nodes; n; n = n->next)
        if (same(n->name, name)) return n;
    if (g->fullsize >= max_nodes) return nullptr;
    node* n = newnode();
    n->name = std::string(name);
    n->next = g->nodes;
    g->nodes = n;
    ++g->size;
    ++g->fullsize;
    return n;
}

// The notice for a failed parse; the SCGO coordinates notice comes from readerr.
void tell(const list_result& res, const char* file) {
    switch (res.error) {
        case list_error::none:
            return;
        case list_error::coordinates:
            readerr(res.line);
            return;
        case list_error::too_many_nodes:
            info_box(
                ("File " + std::string(file) + " names more than " + std::to_string(max_nodes) + " nodes.")
                    .c_str());
            return;
    }
}

}  // namespace

std::optional<std::string> read_or_tell(const char* file) {
    std::optional<std::string> text = read_bytes(file);
    if (!text) info_box(("Can't open file " + std::string(file) + " for reading.").c_str());
    return text;
}

void make_current(graph* g, char replacep) {
    if (replacep) destroy_graph(current_graph);  // asks to save the old network when it was changed
    current_graph = g;
    components_old = 1;
}

graph* build_list_graph(const list_network& net) {
    graph* g = newgraph();
    std::vector<node*> nodes;
    nodes.reserve(net.nodes.size());
    for (const vx_node& v : net.nodes) {
        node* n = newnode();
        n->name = v.name;
        n->ux = v.ux;
        n->uy = v.uy;
        n->next = g->nodes;  // the newest name heads the chain
        g->nodes = n;
        nodes.push_back(n);
    }
    g->size = g->fullsize = static_cast<std::int16_t>(nodes.size());
    for (const vx_line& l : net.lines) {
        node* from = nodes[l.from];
        node* to = nodes[l.to];
        from->children = cons(to, from->children);
        from->children->strength = static_cast<std::int16_t>(l.strength);
        to->parents = cons(from, to->parents);
        to->parents->strength = static_cast<std::int16_t>(l.strength);
    }
    set_extents(g);
    return g;
}

node* find_or_add_node(std::string_view name, graph* g) {
    return find_or_add(name, g, [](std::string_view a, std::string_view b) { return a == b; });
}

node* ins_find_or_add(std::string_view name, graph* g) {
    return find_or_add(name, g, same_ignoring_ascii_case);
}

int readerr(int linenum) {
    info_box(("Couldn't parse SCGO file at line " + std::to_string(linenum) + ".").c_str());
    return 0;
}

graph* read_cgo(const char* file, char replacep) {
    const std::optional<std::string> text = read_or_tell(file);
    if (!text) return nullptr;
    list_network net;
    if (const list_result res = parse_cgo(*text, net); res.error != list_error::none) {
        tell(res, file);
        return nullptr;
    }
    graph* g = build_list_graph(net);
    make_current(g, replacep);
    scale_coords(g);
    do_ud();
    g->changed = 0;
    return g;
}

graph* read_nod(const char* file, char replacep) {
    set_text_buffer(cur_file, file_stem(file));
    const std::optional<std::string> text = read_or_tell(file);
    if (!text) return nullptr;
    list_network net;
    if (const list_result res = parse_nod(*text, net); res.error != list_error::none) {
        tell(res, file);
        return nullptr;
    }
    graph* g = build_list_graph(net);
    make_current(g, replacep);
    choose_coords();
    g->changed = 0;
    return g;
}

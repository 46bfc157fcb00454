// Reading a native network file into the current network: read_vx reads the
// bytes, has parse_vx parse them, builds a complete new graph and only then
// replaces current_graph (take_network, which the other tools' readers share);
// it tells the user about failures and warnings.
// Also the value lookup find_or_add_field and the layout question choose_coords.
#include "files/files.h"
#include "files/files_internal.h"

#include <cstdio>
#include <string>

#include "draw/draw.h"
#include "layout/layout.h"
#include "platform/platform.h"
#include "ui/dialog.h"
#include "ui/settings.h"
#include "ui/status.h"

void show_warnings(const std::vector<std::string>& warnings) {
    if (warnings.empty()) return;
    for (const std::string& w : warnings) barmsg(w);
    constexpr std::size_t shown = 4;  // more lines would not fit the box on the screen
    std::vector<std::string> lines(warnings.begin(), warnings.begin() + std::min(shown, warnings.size()));
    if (warnings.size() > shown)
        lines.push_back("(" + std::to_string(warnings.size() - shown) + " more warnings)");
    std::vector<const char*> msgs;
    for (const std::string& l : lines) msgs.push_back(l.c_str());
    const char* ok[] = {"Ok"};
    dialog_m_box(msgs.data(), static_cast<int>(msgs.size()), ok, 1, nullptr, 0);
}

std::optional<std::string> read_bytes(const char* name) {
    std::FILE* f = std::fopen(name, "rb");
    if (!f) return std::nullopt;
    std::string text;
    char buf[65536];
    std::size_t got;
    while ((got = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, got);
    const bool failed = std::ferror(f) != 0;
    std::fclose(f);
    if (failed) return std::nullopt;
    return text;
}

void set_extents(graph* g) {
    const node* first = g->nodes;
    if (!first) return;
    g->minx = g->maxx = first->ux;
    g->miny = g->maxy = first->uy;
    for (const node* n = first; n; n = n->next) {
        g->minx = std::min<double>(g->minx, n->ux);
        g->maxx = std::max<double>(g->maxx, n->ux);
        g->miny = std::min<double>(g->miny, n->uy);
        g->maxy = std::max<double>(g->maxy, n->uy);
    }
}

std::string file_stem(std::string_view name) {
    const std::size_t slash = name.find_last_of('/');
    const std::size_t from = slash == std::string_view::npos ? 0 : slash + 1;
    // The first '.' of the file's own name: "./net.vx" and "../x/net.vx" keep their directories.
    const std::size_t dot = name.find('.', from);
    return std::string(name.substr(0, dot));
}

graph* build_graph(const vx_network& net) {
    graph* g = newgraph();
    std::vector<node*> nodes;
    nodes.reserve(net.nodes.size());
    node** tail = &g->nodes;
    for (const vx_node& v : net.nodes) {
        node* n = newnode();
        n->name = v.name;
        n->ux = v.ux;
        n->uy = v.uy;
        n->type = v.type;
        *tail = n;
        tail = &n->next;
        nodes.push_back(n);
    }
    g->size = g->fullsize = static_cast<std::int16_t>(nodes.size());
    for (const vx_line& l : net.lines) {
        node* r = nodes[l.from];
        r->children = cons(nodes[l.to], r->children);
        r->children->strength = static_cast<std::int16_t>(l.strength);
    }
    for (node* r : nodes) {
        for (const nodelist* c = r->children; c; c = c->next) {
            c->node->parents = cons(r, c->node->parents);
            c->node->parents->strength = c->strength;
        }
    }
    g->numfields = static_cast<std::int16_t>(net.numfields);
    for (int f = 0; f < max_fields; ++f) {
        if (!net.fieldnames[f].empty()) g->fieldnames[f] = net.fieldnames[f];
        for (int v = 0; v < max_values && !net.types[f][v].empty(); ++v) g->types[f][v] = net.types[f][v];
        for (int v = 0; v < max_values; ++v) {
            if (net.colours[f][v] >= 0) g->colours[f][v] = static_cast<std::int16_t>(net.colours[f][v]);
            g->shapes[f][v] = static_cast<std::int16_t>(net.shapes[f][v]);
        }
    }
    g->colchanged = net.colchanged ? 1 : 0;
    set_extents(g);
    return g;
}

int find_or_add_field(int field, std::string_view val, graph* g) {
    if (field < 0 || field >= max_fields) return 0;
    auto& values = g->types[field];
    for (int j = 0; j < max_values; ++j) {
        if (!values[j]) {
            values[j] = std::string(val);
            return j;
        }
        if (*values[j] == val) return j;
    }
    barmsg("Warning: " + std::string(val) + " is too many values for field " + std::to_string(field) +
           " (only " + std::to_string(max_values) + " allowed).");
    return 0;  // a refused 17th value leaves the node on the field's first value
}

int coords_choice = -1;

int choose_coords() {
    const char* labels[] = {"MDS", "Anneal", "Circle", "Random"};
    const bool given = coords_choice >= 0 && coords_choice <= 3;
    const int choice =
        given ? coords_choice : dialog_box("How should I make node coordinates?", labels, 4, nullptr, 1);
    if (given) transcript(std::string("placed by: ") + labels[choice]);
    coords_choice = -1;
    switch (choice) {
        case 0:
            if (mds_layout()) return 1;
            // Refused (no memory, only isolates): the question comes again; an
            // answer given beforehand becomes annealing, as no one is there to choose.
            if (given) coords_choice = 1;
            return 0;
        case 1:
            do_anneal();
            return 1;
        case 2:
        case -1:
            do_circle();
            return 1;
        case 3:
            do_rand();
            return 1;
        default:
            return 0;
    }
}

graph* read_vx(const char* name, char replacep) {
    set_text_buffer(cur_file, file_stem(name));
    const std::optional<std::string> text = read_bytes(name);
    if (!text) {
        info_box(("Can't open file " + std::string(name)).c_str());
        return nullptr;
    }
    vx_network net;
    const vx_result res = parse_vx(*text, net, parse_option);
    if (res.error != vx_error::none) {
        show_warnings(net.warnings);
        info_box(vx_notice(res, name).c_str());
        return nullptr;
    }
    return take_network(net, replacep);
}

graph* take_network(const vx_network& net, char replacep) {
    graph* g = build_graph(net);
    make_current(g, replacep);
    for (const auto& [value, shape] : net.shape_sets) node_shape[value] = static_cast<std::int16_t>(shape);
    if (net.coords) {
        scale_coords(g);
        do_ud();
    } else {
        while (!choose_coords()) {
        }
    }
    g->changed = 0;
    show_warnings(net.warnings);  // over the new network, which is already on the screen
    return g;
}

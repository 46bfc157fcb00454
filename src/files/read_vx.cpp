// Reading a native network file into the current network: read_vx reads the
// bytes, has parse_vx parse them, builds a complete new graph and only then
// replaces current_graph; it tells the user about failures and warnings.
// Also the value lookup find_or_add_field and the layout question choose_coords.
#include "files/files.h"

#include <cstdio>
#include <string>

#include "draw/draw.h"
#include "interact/interact.h"
#include "shell/shell.h"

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
    if (!nodes.empty()) {
        g->minx = g->maxx = nodes[0]->ux;
        g->miny = g->maxy = nodes[0]->uy;
        for (const node* n : nodes) {
            g->minx = std::min<double>(g->minx, n->ux);
            g->maxx = std::max<double>(g->maxx, n->ux);
            g->miny = std::min<double>(g->miny, n->uy);
            g->maxy = std::max<double>(g->maxy, n->uy);
        }
    }
    return g;
}

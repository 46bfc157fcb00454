// Snapshots of a network: take_snapshot flattens a graph into a record that
// owns no pointers (the other ends of lines by chain position), same_network
// compares two, restore_snapshot builds a graph's nodes and lines anew from
// one through the model's own primitives.  The undo history is their user.
#include "model/model.h"

#include <bit>
#include <new>
#include <unordered_map>

namespace {

using positions = std::unordered_map<const node*, std::int32_t>;

std::int32_t position_of(const positions& at, const node* n) {
    const auto it = at.find(n);
    return it == at.end() ? -1 : it->second;
}

// Appends the cells of list to s, curves included.
void take_cells(const nodelist* list, const positions& at, net_snapshot* s) {
    for (; list; list = list->next) {
        snapshot_cell cell;
        cell.other = position_of(at, list->node);
        cell.strength = list->strength;
        if (list->bez) {
            const bezier& b = *list->bez;
            cell.curve = static_cast<std::int32_t>(s->curves.size());
            s->curves.push_back({std::bit_cast<std::uint32_t>(b[0]), std::bit_cast<std::uint32_t>(b[1]),
                                 std::bit_cast<std::uint32_t>(b[2]), std::bit_cast<std::uint32_t>(b[3])});
        }
        s->cells.push_back(cell);
    }
}

void take(const graph& g, net_snapshot* s) {
    *s = net_snapshot{};
    positions at;
    at.reserve(static_cast<std::size_t>(g.fullsize > 0 ? g.fullsize : 0));
    std::size_t cells = 0;
    for (const node* n = g.nodes; n; n = n->next) {
        at.emplace(n, static_cast<std::int32_t>(at.size()));  // a node met twice keeps its first position
        cells += static_cast<std::size_t>(list_length(n->children) + list_length(n->parents));
    }
    s->nodes.reserve(at.size());
    s->cells.reserve(cells);
    for (const node* n = g.nodes; n; n = n->next) {
        snapshot_node r;
        r.name = n->name;
        r.x = n->x;
        r.y = n->y;
        r.ux = std::bit_cast<std::uint32_t>(n->ux);
        r.uy = std::bit_cast<std::uint32_t>(n->uy);
        r.isin = n->isin;
        r.type = n->type;
        take_cells(n->children, at, s);
        r.children_end = static_cast<std::int32_t>(s->cells.size());
        take_cells(n->parents, at, s);
        r.parents_end = static_cast<std::int32_t>(s->cells.size());
        s->nodes.push_back(std::move(r));
    }
    for (const nodelist* c = g.saveorder; c; c = c->next) s->saveorder.push_back(position_of(at, c->node));
    s->size = g.size;
    s->fullsize = g.fullsize;
    s->colchanged = g.colchanged;
    s->extents = {std::bit_cast<std::uint64_t>(g.maxx), std::bit_cast<std::uint64_t>(g.maxy),
                  std::bit_cast<std::uint64_t>(g.minx), std::bit_cast<std::uint64_t>(g.miny)};
    s->extremes = {position_of(at, g.left), position_of(at, g.top), position_of(at, g.right),
                   position_of(at, g.bottom)};
    s->curfield = g.curfield;
    s->numfields = g.numfields;
    s->fieldnames = g.fieldnames;
    s->types = g.types;
    s->colours = g.colours;
    s->shapes = g.shapes;
}

// Builds the list of cells [from, to) of s in order, each pointing at the node
// of its chain position; cells without one are left out.
nodelist* build_cells(const net_snapshot& s, std::int32_t from, std::int32_t to,
                      const std::vector<node*>& chain) {
    nodelist* head = nullptr;
    nodelist** tail = &head;
    for (std::int32_t i = from; i < to; ++i) {
        const snapshot_cell& c = s.cells[static_cast<std::size_t>(i)];
        if (c.other < 0 || static_cast<std::size_t>(c.other) >= chain.size()) continue;
        nodelist* cell = cons(chain[static_cast<std::size_t>(c.other)], nullptr);
        cell->strength = c.strength;
        if (c.curve >= 0) {
            bezier* b = make_curve(cell);
            if (!b) fatal_alloc("Not enough space for Bezier point list.");
            const auto& bits = s.curves[static_cast<std::size_t>(c.curve)];
            for (int k = 0; k < 4; ++k) (*b)[static_cast<std::size_t>(k)] = std::bit_cast<float>(bits[k]);
        }
        *tail = cell;
        tail = &cell->next;
    }
    return head;
}

node* at_position(const std::vector<node*>& chain, std::int32_t i) {
    return i >= 0 && static_cast<std::size_t>(i) < chain.size() ? chain[static_cast<std::size_t>(i)]
                                                                : nullptr;
}

// What a node carries besides its name and lines, from its record.
void put_node_values(node* n, const snapshot_node& r) {
    n->x = r.x;
    n->y = r.y;
    n->ux = std::bit_cast<float>(r.ux);
    n->uy = std::bit_cast<float>(r.uy);
    n->isin = r.isin;
    n->type = r.type;
}

// Everything of s that is not a node or a cell, into g (chain: g's nodes in order).
void put_graph_values(graph* g, const net_snapshot& s, const std::vector<node*>& chain) {
    g->size = s.size;
    g->fullsize = s.fullsize;
    g->colchanged = s.colchanged;
    g->maxx = std::bit_cast<double>(s.extents[0]);
    g->maxy = std::bit_cast<double>(s.extents[1]);
    g->minx = std::bit_cast<double>(s.extents[2]);
    g->miny = std::bit_cast<double>(s.extents[3]);
    g->left = at_position(chain, s.extremes[0]);
    g->top = at_position(chain, s.extremes[1]);
    g->right = at_position(chain, s.extremes[2]);
    g->bottom = at_position(chain, s.extremes[3]);
    g->curfield = s.curfield;
    g->numfields = s.numfields;
    try {
        g->fieldnames = s.fieldnames;
        g->types = s.types;
    } catch (const std::bad_alloc&) {
        fatal_alloc("Couldn't allocate space for a type name.");
    }
    g->colours = s.colours;
    g->shapes = s.shapes;
    components_old = 1;
}

// Whether a and b have the same nodes by name in the same order, the same
// lines and curves and the same save order.
bool same_structure(const net_snapshot& a, const net_snapshot& b) {
    if (a.nodes.size() != b.nodes.size() || a.cells != b.cells || a.curves != b.curves ||
        a.saveorder != b.saveorder)
        return false;
    for (std::size_t i = 0; i < a.nodes.size(); ++i) {
        const snapshot_node &p = a.nodes[i], &q = b.nodes[i];
        if (p.name != q.name || p.children_end != q.children_end || p.parents_end != q.parents_end)
            return false;
    }
    return true;
}

// g's chain as a vector; out of memory is fatal.
std::vector<node*> chain_of(const graph* g, std::size_t length) {
    std::vector<node*> chain;
    try {
        chain.reserve(length);
        for (node* n = g->nodes; n; n = n->next) chain.push_back(n);
    } catch (const std::bad_alloc&) {
        fatal_alloc("Couldn't allocate space for node.");
    }
    return chain;
}

// Releases g's nodes and save order and builds them anew from s.
void rebuild(graph* g, const net_snapshot& s) {
    while (g->nodes) {
        node* dead = g->nodes;
        g->nodes = dead->next;
        destroy_node(dead);
    }
    destroy_nl(g->saveorder);
    g->saveorder = nullptr;

    node** tail = &g->nodes;
    for (const snapshot_node& r : s.nodes) {
        node* n = newnode();
        try {
            n->name = r.name;
        } catch (const std::bad_alloc&) {
            fatal_alloc("Couldn't allocate space for node name");
        }
        put_node_values(n, r);
        *tail = n;
        tail = &n->next;
    }
    const std::vector<node*> chain = chain_of(g, s.nodes.size());
    std::int32_t start = 0;
    for (std::size_t i = 0; i < s.nodes.size(); ++i) {
        const snapshot_node& r = s.nodes[i];
        chain[i]->children = build_cells(s, start, r.children_end, chain);
        chain[i]->parents = build_cells(s, r.children_end, r.parents_end, chain);
        start = r.parents_end;
    }
    nodelist** order = &g->saveorder;
    for (const std::int32_t i : s.saveorder) {
        node* n = at_position(chain, i);
        if (!n) continue;
        *order = cons(n, nullptr);
        order = &(*order)->next;
    }
    put_graph_values(g, s, chain);
}

// Heap bytes of an owned text beyond the string record itself.
std::size_t text_bytes(const std::string& t) {
    return t.capacity() > std::string().capacity() ? t.capacity() + 1 : 0;
}

}  // namespace

bool take_snapshot(const graph& g, net_snapshot* out) {
    try {
        take(g, out);
    } catch (const std::bad_alloc&) {
        *out = net_snapshot{};
        return false;
    }
    return true;
}

bool same_network(const net_snapshot& a, const net_snapshot& b) {
    return a.size == b.size && a.fullsize == b.fullsize && a.colchanged == b.colchanged &&
           a.extents == b.extents && a.curfield == b.curfield && a.numfields == b.numfields &&
           a.colours == b.colours && a.shapes == b.shapes && a.nodes == b.nodes && a.cells == b.cells &&
           a.curves == b.curves && a.saveorder == b.saveorder && a.fieldnames == b.fieldnames &&
           a.types == b.types;
}

void restore_snapshot(graph* g, const net_snapshot& s, const net_snapshot* now) {
    if (!now || !same_structure(s, *now)) {
        rebuild(g, s);
        return;
    }
    const std::vector<node*> chain = chain_of(g, s.nodes.size());
    for (std::size_t i = 0; i < chain.size() && i < s.nodes.size(); ++i)
        put_node_values(chain[i], s.nodes[i]);
    put_graph_values(g, s, chain);
}

std::size_t snapshot_bytes(const net_snapshot& s) {
    std::size_t bytes =
        sizeof s + s.nodes.capacity() * sizeof(snapshot_node) + s.cells.capacity() * sizeof(snapshot_cell) +
        s.curves.capacity() * sizeof(s.curves[0]) + s.saveorder.capacity() * sizeof(std::int32_t);
    for (const snapshot_node& r : s.nodes) bytes += text_bytes(r.name);
    for (int f = 0; f < max_fields; ++f) {
        if (s.fieldnames[f]) bytes += text_bytes(*s.fieldnames[f]);
        for (const auto& v : s.types[f])
            if (v) bytes += text_bytes(*v);
    }
    return bytes;
}

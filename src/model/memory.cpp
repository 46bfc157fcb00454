// The list and node primitives: making, copying, searching and releasing
// adjacency cells, plain node lists, component cells and nodes, and hiding and
// showing a node.  Every new and delete of cells and nodes is here.
#include "model/model.h"

#include <new>
#include <unordered_map>

// Allocates records with non-throwing new and ends the program through fatal_alloc on failure,
// except for curves from make_curve and component cells, where the caller gets null. List copies
// build on cons and node copies on newnode, so both start from the default field values. The
// numbering scopes share a position table with getindex, while takeout and putin keep the graph's
// shown count in step with isin.
node* newnode() {
    node* n = new (std::nothrow) node{};
    if (!n) fatal_alloc("Couldn't allocate space for node.");
    return n;
}

nodelist* cons(node* n, nodelist* next) {
    nodelist* cell = new (std::nothrow) nodelist{};
    if (!cell) fatal_alloc("Couldn't allocate space for cons.");
    cell->node = n;
    cell->next = next;
    return cell;
}

int member(const node* n, const nodelist* list) {
    int position = 1;
    for (; list; list = list->next, ++position)
        if (list->node == n) return position;
    return 0;
}

int list_length(const nodelist* list) {
    int length = 0;
    for (; list; list = list->next) ++length;
    return length;
}

void destroy_nl(nodelist* list) {
    while (list) {
        nodelist* dead = list;
        list = list->next;
        delete dead;  // the cell's curve goes with it
    }
}

// The copy still points at the original node; copy_lines redirects it to the namesake in the new
// graph.
nodelist* copy_nl_elt(const nodelist* cell) {
    nodelist* copy = cons(cell->node, nullptr);
    copy->strength = cell->strength;
    if (cell->bez) {
        copy->bez.reset(new (std::nothrow) bezier(*cell->bez));
        if (!copy->bez) fatal_alloc("Not enough space for Bezier point list.");
    }
    return copy;
}

int remove_cell(nodelist** head, const node* n) {
    // p holds the address of the link that leads to the current cell, so the first cell needs no
    // special case. In a, b, c, removing b writes c into a's next field; removing a writes b into
    // *head.
    for (nodelist** p = head; *p; p = &(*p)->next)
        if ((*p)->node == n) {
            nodelist* dead = *p;
            *p = dead->next;
            delete dead;
            return 1;
        }
    return 0;
}

bezier* make_curve(nodelist* cell) {
    if (!cell->bez) cell->bez.reset(new (std::nothrow) bezier{});
    return cell->bez.get();
}

// Cells in other nodes' lists that point at n are not searched for or removed here.
void destroy_node(node* n) {
    if (!n) return;
    destroy_nl(n->children);
    destroy_nl(n->parents);
    delete n;  // the name goes with it
}

// Lines stay null because copy_graph can only resolve them by name once every node has been
// copied.
node* copy_node(const node* n) {
    node* copy = newnode();
    try {
        copy->name = n->name;
    } catch (const std::bad_alloc&) {
        fatal_alloc("Couldn't allocate space for node name");
    }
    copy->type = n->type;
    copy->x = n->x;
    copy->y = n->y;
    copy->ux = n->ux;
    copy->uy = n->uy;
    copy->cpt = n->cpt;
    copy->isin = n->isin;
    return copy;
}

node* findnode(std::string_view name, const graph* g) {
    for (node* n = g->nodes; n; n = n->next)
        if (n->name == name) return n;
    return nullptr;
}

namespace {

int numbering_depth = 0;                       // numbering scopes alive
const graph* numbered = nullptr;               // the graph numbers holds, null when none
std::unordered_map<const node*, int> numbers;  // its chain's positions

}  // namespace

numbering_scope::numbering_scope() {
    // The depth rises even when this returns early, matching the decrement in the destructor;
    // nested scopes reuse the outermost table.
    if (numbering_depth++ > 0 || !current_graph) return;
    try {
        int position = 1;
        for (const node* m = current_graph->nodes; m; m = m->next) numbers.emplace(m, position++);
        numbered = current_graph;
    } catch (const std::bad_alloc&) {
        // A partial table would give 0 for nodes it lacks; numbered is still null here, so
        // getindex walks the chain.
        numbers.clear();
    }
}

numbering_scope::~numbering_scope() {
    if (--numbering_depth > 0) return;
    numbers.clear();
    numbered = nullptr;
}

int getindex(const node* n) {
    // If current_graph has become another graph during the scope, the table does not apply and the
    // chain is walked.
    if (numbered && numbered == current_graph) {
        const auto at = numbers.find(n);
        return at == numbers.end() ? 0 : at->second;
    }
    int position = 1;
    for (const node* m = current_graph ? current_graph->nodes : nullptr; m; m = m->next, ++position)
        if (m == n) return position;
    return 0;
}

void takeout(graph* g, node* n) {
    // Without this test, hiding a node twice would lower size twice.
    if (!n->isin) return;
    n->isin = 0;
    --g->size;
    g->changed = 1;
    components_old = 1;
}

void putin(graph* g, node* n) {
    if (n->isin) return;
    n->isin = 1;
    ++g->size;
    g->changed = 1;
    components_old = 1;
}

complist* new_complist(nodelist* nodes, int size, complist* next) {
    complist* c = new (std::nothrow) complist{};
    // On failure nodes and next are left untouched, so the caller still has to release them.
    if (!c) return nullptr;
    c->size = static_cast<std::int16_t>(size);
    c->nodes = nodes;
    c->next = next;
    return c;
}

void destroy_complist(complist* list) {
    while (list) {
        complist* dead = list;
        list = list->next;
        destroy_nl(dead->nodes);
        delete dead;
    }
}

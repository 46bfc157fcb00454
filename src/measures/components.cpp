// Components and reach lists: the depth-first search dfsr, the cached list of
// components (dfs), reachability (connectedness, the command calc_r) and the
// reach lists of calc_reach; the commands' shared ending and red marking.
// Owns oneway, current_cpts, length and make_complist.
#include "measures/measures.h"

#include <cstdio>
#include <new>
#include <vector>

#include "measures/measures_internal.h"
#include "model/model.h"
#include "platform/platform.h"
#include "ui/dialog.h"
#include "ui/screen.h"
#include "ui/settings.h"
#include "ui/status.h"

int oneway = 0;
complist* current_cpts = nullptr;
int length = 0;
complist* (*make_complist)(nodelist* nodes, int size, complist* next) = new_complist;

namespace {

// One node of the search in progress: the next line cell to follow and whether
// that cell is in the node's parents list (the children come first).
struct search_frame {
    node* at;
    nodelist* cell;
    bool in_parents;
};

// The search's stack, kept between searches: calc_reach runs one search per shown node.
std::vector<search_frame> search_stack;

}  // namespace

void show_and_wait(std::string_view msg) {
    barmsg(msg);
    wait_for_key();
}

red_marking::red_marking() : on_(colourp != 0) {
    if (!on_) return;
    setcolor(4);
    set_graph_viewport();
    hide_pointer();
}

red_marking::~red_marking() {
    if (!on_) return;
    show_pointer();
    unset_graph_viewport();
}

void nodelist_release::operator()(nodelist* list) const {
    destroy_nl(list);
}

// Without recursion (an explicit stack of frames): the depth can reach the number of shown nodes.
nodelist* dfsr(node* start, nodelist* cur, int cpt) {
    const auto mark = static_cast<std::int16_t>(cpt);
    if (!start->isin || start->cpt == mark) return cur;
    std::vector<search_frame>& stack = search_stack;
    stack.clear();
    // Marks n, puts it in front of the list and starts on its first list of lines.
    auto enter = [&](node* n) {
        n->cpt = mark;
        cur = cons(n, cur);
        if (oneway == 2)
            stack.push_back({n, n->parents, true});
        else
            stack.push_back({n, n->children, false});
    };
    try {
        enter(start);
        while (!stack.empty()) {
            search_frame& top = stack.back();
            if (!top.cell) {
                if (!top.in_parents && oneway == 0) {
                    top.cell = top.at->parents;
                    top.in_parents = true;
                } else {
                    stack.pop_back();
                }
                continue;
            }
            node* next = top.cell->node;
            top.cell = top.cell->next;
            if (next->isin && next->cpt != mark) enter(next);
        }
    } catch (const std::bad_alloc&) {
        fatal_alloc("Couldn't allocate space for the search.");  // as the list's own cells are
    }
    return cur;
}

complist* dfs(graph* g) {
    if (!components_old) return current_cpts;
    destroy_complist(current_cpts);  // the replaced list is released, not left to leak
    current_cpts = nullptr;
    for (node* n = g->nodes; n; n = n->next) n->cpt = 0;
    const int direction = oneway;
    oneway = 0;
    complist* found = nullptr;
    // The scan for a shown node not yet reached goes on from where it stopped:
    // every node before it is hidden or in a component already.
    node* scan = g->nodes;
    for (;;) {
        while (scan && (!scan->isin || scan->cpt != 0)) scan = scan->next;
        if (!scan) break;
        nodelist* nodes = dfsr(scan, nullptr, 1);
        complist* cell = make_complist(nodes, list_length(nodes), found);
        if (!cell) {  // out of memory: no measure over part of the list; the cache stays out of date
            destroy_nl(nodes);
            destroy_complist(found);
            oneway = direction;
            info_box("Not enough space for component list.");
            return nullptr;
        }
        found = cell;
    }
    oneway = direction;
    components_old = 0;
    current_cpts = found;
    return found;
}

std::optional<double> connectedness(graph* g) {
    const complist* cpts = dfs(g);
    length = 0;
    if (components_old) return std::nullopt;
    const std::int64_t n = g->size;
    std::int64_t apart = 0;  // ordered pairs of shown nodes in different components
    for (const complist* c = cpts; c; c = c->next) {
        apart += c->size * (n - c->size);
        ++length;
    }
    if (n < 2) return 1.0;
    return 1.0 - static_cast<double>(apart) / static_cast<double>(n * (n - 1));
}

void calc_r() {
    graph* g = current_graph;
    if (g->size == 0) return show_and_wait("Graph has no nodes.");
    const std::optional<double> reach = connectedness(g);
    if (!reach) return;
    char msg[100];
    std::snprintf(msg, sizeof msg, "Reachability = %.2f (%d nodes, %d components)", *reach, g->size, length);
    show_and_wait(msg);
}

std::optional<std::vector<owned_nodelist>> calc_reach(graph* g) {
    std::vector<owned_nodelist> lists;
    try {
        lists.reserve(static_cast<std::size_t>(g->size));
    } catch (const std::bad_alloc&) {
        std::fputs("Not enough space for reachability graph.\n", stderr);
        return std::nullopt;
    }
    for (node* n = g->nodes; n; n = n->next) n->cpt = -1;
    int i = 0;
    for (node* n = g->nodes; n && i < g->size; n = n->next) {
        if (!n->isin) continue;
        lists.emplace_back(dfsr(n, nullptr, i));
        ++i;
    }
    return lists;
}

void reset_measures_state() {
    oneway = 0;
    length = 0;
    destroy_complist(current_cpts);
    current_cpts = nullptr;
    make_complist = new_complist;
    search_stack = {};
    deference = 2;
}

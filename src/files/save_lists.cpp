// Writing the two exchange formats: cgo_text and nod_text make a file's text
// from a graph, save_drest and save_nod write the current graph through openok,
// and do_scgo and do_save_nod are the save menu's commands.  None of them marks
// the graph changed or saved; cgo_text sets the graph's four extreme nodes.
#include "files/files.h"
#include "files/files_internal.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <vector>

#include "draw/draw.h"
#include "ui/settings.h"

namespace {

// One axis of the SCGO square: p' = (p - from) * scale + 0.025 maps the extreme
// shown nodes onto 0.025 and 0.975.  The extremes are the nodes whose shapes
// reach furthest; when those two share their centre (all nodes on one line, or
// one wide box spanning the others) the outermost centres serve instead, and
// when every centre is the same, each node is put at 0.5.
struct axis {
    double from = 0;
    float scale = 0;
    bool middle = false;  // every shown node at 0.5

    double map(std::int32_t p) const {
        if (middle) return 0.5;
        return static_cast<float>(static_cast<double>(p) - from) * scale + 0.025;
    }
};

// The axis from `low` to `high` (pixel centres of the extreme nodes); lowest and
// highest are the outermost shown centres.
axis make_axis(std::int32_t low, std::int32_t high, std::int32_t lowest, std::int32_t highest) {
    if (low == high) {
        low = lowest;
        high = highest;
    }
    if (low == high) return {0, 0, true};
    // The span as a double: pixel positions may lie anywhere in the 32-bit range.
    const double span = static_cast<double>(high) - static_cast<double>(low);
    return {static_cast<double>(low), static_cast<float>(0.95 / span), false};
}

}  // namespace

std::string cgo_text(graph& g) {
    std::string out;
    std::int32_t min_x = 0, max_x = 0, min_y = 0, max_y = 0;
    bool first = true;
    for (const node* n = g.nodes; n; n = n->next) {
        if (!n->isin) continue;
        min_x = first ? n->x : std::min(min_x, n->x);
        max_x = first ? n->x : std::max(max_x, n->x);
        min_y = first ? n->y : std::min(min_y, n->y);
        max_y = first ? n->y : std::max(max_y, n->y);
        first = false;
    }
    if (first) return out;  // no shown node, no line
    // The extremes afresh: stored ones may name nodes deleted since, and
    // bounding_box sets none along an axis whose nodes all lie beyond its reach.
    g.left = g.right = g.top = g.bottom = nullptr;
    std::int32_t l, t, r, b;
    bounding_box(&l, &t, &r, &b, &g);
    const axis across = g.left && g.right ? make_axis(g.left->x, g.right->x, min_x, max_x)
                                          : make_axis(min_x, max_x, min_x, max_x);
    // y points up in the file: the bottom node maps to 0.025.  (B.y - y) * s as (y - B.y) * -s.
    const axis up = g.bottom && g.top ? make_axis(g.bottom->y, g.top->y, max_y, min_y)
                                      : make_axis(max_y, min_y, max_y, min_y);

    // Each node's number is its place in the save order, hidden nodes counted, found once.
    std::unordered_map<const node*, int> number;
    int k = 0;
    for (const nodelist* c = g.saveorder; c; c = c->next) number.emplace(c->node, ++k);
    char buf[96];
    for (const nodelist* c = g.saveorder; c; c = c->next) {
        const node* n = c->node;
        if (!n->isin) continue;
        std::snprintf(buf, sizeof buf, "%d %f %f", number[n], across.map(n->x), up.map(n->y));
        out += buf;
        for (const nodelist* s = n->children; s; s = s->next) {
            if (!s->node->isin) continue;
            const auto at = number.find(s->node);
            if (at == number.end()) continue;  // off the save order: it has no number
            out += ' ';
            out += std::to_string(at->second);
        }
        out += '\n';
    }
    return out;
}

int alphanodes(const node* a, const node* b) {
    return a->name.compare(b->name);  // char_traits<char> compares bytes as unsigned, as strcmp does
}

std::string nod_text(const graph& g, int names_mode, bool alpha) {
    const auto before = [](const node* a, const node* b) { return alphanodes(a, b) < 0; };
    std::vector<const node*> order;
    for (const nodelist* c = g.saveorder; c; c = c->next) order.push_back(c->node);
    if (alpha) std::stable_sort(order.begin(), order.end(), before);  // equal names keep the save order
    std::unordered_map<const node*, int> position;  // for the number labels: the place on the chain
    if (names_mode == 1) {
        int i = 0;
        for (const node* m = g.nodes; m; m = m->next) position.emplace(m, ++i);
    }
    const auto label = [&](const node* n) {
        const auto at = position.find(n);
        return shown_word(n, names_mode, at == position.end() ? 0 : at->second);
    };
    std::string out;
    std::vector<const node*> succ;
    for (const node* n : order) {
        if (!n->isin) continue;
        out += label(n);
        succ.clear();
        for (const nodelist* s = n->children; s; s = s->next)
            if (s->node->isin) succ.push_back(s->node);
        std::stable_sort(succ.begin(), succ.end(), before);
        for (const node* s : succ) {
            out += ' ';
            out += label(s);
        }
        out += '\n';
    }
    return out;
}

void save_drest(const char* file) {
    save_file out = openok(file);
    if (!out) return;
    const std::string text = cgo_text(*current_graph);
    std::fwrite(text.data(), 1, text.size(), out.fp());
    close_saved(out);
}

void save_nod(const char* file) {
    save_file out = openok(file);
    if (!out) return;
    const std::string text = nod_text(*current_graph, screen_names ? shownames : 3, alphabetize != 0);
    std::fwrite(text.data(), 1, text.size(), out.fp());
    close_saved(out);
}

void do_scgo() {
    generic_save("SCGO", "cgo", save_drest);
}

void do_save_nod() {
    generic_save("Node-list", "nod", save_nod);
}

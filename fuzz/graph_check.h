// The network invariants the fuzz targets check after every build: the chain
// holds fullsize nodes, size of them shown; the save order has one plain cell
// per node; every line is one cell in its start's children and one in its
// end's parents with the same non-zero strength, both ends on the chain.
// A broken invariant aborts, which libFuzzer reports with the input.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "model/model.h"

inline void fuzz_check(bool ok) {
    if (!ok) std::abort();
}

// One line as a key: its two ends and its strength.
struct line_key {
    const node* from;
    const node* to;
    int strength;
    bool operator==(const line_key&) const = default;
};
struct line_key_hash {
    std::size_t operator()(const line_key& k) const {
        const std::hash<const void*> h;
        return h(k.from) * 31 + h(k.to) * 7 + static_cast<std::size_t>(k.strength);
    }
};

inline void check_invariants(const graph& g) {
    std::unordered_set<const node*> chain;
    int shown = 0;
    for (const node* n = g.nodes; n; n = n->next) {
        fuzz_check(chain.insert(n).second);
        shown += n->isin;
    }
    fuzz_check(static_cast<int>(chain.size()) == g.fullsize && shown == g.size);
    std::unordered_set<const node*> listed;
    for (const nodelist* c = g.saveorder; c; c = c->next)
        fuzz_check(chain.count(c->node) == 1 && listed.insert(c->node).second && c->strength == 1 && !c->bez);
    fuzz_check(listed.size() == chain.size());
    std::unordered_map<line_key, int, line_key_hash> lines;
    for (const node* n : chain) {
        for (const nodelist* c = n->children; c; c = c->next) {
            fuzz_check(chain.count(c->node) == 1 && c->strength != 0);
            ++lines[{n, c->node, c->strength}];
        }
        for (const nodelist* c = n->parents; c; c = c->next) {
            fuzz_check(chain.count(c->node) == 1 && c->strength != 0);
            --lines[{c->node, n, c->strength}];
        }
    }
    for (const auto& [line, count] : lines) fuzz_check(count == 0);
}

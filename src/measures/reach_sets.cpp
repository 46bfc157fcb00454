// The bit sets of what every shown node reaches (make_reach_sets): the lines
// between shown nodes, their strongly connected components found by an
// iterative Tarjan search, and a forward or backward set per component (or
// both), built by OR over the components in topological order.
#include "measures/measures.h"

#include <algorithm>
#include <cstdio>
#include <new>
#include <unordered_map>
#include <utility>

#include "model/model.h"

namespace {

// Lines between shown nodes in compressed rows: the ends of node i's lines
// are to[from[i]] .. to[from[i + 1] - 1].
struct adjacency {
    std::vector<int> from;
    std::vector<int> to;
};

// The lines of the shown nodes (forward: children; backward: the same lines reversed).
void collect_lines(const graph* g, const std::unordered_map<const node*, int>& index, int n,
                   adjacency* forward, adjacency* backward) {
    forward->from.assign(n + 1, 0);
    backward->from.assign(n + 1, 0);
    std::vector<std::pair<int, int>> lines;
    int i = 0;
    for (const node* u = g->nodes; u; u = u->next) {
        if (!u->isin) continue;
        for (const nodelist* c = u->children; c; c = c->next) {
            if (!c->node->isin) continue;
            const auto at = index.find(c->node);
            if (at == index.end()) continue;  // a line off the chain: not part of the network
            lines.emplace_back(i, at->second);
        }
        ++i;
    }
    for (const auto& [a, b] : lines) {
        ++forward->from[a + 1];
        ++backward->from[b + 1];
    }
    for (int k = 0; k < n; ++k) {
        forward->from[k + 1] += forward->from[k];
        backward->from[k + 1] += backward->from[k];
    }
    forward->to.resize(lines.size());
    backward->to.resize(lines.size());
    std::vector<int> fnext(forward->from.begin(), forward->from.end() - 1);
    std::vector<int> bnext(backward->from.begin(), backward->from.end() - 1);
    for (const auto& [a, b] : lines) {
        forward->to[fnext[a]++] = b;
        backward->to[bnext[b]++] = a;
    }
}

// Tarjan's search without recursion: scc[v] for every node, numbered in the
// order the components are completed, so a line between two components
// always runs from the higher number to the lower.  Returns their number.
int strong_components(const adjacency& out, int n, std::vector<int>* scc) {
    std::vector<int> order(n, -1), low(n, 0), stack;
    std::vector<char> on_stack(n, 0);
    std::vector<std::pair<int, int>> calls;  // node and its next line
    scc->assign(n, -1);
    int counter = 0, count = 0;
    for (int root = 0; root < n; ++root) {
        if (order[root] != -1) continue;
        auto open = [&](int v) {
            order[v] = low[v] = counter++;
            stack.push_back(v);
            on_stack[v] = 1;
            calls.emplace_back(v, out.from[v]);
        };
        open(root);
        while (!calls.empty()) {
            const int v = calls.back().first;
            const int e = calls.back().second;
            if (e < out.from[v + 1]) {
                ++calls.back().second;
                const int w = out.to[e];
                if (order[w] == -1)
                    open(w);
                else if (on_stack[w])
                    low[v] = std::min(low[v], order[w]);
                continue;
            }
            if (low[v] == order[v]) {
                int w;
                do {
                    w = stack.back();
                    stack.pop_back();
                    on_stack[w] = 0;
                    (*scc)[w] = count;
                } while (w != v);
                ++count;
            }
            calls.pop_back();
            if (!calls.empty()) low[calls.back().first] = std::min(low[calls.back().first], low[v]);
        }
    }
    return count;
}

// Fills one direction's sets: each component's own nodes, then the sets of
// the components its lines reach, taken in an order that has them ready.
void fill_sets(reach_sets* s, const adjacency& lines, const std::vector<int>& member_from,
               const std::vector<int>& members, bool ascending, std::vector<std::uint64_t>* bits,
               std::vector<std::uint32_t>* lo, std::vector<std::uint32_t>* hi) {
    const std::size_t words = s->words;
    bits->assign(static_cast<std::size_t>(s->sccs) * words, 0);
    lo->assign(s->sccs, 0);
    hi->assign(s->sccs, 0);
    std::vector<int> seen(s->sccs, -1);  // the component that last took this one's set
    for (int k = 0; k < s->sccs; ++k) {
        const int c = ascending ? k : s->sccs - 1 - k;
        std::uint64_t* set = &(*bits)[c * words];
        std::uint32_t first = static_cast<std::uint32_t>(words), last = 0;
        for (int m = member_from[c]; m < member_from[c + 1]; ++m) {
            const int v = members[m];
            set[v / 64] |= std::uint64_t{1} << (v % 64);
            first = std::min(first, static_cast<std::uint32_t>(v / 64));
            last = std::max(last, static_cast<std::uint32_t>(v / 64 + 1));
        }
        for (int m = member_from[c]; m < member_from[c + 1]; ++m) {
            const int v = members[m];
            for (int e = lines.from[v]; e < lines.from[v + 1]; ++e) {
                const int d = s->scc[lines.to[e]];
                if (d == c || seen[d] == c) continue;
                seen[d] = c;
                const std::uint64_t* other = &(*bits)[d * words];
                for (std::uint32_t w = (*lo)[d]; w < (*hi)[d]; ++w) set[w] |= other[w];
                first = std::min(first, (*lo)[d]);
                last = std::max(last, (*hi)[d]);
            }
        }
        (*lo)[c] = first;
        (*hi)[c] = last;
    }
}

std::unique_ptr<reach_sets> build(const graph* g, int directions) {
    auto s = std::make_unique<reach_sets>();
    std::unordered_map<const node*, int> index;
    index.reserve(static_cast<std::size_t>(std::max<int>(g->size, 0)));
    for (node* u = g->nodes; u; u = u->next) {
        if (!u->isin) continue;
        index.emplace(u, static_cast<int>(s->nodes.size()));
        s->nodes.push_back(u);
    }
    const int n = static_cast<int>(s->nodes.size());
    s->n = n;
    s->words = (static_cast<std::size_t>(n) + 63) / 64;
    adjacency forward, backward;
    collect_lines(g, index, n, &forward, &backward);
    s->sccs = strong_components(forward, n, &s->scc);
    std::vector<int> member_from(s->sccs + 1, 0), members(n);
    for (int v = 0; v < n; ++v) ++member_from[s->scc[v] + 1];
    for (int c = 0; c < s->sccs; ++c) member_from[c + 1] += member_from[c];
    std::vector<int> next(member_from.begin(), member_from.end() - 1);
    for (int v = 0; v < n; ++v) members[next[s->scc[v]]++] = v;
    s->members = std::move(members);
    s->member_from = std::move(member_from);
    // Along lines a component reaches those numbered lower; against them, higher.
    if (directions & reach_along)
        fill_sets(s.get(), forward, s->member_from, s->members, true, &s->forward, &s->forward_lo,
                  &s->forward_hi);
    if (directions & reach_against)
        fill_sets(s.get(), backward, s->member_from, s->members, false, &s->backward, &s->backward_lo,
                  &s->backward_hi);
    return s;
}

}  // namespace

std::size_t reach_sets::bytes() const {
    return sizeof(reach_sets) + nodes.capacity() * sizeof(node*) +
           (scc.capacity() + members.capacity() + member_from.capacity()) * sizeof(int) +
           (forward.capacity() + backward.capacity()) * sizeof(std::uint64_t) +
           (forward_lo.capacity() + forward_hi.capacity() + backward_lo.capacity() + backward_hi.capacity()) *
               sizeof(std::uint32_t);
}

std::unique_ptr<reach_sets> make_reach_sets(const graph* g, int directions) {
    try {
        return build(g, directions);
    } catch (const std::bad_alloc&) {
        std::fputs("Not enough space for reachability graph.\n", stderr);
        return nullptr;
    }
}

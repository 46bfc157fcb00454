// A small network for the picture's tests, built from positions with the
// network builder: each spot is one node of the chain, in order.  The network becomes the current
// graph (the model's reset releases it before the next test), and labels are
// off so that every box is 9 by 9 unless a test turns them on.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "draw/draw.h"
#include "model/model.h"
#include "support/netbuild.h"
#include "ui/screen.h"

struct spot {
    std::int32_t x, y;
    bool shown;
    int type;  // value of field 0: 1 box (red), 2 ellipse (green), 3 diamond (light blue), 0 shapeless
    std::string name;  // "n<index>" when empty
    spot(std::int32_t x_, std::int32_t y_, bool shown_ = true, int type_ = 1, std::string name_ = {})
        : x(x_), y(y_), shown(shown_), type(type_), name(std::move(name_)) {}
};

struct net {
    graph* g = nullptr;
    std::vector<node*> nodes;

    explicit net(const std::vector<spot>& spots) {
        shownames = 0;
        std::string description;
        for (std::size_t i = 0; i < spots.size(); ++i) {
            const spot& s = spots[i];
            const std::string name = s.name.empty() ? "n" + std::to_string(i) : s.name;
            description += name + " " + name + "@" + std::to_string(s.x) + "," + std::to_string(s.y) + " ";
            if (!s.shown) description += "!" + name + " ";
        }
        g = build_net(description);
        for (std::size_t i = 0; i < spots.size(); ++i) {
            nodes.push_back(nth_node(g, static_cast<int>(i) + 1));
            nodes.back()->type[0] = static_cast<std::int16_t>(spots[i].type);
        }
        current_graph->changed = 0;
        destroy_graph(current_graph);
        current_graph = g;
    }

    node* at(std::size_t i) const { return nodes.at(i); }

    // A line from node i to node j, in both lists; returns the children cell.
    nodelist* link(std::size_t i, std::size_t j, int strength = 1) {
        node* a = at(i);
        node* b = at(j);
        a->children = cons(b, a->children);
        a->children->strength = static_cast<std::int16_t>(strength);
        b->parents = cons(a, b->parents);
        b->parents->strength = static_cast<std::int16_t>(strength);
        return a->children;
    }
};

// Sets the graph's extreme nodes from its shown nodes, as a redraw would.
inline void fix_extremes(net& n) {
    std::int32_t l, t, r, b;
    bounding_box(&l, &t, &r, &b, n.g);
}

// Shared by the drawing tests: nodes of a given type value placed straight
// into the current graph, and pixel probes of the drawing area.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "draw/draw.h"
#include "model/model.h"
#include "platform/graphics_golden.h"
#include "platform/platform.h"
#include "support/netbuild.h"
#include "ui/screen.h"

// Type values by their start-up shape: 0 shapeless, 1 box, 2 ellipse, 3 diamond.
constexpr int shapeless_type = 0, box_type = 1, ellipse_type = 2, diamond_type = 3;

// Appends a node of type value `type` in field 0 to the current graph.
inline node* add_node(const char* name, int x, int y, int type) {
    node* n = newnode();
    n->name = name;
    n->x = x;
    n->y = y;
    n->type[0] = static_cast<std::int16_t>(type);
    return append_node(current_graph, n);
}

// A line from a to b in both lists; returns a's children cell.
inline nodelist* add_line(node* a, node* b, int strength = 1) {
    a->children = cons(b, a->children);
    b->parents = cons(a, b->parents);
    a->children->strength = b->parents->strength = static_cast<std::int16_t>(strength);
    return a->children;
}

// Gives the line cell a curve with these fractions.
inline void bend(nodelist* cell, float f0, float f1, float f2, float f3) {
    cell->bez = std::make_unique<bezier>(bezier{f0, f1, f2, f3});
}

// The drawing area as viewport over a frame filled with one colour, so that colour 0 shows too.
class draw_area : public testing::Test {
  protected:
    static constexpr int background = 6;
    void SetUp() override {
        setfillstyle(solid_fill, background);
        bar(0, 0, 639, 479);
        set_graph_viewport();
    }
    void TearDown() override { unset_graph_viewport(); }
    static int at(int x, int y) { return framebuffer[graph_top + y][graph_left + x]; }
    // Pixels of colour c inside the node-coordinate rectangle, with their bounds.
    static int count(int c, int l, int t, int r, int b, lit_box* box = nullptr) {
        int n = 0;
        for (int y = t; y <= b; ++y)
            for (int x = l; x <= r; ++x)
                if (at(x, y) == c) {
                    ++n;
                    if (box) {
                        box->left = std::min(box->left, x);
                        box->right = std::max(box->right, x);
                        box->top = std::min(box->top, y);
                        box->bottom = std::max(box->bottom, y);
                    }
                }
        return n;
    }
    // Pixels of colour c anywhere in the drawing area.
    static int count_all(int c) { return count(c, 0, 0, 632, 451); }
};

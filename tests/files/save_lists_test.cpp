// Writing SCGO and node-list files: byte-exact goldens (number gaps of hidden
// nodes, extremes that share an x, sorting and the three name modes), the
// saves through the save dialog, and round trips through the readers.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "draw/draw.h"
#include "files/files.h"
#include "files/files_session.h"
#include "support/netbuild.h"
#include "support/session.h"
#include "ui/settings.h"

namespace {

std::string golden(const char* name) {
    return read_file(std::string(VEXLO_SOURCE_DIR) + "/tests/files/golden/" + name);
}

class save_lists : public net_test {};

TEST_F(save_lists, scgo_numbers_nodes_by_save_order_with_gaps_for_hidden_ones) {
    // c is hidden: it keeps its number 3, and a's line to it is left out.
    graph* g = net("a b c d; a@10,20 b@110,220 c@60,120 d@210,420; !c; a>b a>c b>d d>a c>d");
    EXPECT_EQ(cgo_text(*g), golden("hidden_gap.cgo"));
    EXPECT_EQ(g->left, nth_node(g, 1));  // the extremes are found afresh
    EXPECT_EQ(g->bottom, nth_node(g, 4));
}

TEST_F(save_lists, scgo_with_every_node_on_one_x_or_one_box_across_the_others) {
    graph* g = net("a b c; a@50,10 b@50,100 c@50,300; a>b b>c");
    EXPECT_EQ(cgo_text(*g), golden("one_x.cgo"));
    // The wide box reaches furthest both ways: its centre and x's serve as the extremes.
    graph* w = net("Wide_wide_wide x; Wide_wide_wide@100,100 x@110,200");
    EXPECT_EQ(cgo_text(*w), "1 0.025000 0.975000\n2 0.975000 0.025000\n");
    // Far beyond the screen (zoomed a long way in), where the extent finds no left and no top
    // node, and with stale extremes that name a node no longer there: the centres serve.
    graph* far = net("a b; a@200000,300000 b@300000,400000");
    far->left = far->top = reinterpret_cast<node*>(0x1);
    EXPECT_EQ(cgo_text(*far), "1 0.025000 0.975000\n2 0.975000 0.025000\n");
}

struct nod_case {
    bool alpha;
    int mode;  // label mode: 1 numbers, 2 initials, 3 whole names
    const char* golden;
};

const nod_case nod_cases[] = {
    {false, 3, "people.nod"},
    {true, 3, "people_alpha.nod"},
    {true, 1, "people_alpha_numbers.nod"},
    {true, 2, "people_alpha_initials.nod"},
    {false, 0, "people.nod"},  // no labels on the screen: whole names
};

class nod_writer : public net_test {};

TEST_F(nod_writer, sorted_or_in_save_order_in_each_name_mode) {
    // A blank in a name, a hidden node, and names whose byte order differs from
    // both the save order and the order ignoring case.
    graph* g = net("Carl Ann bob Dora Eve; !Dora; Carl>bob Carl>Ann Carl>Dora bob>Eve Eve>Carl Ann>Eve");
    nth_node(g, 2)->name = "Ann Smith";
    for (const nod_case& c : nod_cases)
        EXPECT_EQ(nod_text(*g, c.mode, c.alpha), golden(c.golden)) << c.golden << " mode " << c.mode;
}

TEST_F(nod_writer, a_name_met_only_as_a_successor_is_a_line_of_its_own) {
    list_network net;
    ASSERT_EQ(parse_nod("a b\nc", net).error, list_error::none);
    graph* g = keep(build_list_graph(net));
    build_saveorder(g);
    EXPECT_EQ(nod_text(*g, 3, false), "c\nb\na b\n");
}

// The lines of a graph as "from>to" by name, counted, strengths left aside.
std::map<std::string, int> lines_by_name(const graph& g) {
    std::map<std::string, int> lines;
    for (const node* n = g.nodes; n; n = n->next)
        for (const nodelist* c = n->children; c; c = c->next) ++lines[n->name + ">" + c->node->name];
    return lines;
}

class round_trip : public net_test {
  protected:
    // The florentine families as a graph (not current), at the file's coordinates.
    graph* florentine() {
        vx_network net;
        EXPECT_EQ(parse_vx(read_file(std::string(VEXLO_SOURCE_DIR) + "/examples/florentine.vx"), net, nullptr)
                      .error,
                  vx_error::none);
        graph* g = keep(build_graph(net));
        build_saveorder(g);
        for (node* n = g->nodes; n; n = n->next) {
            n->x = static_cast<std::int32_t>(n->ux);
            n->y = 451 - static_cast<std::int32_t>(n->uy);
        }
        return g;
    }
};

TEST_F(round_trip, native_to_scgo_and_back_keeps_the_lines_by_number) {
    graph* g = florentine();
    std::map<std::string, int> numbered;  // the native lines with each node as its save-order number
    std::map<const node*, std::string> number;
    int k = 0;
    for (const nodelist* c = g->saveorder; c; c = c->next) number[c->node] = std::to_string(++k);
    for (const node* n = g->nodes; n; n = n->next)
        for (const nodelist* c = n->children; c; c = c->next) ++numbered[number[n] + ">" + number[c->node]];
    list_network back;
    ASSERT_EQ(parse_cgo(cgo_text(*g), back).error, list_error::none);
    graph* h = keep(build_list_graph(back));
    build_saveorder(h);
    EXPECT_EQ(h->fullsize, 16);
    EXPECT_EQ(lines_by_name(*h), numbered);
    for (const node* n = h->nodes; n; n = n->next) {
        EXPECT_GE(n->ux, 0.025f) << n->name;
        EXPECT_LE(n->ux, 0.975f) << n->name;
        EXPECT_GE(n->uy, 0.025f) << n->name;
        EXPECT_LE(n->uy, 0.975f) << n->name;
    }
    // y points up in SCGO as in the native file: Pucci (native 0, 430) is left of
    // and above Ginori (native 439, 0).
    const node* ginori = findnode(number[findnode("Ginori", g)], h);
    const node* pucci = findnode(number[findnode("Pucci", g)], h);
    EXPECT_LT(pucci->ux, ginori->ux);
    EXPECT_GT(pucci->uy, ginori->uy);
}

TEST_F(round_trip, native_to_node_list_and_back_to_native) {
    graph* g = florentine();
    list_network listed;
    ASSERT_EQ(parse_nod(nod_text(*g, 3, true), listed).error, list_error::none);
    graph* h = keep(build_list_graph(listed));
    build_saveorder(h);
    vx_network again;
    ASSERT_EQ(parse_vx(vx_text(*h, "again.vx", 451, 3), again, nullptr).error, vx_error::none);
    graph* back = keep(build_graph(again));
    build_saveorder(back);
    EXPECT_EQ(back->fullsize, g->fullsize);
    for (const node* n = g->nodes; n; n = n->next) EXPECT_NE(findnode(n->name, back), nullptr) << n->name;
    EXPECT_EQ(lines_by_name(*back), lines_by_name(*g));
}

class save_lists_file : public files_session {};

TEST_F(save_lists_file, saves_through_the_dialog_and_leaves_changed_alone) {
    graph* g = build_net("a b; a@10,10 b@100,50; a>b");
    destroy_graph(current_graph);
    current_graph = g;
    g->name = "net";
    g->changed = 1;
    set_text_buffer(cur_file, "net");
    enter_scratch();
    feed("type out.cgo\nkey Enter\nkey Enter");  // the second answer empty: the default name
    do_scgo();
    do_save_nod();
    EXPECT_TRUE(was_shown("prompt: File to save in SCGO format (default net.cgo):"));
    EXPECT_TRUE(was_shown("prompt: File to save in Node-list format (default net.nod):"));
    EXPECT_EQ(contents(path("out.cgo")), "1 0.025000 0.975000 2\n2 0.975000 0.025000\n");
    EXPECT_EQ(contents(path("net.nod")), "a b\nb\n");
    EXPECT_EQ(g->changed, 1);
    g->changed = 0;
}

TEST_F(save_lists_file, the_settings_choose_sorting_and_screen_names) {
    graph* g = build_net("b a; b>a");
    destroy_graph(current_graph);
    current_graph = g;
    alphabetize = 1;
    screen_names = 1;
    shownames = 1;
    const std::string nod = path("out.nod");
    save_nod(nod.c_str());
    EXPECT_EQ(contents(nod), "2\n1 2\n");  // a (second on the chain) first
}

}  // namespace

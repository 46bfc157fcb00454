// Parsing SCGO and node-list files from memory, building the graph they give,
// and the single lookups find_or_add_node and ins_find_or_add.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "files/files.h"
#include "support/netbuild.h"

namespace {

using namespace std::string_literals;

// A parsed network as one line: the nodes in the order first met (with their
// position when it is not 0, 0), a bar, then the lines in file order.
std::string summary(const list_network& net) {
    std::string s;
    for (const vx_node& n : net.nodes) {
        if (!s.empty()) s += ' ';
        s += n.name;
        if (n.ux != 0 || n.uy != 0) {
            char buf[64];
            std::snprintf(buf, sizeof buf, "@%g,%g", n.ux, n.uy);
            s += buf;
        }
    }
    s += " |";
    for (const vx_line& l : net.lines) s += " " + net.nodes[l.from].name + ">" + net.nodes[l.to].name;
    return s;
}

struct parse_case {
    std::string text;
    std::string parsed;  // summary, or the record (SCGO) where the parse fails as "error N"
};

std::string outcome(list_result (*parse)(std::string_view, list_network&), const std::string& text) {
    list_network net;
    const list_result res = parse(text, net);
    if (res.error == list_error::coordinates) return "error " + std::to_string(res.line);
    if (res.error == list_error::too_many_nodes) return "too many at " + std::to_string(res.line);
    return summary(net);
}

const std::string long_name(150, 'n');

const parse_case cgo_cases[] = {
    {"a 0.1 0.2 b c", "a@0.1,0.2 b c | a>b a>c"},
    {"b 0.5 0.5\nc 0.1 0.1", "b@0.5,0.5 c@0.1,0.1 |"},  // a record without successors ends at its line feed
    {"a\n0.1 0.2 b", "a@0.1,0.2 b | a>b"},              // the coordinates may follow on the next line
    {"a 0.1\n0.2 b", "a@0.1,0.2 b | a>b"},              // the successors stand where y ends
    {"a 0.1 0.2 b\r\nb 0.3 0.4 a\r\n", "a@0.1,0.2 b@0.3,0.4 | a>b b>a"},
    {"\n\n  a 1 2\t b\tc \n", "a@1,2 b c | a>b a>c"},
    {"a 0.1 0.2 b\0c"s, "a@0.1,0.2 b c | a>b a>c"},         // NUL counts as a blank
    {"a 0 0 A", "a A | a>A"},                               // names compare exactly
    {"a 0.1 0.2 b\na 0.3 0.4 b", "a@0.3,0.4 b | a>b a>b"},  // a repeated record moves the node, adds lines
    {"a 0.1 0.2 a", "a@0.1,0.2 | a>a"},
    {"a 0.1 0.2\nc", "a@0.1,0.2 |"},       // a name alone at the end of the file is ignored
    {"a 0.1 0.2\nc \n\n", "a@0.1,0.2 |"},  // also with blanks after it
    {"-1 .5 -.5e1", "-1@0.5,-5 |"},
    {"", " |"},
    {long_name + " 1 1", long_name + "@1,1 |"},  // long names are kept whole
    {"a nan 0.2", "error 1"},
    {"a 0.1 0.2\nb 0.3 inf", "error 2"},
    {"a 0.1 0.2\nb 1e40 0", "error 2"},  // beyond float
    {"a 0.1 0.2 b\nb 0.3 x", "error 2"},
    {"a 0.1,0.2", "error 1"},
};

TEST(parse_cgo, records_names_positions_and_successors) {
    for (const parse_case& c : cgo_cases) EXPECT_EQ(outcome(parse_cgo, c.text), c.parsed) << c.text;
}

const parse_case nod_cases[] = {
    {"Ann bob\nBOB ann", "Ann bob | Ann>bob bob>Ann"},  // case ignored, the first form kept
    {"a b b", "a b | a>b a>b"},
    {"a b\nc", "a b c | a>b"},  // b, named only as a successor, is a node all the same
    {"\n\t a\tb \n\n  \nc\ta\n", "a b c | a>b c>a"},
    {"a b\r\nb a\r\n", "a b | a>b b>a"},
    {"x X", "x | x>x"},
    {"\xc3\x89mile \xc3\xa9mile", "\xc3\x89mile \xc3\xa9mile | \xc3\x89mile>\xc3\xa9mile"},  // ASCII only
    {"a 0.5 b", "a 0.5 b | a>0.5 a>b"},
    {"", " |"},
};

TEST(parse_nod, lines_of_a_node_and_its_successors) {
    for (const parse_case& c : nod_cases) EXPECT_EQ(outcome(parse_nod, c.text), c.parsed) << c.text;
}

TEST(parse_lists, more_names_than_a_network_holds_are_refused) {
    std::string cgo, nod;
    for (int i = 0; i < max_nodes; ++i) nod += "n" + std::to_string(i) + "\n";
    list_network net;
    EXPECT_EQ(parse_nod(nod, net).error, list_error::none);
    EXPECT_EQ(net.nodes.size(), static_cast<std::size_t>(max_nodes));
    EXPECT_EQ(outcome(parse_nod, nod + "one_more\n"), "too many at " + std::to_string(max_nodes + 1));
    EXPECT_EQ(outcome(parse_nod, nod + "n0 one_more\n"), "too many at " + std::to_string(max_nodes + 1));
    for (int i = 0; i < max_nodes - 1; ++i) cgo += "n" + std::to_string(i) + " 0 0\n";
    EXPECT_EQ(outcome(parse_cgo, cgo + "last 0 0 n1 over\n"), "too many at " + std::to_string(max_nodes));
}

class build_lists : public net_test {};

TEST_F(build_lists, the_newest_name_heads_the_chain_and_lines_go_in_front) {
    list_network net;
    ASSERT_EQ(parse_cgo("a 0.1 0.2 b c\nc 0.5 0.6 a\nb 1 -1\n", net).error, list_error::none);
    graph* g = keep(build_list_graph(net));
    build_saveorder(g);
    EXPECT_TRUE(check_graph(*g));
    EXPECT_EQ(g->size, 3);
    EXPECT_EQ(g->fullsize, 3);
    EXPECT_EQ(g->changed, 0);
    const node* c = nth_node(g, 1);
    const node* b = nth_node(g, 2);
    const node* a = nth_node(g, 3);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(c->name + b->name + a->name, "cba");
    // a's children: c, then b (each put in front); a's parents: c.
    ASSERT_EQ(list_length(a->children), 2);
    EXPECT_EQ(a->children->node, c);
    EXPECT_EQ(a->children->next->node, b);
    EXPECT_EQ(a->children->strength, 1);
    ASSERT_EQ(list_length(a->parents), 1);
    EXPECT_EQ(a->parents->node, c);
    EXPECT_EQ(b->ux, 1);
    EXPECT_EQ(b->uy, -1);
    EXPECT_EQ(g->minx, 0.1f);
    EXPECT_EQ(g->maxx, 1);
    EXPECT_EQ(g->miny, -1);
    EXPECT_EQ(g->maxy, 0.6f);
}

class lookups : public net_test {};

TEST_F(lookups, find_or_add_node_is_exact_ins_find_or_add_ignores_ascii_case) {
    graph* g = net("Ann bob");
    struct lookup_case {
        node* (*find)(std::string_view, graph*);
        const char* name;
        const char* found;  // the name of the node found or added
        int fullsize;       // after it
    };
    const lookup_case cases[] = {
        {find_or_add_node, "Ann", "Ann", 2},  {find_or_add_node, "ann", "ann", 3},
        {ins_find_or_add, "BOB", "bob", 3},   {ins_find_or_add, "carl", "carl", 4},
        {ins_find_or_add, "CARL", "carl", 4},
    };
    for (const lookup_case& c : cases) {
        node* n = c.find(c.name, g);
        ASSERT_NE(n, nullptr) << c.name;
        EXPECT_EQ(n->name, c.found) << c.name;
        EXPECT_EQ(g->fullsize, c.fullsize) << c.name;
        EXPECT_EQ(g->size, c.fullsize) << c.name;
    }
    EXPECT_EQ(g->nodes->name, "carl");  // new nodes go in front
    build_saveorder(g);                 // a reader builds it after its lookups
}

}  // namespace

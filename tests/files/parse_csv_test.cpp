// Parsing CSV networks from memory: RFC 4180 cells, the edge list's columns
// by name or by place, weights and undirected rows, the node table with
// positions, labels and fields, and the failures with their lines (and which
// of the two files they are in).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "files/exchange_summary.h"
#include "files/files.h"

namespace {

// Feeds CSV text held in memory to parse_csv and compares the outcome with one line of text per
// case. Good input is checked through summary, which flattens the network into a string, and bad
// input through exchange_notice, which turns the result into the message a user would see. Each
// case starts with an empty network, so the rows are independent and can be added in any order.
struct read_case {
    const char* what;
    std::string_view edges;
    const char* table;    // the node table, or null for none
    const char* network;  // summary() of the result
};

// In the summary, names come first, then lines as zero-based node places with their strength:
// "0>1=3 1>2=1" is a to b with 3 and b to c with 1, the value for a blank weight. Nodes are
// numbered as they are met, the source before the target even where the target's column stands
// first. With a node table its ids come first, so in the row with labels 1 is node 0, 2 is node 1
// and 3, known only from an edge, is node 2.
const read_case read_cases[] = {
    {"source and target by name, weight optional", "source,target,weight\na,b,3\nb,c,\n", nullptr,
     "a b c / 0>1=3 1>2=1 / no coordinates"},
    {"columns in another order and case; other columns ignored", "Weight,Target,Id,Source\n2,b,e1,a\n",
     nullptr, "a b / 0>1=2 / no coordinates"},
    {"from and to", "from,to\nx,y\n", nullptr, "x y / 0>1=1 / no coordinates"},
    {"unnamed columns: source, target, weight in that order", "p,q,r\na,b,4\n", nullptr,
     "a b / 0>1=4 / no coordinates"},
    {"quoted cells with commas, doubled quotes and line ends; blanks dropped outside quotes",
     "source,target\n\"Smith, Ann\" , \"say \"\"hi\"\"\"\n\"two\nlines\",x\r\n", nullptr,
     "Smith, Ann say \"hi\" two\nlines x / 0>1=1 2>3=1 / no coordinates"},
    {"weights: reals rounded, zero and negative none; blank rows skipped",
     "source,target,weight\na,b,2.5\n\nb,a,0\na,a,-1\n", nullptr, "a b / 0>1=3 / no coordinates"},
    {"undirected rows both ways", "source,target,type\na,b,Undirected\nb,c,Directed\n", nullptr,
     "a b c / 0>1=1 1>0=1 1>2=1 / no coordinates"},
    {"a header alone", "source,target\n", nullptr, " / / no coordinates"},
    {"the node table: positions, a label, fields; its ids name the nodes first", "source,target\n2,1\n3,1\n",
     "id,x,y,label,sex,club\n1,0.5,0.5,Ann,f,A\n2,1,2,Bob,m,\n",
     "Ann[0,0] Bob[1,0] 3[0,0] / 1>0=1 2>0=1 / sex:f,m club:A / no coordinates [Only 2 of 3 nodes "
     "have coordinates: Vexlo places them all.]"},
    {"a node table of every node gives the drawing", "source,target\na,b\n", "id,x,y\na,0,0\nb,1,1\nc,2,0\n",
     "a@0,0 b@1,1 c@2,0 / 0>1=1"},
    {"a node table without an id column takes its first", "source,target\n", "name,colour\nann,red\n",
     "ann[0] / / colour:red / no coordinates"},
};

TEST(parse_csv, reads_the_network) {
    for (const read_case& c : read_cases) {
        vx_network net;
        // The parser takes a pointer, so the view needs a variable to point at. No table is passed
        // as a null pointer, not as an empty view.
        const std::string_view table = c.table ? c.table : "";
        const exchange_result res = parse_csv(c.edges, c.table ? &table : nullptr, net);
        // The notice is printed on failure, so an unexpected refusal shows its reason and line.
        EXPECT_FALSE(res.failed) << c.what << ": " << exchange_notice(res, "f.csv");
        EXPECT_EQ(summary(net), c.network) << c.what;
    }
}

struct fail_case {
    const char* what;
    std::string_view edges;
    const char* table;
    // The notice is built with the same file name for both inputs, so this flag alone tells which
    // one is at fault.
    bool in_table;
    const char* notice;  // exchange_notice for the file "f.csv"
};

const fail_case fail_cases[] = {
    {"one column", "names\nann\n", nullptr, false,
     "Error in file f.csv, line 1: expected a header naming the source and target columns, found \"names\"."},
    {"a target but no source column", "x,target\n", nullptr, false,
     "Error in file f.csv, line 1: expected a source column in the header, found \"x\"."},
    {"a row without its target", "source,target\na,b\nc\n", nullptr, false,
     "Error in file f.csv, line 3: expected a source and a target, found \"c\"."},
    {"a weight that is no number", "source,target,weight\na,b,heavy\n", nullptr, false,
     "Error in file f.csv, line 2: expected a number as the weight, found \"heavy\"."},
    {"an unclosed quote", "source,target\n\"a,b\n", nullptr, false,
     "Error in file f.csv, line 2: expected a closing quote of the cell, but the file ends there."},
    {"text after a closing quote", "source,target\n\"a\"x,b\n", nullptr, false,
     "Error in file f.csv, line 2: expected a comma after the quoted cell, found \"x,b\"."},
    {"a node table row without id", "source,target\n", "id,x\n,1\n", true,
     "Error in file f.csv, line 2: expected the node's id, found \",1\"."},
    {"an id twice", "source,target\n", "id\na\na\n", true,
     "Error in file f.csv, line 3: expected an id not used before, found \"a\"."},
    {"a position that is no number", "source,target\n", "id,x,y\na,left,1\n", true,
     "Error in file f.csv, line 2: expected a number as x, found \"left\"."},
};

TEST(parse_csv, failures_name_the_file_the_line_and_what_was_expected) {
    for (const fail_case& c : fail_cases) {
        vx_network net;
        const std::string_view table = c.table ? c.table : "";
        const exchange_result res = parse_csv(c.edges, c.table ? &table : nullptr, net);
        EXPECT_TRUE(res.failed) << c.what;
        // These checks do not stop the loop, so one run reports every case that differs.
        EXPECT_EQ(res.in_table, c.in_table) << c.what;
        EXPECT_EQ(exchange_notice(res, "f.csv"), c.notice) << c.what;
    }
}

}  // namespace

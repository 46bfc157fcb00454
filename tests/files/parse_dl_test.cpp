// Parsing UCINET DL files from memory: the header in its spellings, the
// three data formats with labels given, embedded or absent, a missing
// diagonal, several matrices, and the failures with their lines.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "files/exchange_summary.h"
#include "files/files.h"

namespace {

// Runs DL texts held in two tables through parse_dl and compares what comes out as plain strings.
// A text that must parse goes with the one-line summary of its network, and a text that must fail
// goes with the full notice a user would read. The shared helpers expect_networks and
// expect_notices take a table, the parser and a file name, so each test body is one call and a new
// case is one new row. Each row carries its complete file text and so can be read without the
// others.
struct read_case {
    const char* what;
    std::string_view text;
    // Node names come first, then a slash and the lines as from>to=strength, then remarks such as
    // "no coordinates" and any warning in brackets. Nodes in the lines count from 0 although DL
    // files count from 1, so the edge "2 3 5" appears as 1>2=5.
    const char* network;  // summary() of the result
};

const read_case read_cases[] = {
    {"a full matrix by default, nodes numbered", "dl n=2\ndata:\n0 1\n3 0\n",
     "1 2 / 0>1=1 1>0=3 / no coordinates"},
    {"keywords in any case, blanks around '=' and commas",
     "DL N = 3, FORMAT = FULLMATRIX\nLabels:\nann, bob carl\nDATA:\n0,1,0\n0 0 1\n1 0 0\n",
     "ann bob carl / 0>1=1 1>2=1 2>0=1 / no coordinates"},
    {"labels quoted with blanks, on several lines", "dl n=2\nlabels:\n\"Ann Smith\"\n'Bob'\ndata:\n0 1 0 0\n",
     "Ann Smith Bob / 0>1=1 / no coordinates"},
    {"row labels name the nodes, column labels only when there are none",
     "dl n=2\ncolumn labels:\nx y\nrow labels:\na b\ndata:\n0 1\n0 0\n", "a b / 0>1=1 / no coordinates"},
    {"column labels alone", "dl n=2\ncol labels:\nx y\ndata:\n0 1\n0 0\n", "x y / 0>1=1 / no coordinates"},
    {"labels embedded in a full matrix",
     "dl n=2 format=fullmatrix\nlabels embedded\ndata:\n a b\na 0 2\nb 1 0\n",
     "a b / 0>1=2 1>0=1 / no coordinates"},
    {"the diagonal absent", "dl n=3\ndiagonal = absent\ndata:\n1 0\n0 1\n1 1\n",
     "1 2 3 / 0>1=1 1>2=1 2>0=1 2>1=1 / no coordinates"},
    {"weights: reals rounded, negative and zero none", "dl n=2\ndata:\n-1 2.4\n0.1 0\n",
     "1 2 / 0>1=2 1>0=1 / no coordinates"},
    {"an edge list by number, weights optional", "dl n=3\nformat = edgelist1\ndata:\n1 2\n2 3 5\n3 1 0\n",
     "1 2 3 / 0>1=1 1>2=5 / no coordinates"},
    {"an edge list with labels given", "dl n=2 format=el1\nlabels:\na,b\ndata:\n2 1 3\n",
     "a b / 1>0=3 / no coordinates"},
    {"an edge list with labels embedded: names take the nodes in turn",
     "dl n=3 format=edgelist1\nlabels embedded:\ndata:\nann bob\nbob \"Carl C\" 2\n",
     "ann bob Carl C / 0>1=1 1>2=2 / no coordinates"},
    {"embedded labels after some given",
     "dl n=3 format=edgelist1\nlabels:\nann\nlabels embedded\ndata:\nbob ann\n",
     "ann bob 3 / 1>0=1 / no coordinates"},
    {"a node list", "dl n=3\nformat=nodelist1\ndata:\n1 2 3\n3\n2 1\n",
     "1 2 3 / 0>1=1 0>2=1 1>0=1 / no coordinates"},
    {"several matrices: the first is read",
     "dl n=2 nm=2\nmatrix labels:\nfriend foe\ndata:\n0 1\n0 0\n0 0\n1 0\n",
     "1 2 / 0>1=1 / no coordinates [The file holds 2 networks; Vexlo read the first.]"},
    {"several edge lists: the first is read", "dl n=2 nm=2 format=edgelist1\ndata:\n1 2\n!\n2 1\n",
     "1 2 / 0>1=1 / no coordinates [The file holds 2 networks; Vexlo read the first.]"},
    {"CR LF line ends", "dl n=1\r\ndata:\r\n1\r\n", "1 / 0>0=1 / no coordinates"},
    {"no nodes", "dl n=0\ndata:\n", " / / no coordinates"},
};

// The name "f.dl" is a label for messages; the text itself comes from the table and no file is
// opened under that name here.
TEST(parse_dl, reads_the_network) {
    expect_networks(read_cases, parse_dl, "f.dl");
}

// Has the same shape as read_case but a different last member, so that a row put into the wrong
// table stands out by what it expects.
struct fail_case {
    const char* what;
    std::string_view text;
    // The whole sentence is compared, so a change of wording, line number or quoted word in the
    // parser has to be repeated here.
    const char* notice;  // exchange_notice for the file "f.dl"
};

const fail_case fail_cases[] = {
    {"an empty file", "",
     "Error in file f.dl, line 1: expected DL at the top of the file, but the file ends there."},
    {"not a DL file", "graph\n",
     "Error in file f.dl, line 1: expected DL at the top of the file, found \"graph\"."},
    {"no data", "dl n=2\n",
     "Error in file f.dl, line 1: expected data: after the header, but the file ends there."},
    {"no count", "dl format=fullmatrix\ndata:\n",
     "Error in file f.dl, line 2: expected n= in the header, but the file ends there."},
    {"a count without '='", "dl n 2\ndata:\n",
     "Error in file f.dl, line 1: expected '=' after n, found \"2\"."},
    {"a count beyond a network", "dl n=99999\ndata:\n",
     "Error in file f.dl, line 1: expected a node count from 0 to 32767, found \"99999\"."},
    {"two counts", "dl n=2\nn=3\ndata:\n",
     "Error in file f.dl, line 2: expected one n= in the header, found \"n\"."},
    {"a rectangular matrix", "dl nr=2, nc=3\ndata:\n",
     "Error in file f.dl, line 1: expected n= (Vexlo reads networks of one kind of node), found \"nr\"."},
    {"an unknown format", "dl n=2 format=blocks\ndata:\n",
     "Error in file f.dl, line 1: expected fullmatrix, edgelist1 or nodelist1, found \"blocks\"."},
    {"an unknown keyword", "dl n=2\ncolour=red\ndata:\n",
     "Error in file f.dl, line 2: expected a DL keyword (n=, format=, labels:, data:), found \"colour\"."},
    {"labels before the count", "dl labels:\na b\nn=2\ndata:\n",
     "Error in file f.dl, line 1: expected n= before the labels, found \"labels\"."},
    {"a matrix too short", "dl n=2\ndata:\n0 1\n1\n",
     "Error in file f.dl, line 4: expected more values of the matrix, but the file ends there."},
    {"a word in the matrix", "dl n=2\ndata:\n0 1\nx 0\n",
     "Error in file f.dl, line 4: expected a number of the matrix, found \"x\"."},
    {"an edge to a node beyond the count", "dl n=2 format=edgelist1\ndata:\n1 3\n",
     "Error in file f.dl, line 3: expected a node number from 1 to 2, found \"3\"."},
    {"an edge with one end", "dl n=2 format=edgelist1\ndata:\n1\n",
     "Error in file f.dl, line 3: expected the other end of the line, but the file ends there."},
    {"a weight that is no number", "dl n=2 format=edgelist1\ndata:\n1 2 x\n",
     "Error in file f.dl, line 3: expected a weight, found \"x\"."},
    {"more embedded labels than nodes", "dl n=1 format=edgelist1\nlabels embedded\ndata:\na b\n",
     "Error in file f.dl, line 4: expected at most 1 labels (n=1), found \"b\"."},
};

// Checks the position and the wording together, since a user needs both to mend a file by hand.
TEST(parse_dl, failures_name_the_line_and_what_was_expected) {
    expect_notices(fail_cases, parse_dl, "f.dl");
}

}  // namespace

// Parsing Pajek networks from memory: vertex lines with and without labels,
// coordinates and options, every kind of line section, weights as strengths,
// comments and case, and the failures with their lines.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "files/exchange_summary.h"
#include "files/files.h"

namespace {

// Checks parse_pajek against literal texts by comparing strings: the summary of the network for
// texts that parse, the complete notice for texts that do not. Two tables go through the shared
// helpers expect_networks and expect_notices, while one separate test calls the parser directly
// for styles and unknown colours. The expected strings include warnings, so a case that starts or
// stops warning fails even if its network is unchanged.
struct read_case {
    const char* what;
    std::string_view text;
    // Nodes are counted from 0 here and from 1 in the Pajek text. In the style field a mark such
    // as (c4) gives the colour number and (s1) the shape number found for a value; a value without
    // marks has neither.
    const char* network;  // summary() of the result
};

const read_case read_cases[] = {
    {"numbered vertices without lines of their own keep their numbers",
     "*Vertices 3\n2 \"b\"\n*Arcs\n1 2\n3 1 2\n", "1 b 3 / 0>1=1 2>0=2 / no coordinates"},
    {"labels quoted with blanks, or one word; coordinates with and without z",
     "*Vertices 2\n1 \"Ann Smith\" 0.1 0.2 0.5\n2 Bob 0.9 0.8\n*Edges\n1 2 3\n",
     "Ann Smith@0.1,0.2 Bob@0.9,0.8 / 0>1=3 1>0=3"},
    {"keywords in any case; % comments, blank lines and CR LF ends",
     "% made by hand\r\n*network test\r\n\r\n*VERTICES 2\r\n1 \"a\"\r\n2 \"b\"\r\n*arcs\r\n% a tie\r\n1 2 "
     "1\r\n",
     "a b / 0>1=1 / no coordinates"},
    {"arcs and edges lists", "*Vertices 3\n*Arcslist\n1 2 3\n*Edgeslist\n3 2\n",
     "1 2 3 / 0>1=1 0>2=1 2>1=1 1>2=1 / no coordinates"},
    {"several sections of lines; a line given again keeps its first weight",
     "*Vertices 2\n*Arcs\n1 2 4\n*Edges\n1 2 7\n*Arcs\n2 2 1\n", "1 2 / 0>1=4 1>0=7 1>1=1 / no coordinates"},
    {"a matrix, its numbers over any lines", "*Vertices 2\n*Matrix\n0 2\n\n1\n0\n",
     "1 2 / 0>1=2 1>0=1 / no coordinates"},
    {"a two-mode matrix: rows the first kind, columns the second", "*Vertices 3 1\n*Matrix\n1 1\n",
     "1 2 3 / 0>1=1 0>2=1 / no coordinates"},
    {"weights: reals rounded (at least 1), zero and negative none, options after them",
     "*Vertices 2\n*Arcs\n1 2 2.5 c Blue\n2 1 0.2\n1 1 0\n2 2 -3\n", "1 2 / 0>1=3 1>0=1 / no coordinates"},
    {"a weight beyond a line's strength is clamped and named once",
     "*Vertices 2\n*Arcs\n1 2 40000\n2 1 1e9\n",
     "1 2 / 0>1=32767 1>0=32767 / no coordinates [Weight 40000 on line 3 is more than a line holds: read as "
     "32767.]"},
    {"an option word in place of a weight means weight 1", "*Vertices 2\n*Arcs\n1 2 c Red\n",
     "1 2 / 0>1=1 / no coordinates"},
    {"shapes and colours become the field style; shapeless is 'empty'",
     "*Vertices 4\n1 \"a\" 0.1 0.1 box ic Red\n2 \"b\" 0.2 0.5 ellipse\n3 \"c\" 0.3 0.3 ic LightBlue x_fact "
     "2\n"
     "4 \"d\" 0.4 0.9 empty ic red bc Black\n",
     "a@0.1,0.1[0] b@0.2,0.5[1] c@0.3,0.3[2] d@0.4,0.9[3] / / style:box "
     "Red(c4)(s0),ellipse(s1),LightBlue(c9),"
     "empty red(c4)(s3)"},
    {"all coordinates at one point (as some tools write 0 0) need a layout",
     "*Vertices 2\n1 \"a\" 0.0 0.0 ellipse\n2 \"b\" 0.0 0.0 ellipse\n",
     "a[0] b[0] / / style:ellipse(s1) / no coordinates"},
    {"some vertices without coordinates: all are placed anew", "*Vertices 2\n1 \"a\" 0.5 0.5\n2 \"b\"\n",
     "a b / / no coordinates [Only 1 of 2 nodes have coordinates: Vexlo places them all.]"},
    {"an empty label keeps the number; other sections skipped",
     "*Vertices 1\n1 \"\"\n*Partition x\n1\n*Arcs\n1 1\n",
     "1 / 0>0=1 / no coordinates [Sections Vexlo does not read were skipped: *Partition.]"},
    {"a line of other white space is blank", "*Vertices 1\n\f\v\n*Arcs\n\f\n1 1\n",
     "1 / 0>0=1 / no coordinates"},
    {"vertex lines in any order", "*Vertices 2\n2 \"b\"\n1 \"a\"\n", "a b / / no coordinates"},
    {"no vertices at all", "*Vertices 0\n", " / / no coordinates"},
};

// The rows also cover input that changes how a text is split up: CR LF ends, comments, blank lines
// and a matrix broken over several lines.
TEST(parse_pajek, reads_the_network) {
    expect_networks(read_cases, parse_pajek, "f.net");
}

// Vertex 2 has neither shape nor colour, yet a style field exists because of the others, so it
// needs a value of its own and gets "plain". Chartreuse is kept as a value without a colour
// number, whereas Orange is matched to colour 6.
TEST(parse_pajek, styles_without_shape_or_colour_and_unknown_colours) {
    vx_network net;
    // Asserted, since a failed parse would leave nothing meaningful to summarise.
    ASSERT_FALSE(parse_pajek("*Vertices 3\n1 \"a\" ic Orange\n2 \"b\"\n3 \"c\" ic Chartreuse\n", net).failed);
    // One comparison covers the value indexes, the order of the values by first appearance, the
    // missing colour mark and the warning.
    EXPECT_EQ(summary(net),
              "a[0] b[1] c[2] / / style:Orange(c6),plain,Chartreuse / no coordinates [Colours Vexlo does not "
              "know are drawn in the value's own: Chartreuse.]");
}

// The rows follow the order of a file: first the *Vertices line, then vertex lines, then lines and
// matrices.
struct fail_case {
    const char* what;
    std::string_view text;
    // Expected in full, with the limits worked out for the case: "from 1 to 2" comes from the
    // count in that row's own text.
    const char* notice;  // exchange_notice for the file "f.net"
};

// A matrix is checked against its size in both directions: "*Vertices 1" allows one value, so the
// 1 after the 0 is reported as text where a section line should be, and "*Vertices 2" needs 4
// values, so "0 1" and "1" stop at 3 given. A coordinate too large for a float is treated like a
// missing one, which is why 1e99 gets the same wording as the word box. A count above 32767 and a
// count that is no number also share one message.
const fail_case fail_cases[] = {
    {"an empty file", "", "Error in file f.net, line 1: expected a *Vertices line, but the file ends there."},
    {"lines before the vertices", "*Arcs\n1 2\n",
     "Error in file f.net, line 1: expected a *Vertices line before the lines, found \"*Arcs\"."},
    {"text before any section", "hello\n",
     "Error in file f.net, line 1: expected a *Vertices line, found \"hello\"."},
    {"a count that is no number", "*Vertices many\n",
     "Error in file f.net, line 1: expected a vertex count from 0 to 32767, found \"many\"."},
    {"a count beyond a network", "*Vertices 40000\n",
     "Error in file f.net, line 1: expected a vertex count from 0 to 32767, found \"40000\"."},
    {"a second *Vertices line", "*Vertices 1\n*Vertices 2\n",
     "Error in file f.net, line 2: expected one *Vertices line, found \"*Vertices\"."},
    {"a vertex number beyond the count", "*Vertices 2\n3 \"c\"\n",
     "Error in file f.net, line 2: expected a vertex number from 1 to 2, found \"3\"."},
    {"an arc to a vertex beyond the count", "*Vertices 2\n*Arcs\n1 5\n",
     "Error in file f.net, line 3: expected a vertex number from 1 to 2, found \"5\"."},
    {"an arc with one end", "*Vertices 2\n*Edges\n1\n",
     "Error in file f.net, line 3: expected a vertex number from 1 to 2, but the file ends there."},
    {"an x without a y", "*Vertices 1\n1 \"a\" 0.5 box\n",
     "Error in file f.net, line 2: expected the vertex's y coordinate after its x, found \"box\"."},
    {"a coordinate beyond a float", "*Vertices 1\n1 \"a\" 0.5 1e99\n",
     "Error in file f.net, line 2: expected the vertex's y coordinate after its x, found \"1e99\"."},
    {"a word in the matrix", "*Vertices 2\n*Matrix\n0 1\nx 0\n",
     "Error in file f.net, line 4: expected a number of the matrix, found \"x\"."},
    {"a matrix too long", "*Vertices 1\n*Matrix\n0 1\n",
     "Error in file f.net, line 3: expected a section line after the 1 by 1 matrix, found \"1\"."},
    {"a matrix too short", "*Vertices 2\n*Matrix\n0 1\n1\n",
     "Error in file f.net, line 4: expected 4 matrix values (3 given), but the file ends there."},
};

TEST(parse_pajek, failures_name_the_line_and_what_was_expected) {
    expect_notices(fail_cases, parse_pajek, "f.net");
}

}  // namespace

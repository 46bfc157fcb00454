// Parsing GraphML from memory: keys and their defaults, names, positions,
// fields and what does not fit, edge directions and weights, the root check,
// refused entity declarations, and the failures with their lines.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "files/exchange_summary.h"
#include "files/files.h"

namespace {

// A GraphML document around keys and a graph's body.
std::string doc(std::string_view keys, std::string_view body, std::string_view edgedefault = "directed") {
    return "<?xml version=\"1.0\"?>\n<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\">\n" +
           std::string(keys) + "<graph id=\"G\" edgedefault=\"" + std::string(edgedefault) + "\">\n" +
           std::string(body) + "</graph>\n</graphml>\n";
}

// Must be defined before read_cases: both are built at run time, and within one file such objects
// are initialised in the order they are written. The two keys differ in type, double and float, so
// one case covers both as positions.
const std::string xy_keys =
    "<key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>\n"
    "<key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"float\"/>\n";

struct read_case {
    const char* what;
    // Owns its text, because doc() returns a temporary string; a string_view here would point at
    // freed memory once the table is built.
    std::string text;
    // A position follows the name as @x,y, and value indexes follow in square brackets, one per
    // field. The fields and their values come after the second slash, so b[1,1] means the second
    // value of each of the two fields.
    const char* network;  // summary() of the result
};

// In the fields case, club collects "Mr. Hi", then the default "none" for b, then "Officer",
// giving indexes 0, 1 and 2. Node c has no sex and no default exists, so it gets index 0, the same
// as a node whose value is "f". The int key age makes no field and is named in a warning. Edge
// weights round, 2.6 to 3, and a weight of 0 drops the edge. A key declared for nodes does not
// count on an edge, so the 5 there is ignored and the strength stays 1.
const read_case read_cases[] = {
    {"nodes named by id; edges directed by default",
     doc("", "<node id=\"a\"/><node id=\"b\"/>\n<edge source=\"a\" target=\"b\"/>\n"),
     "a b / 0>1=1 / no coordinates"},
    {"undirected edges both ways; an edge's own direction wins",
     doc("",
         "<node id=\"a\"/><node id=\"b\"/>\n<edge source=\"a\" target=\"b\"/>\n"
         "<edge source=\"b\" target=\"b\" directed=\"true\"/>\n",
         "undirected"),
     "a b / 0>1=1 1>0=1 1>1=1 / no coordinates"},
    {"edges before their nodes",
     doc("", "<edge source=\"a\" target=\"b\"/>\n<node id=\"a\"/><node id=\"b\"/>\n"),
     "a b / 0>1=1 / no coordinates"},
    {"a label names the node, indented text trimmed; positions from x and y",
     doc("<key id=\"l\" for=\"node\" attr.name=\"label\" attr.type=\"string\"/>\n" + xy_keys,
         "<node id=\"n1\">\n  <data key=\"l\">\n    Ann Smith\n  </data><data key=\"x\">1.5</data>"
         "<data key=\"y\"> -2 </data></node>\n<node id=\"n2\"><data key=\"x\">3</data><data "
         "key=\"y\">4</data></node>\n"),
     "Ann Smith@1.5,-2 n2@3,4 /"},
    {"a name attribute names the node when there is no label; pos gives positions",
     doc("<key id=\"nm\" for=\"node\" attr.name=\"name\"/>\n<key id=\"p\" for=\"all\" attr.name=\"pos\" "
         "attr.type=\"string\"/>\n",
         "<node id=\"1\"><data key=\"nm\">x</data><data key=\"p\">0.5,0.25</data></node>\n"
         "<node id=\"2\"><data key=\"p\">1 2</data></node>\n"),
     "x@0.5,0.25 2@1,2 /"},
    {"string attributes become fields, defaults fill gaps, numbers are left out",
     doc("<key id=\"c\" for=\"node\" attr.name=\"club\" attr.type=\"string\"><default>none</default></key>\n"
         "<key id=\"s\" for=\"node\" attr.name=\"sex\"/>\n<key id=\"a\" for=\"node\" attr.name=\"age\" "
         "attr.type=\"int\"/>\n",
         "<node id=\"a\"><data key=\"c\">Mr. Hi</data><data key=\"s\">f</data><data "
         "key=\"a\">30</data></node>\n"
         "<node id=\"b\"><data key=\"s\">m</data></node>\n<node id=\"c\"><data "
         "key=\"c\">Officer</data></node>\n"),
     "a[0,0] b[1,1] c[2,0] / / club:Mr. Hi,none,Officer sex:f,m / no coordinates [Left out (numbers are no "
     "fields): age.]"},
    {"weights: integers kept, reals rounded, zero none; other edge data ignored",
     doc("<key id=\"w\" for=\"edge\" attr.name=\"weight\" attr.type=\"double\"/>\n<key id=\"k\" for=\"edge\" "
         "attr.name=\"kind\"/>\n",
         "<node id=\"a\"/><node id=\"b\"/>\n<edge source=\"a\" target=\"b\"><data key=\"w\">2.6</data><data "
         "key=\"k\">x</data></edge>\n<edge source=\"b\" target=\"a\"><data key=\"w\">0</data></edge>\n"
         "<edge source=\"a\" target=\"a\"><data key=\"w\">7</data></edge>\n"),
     "a b / 0>1=3 0>0=7 / no coordinates"},
    {"a node key's data on an edge is not its weight",
     doc("<key id=\"w\" for=\"node\" attr.name=\"weight\" attr.type=\"int\"/>\n",
         "<node id=\"a\"/>\n<edge source=\"a\" target=\"a\"><data key=\"w\">5</data></edge>\n"),
     "a / 0>0=1 / no coordinates [Left out (numbers are no fields): weight.]"},
    {"nested and later graphs are left out",
     "<graphml><graph edgedefault=\"directed\"><node id=\"a\"><graph><node "
     "id=\"a:1\"/></graph></node></graph>"
     "<graph><node id=\"z\"/></graph></graphml>",
     "a / / no coordinates [Only the file's first graph was read; nested and later ones were left out.]"},
    {"elements of other namespaces are skipped",
     "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\" xmlns:y=\"urn:y\"><graph><y:node id=\"q\"/>"
     "<node id=\"a\"/></graph></graphml>",
     "a / / no coordinates"},
    {"a graph without nodes", doc("", ""), " / / no coordinates"},
};

// Some texts come from doc() and others are written out in full, where the case depends on the
// root element, its namespaces or a second graph.
TEST(parse_graphml, reads_the_network) {
    expect_networks(read_cases, parse_graphml, "f.graphml");
}

// Goes past both limits in one document, 16 fields and 16 values per field, and checks that each
// limit yields a single warning that sums up what was lost.
TEST(parse_graphml, seventeen_fields_and_values_are_told_once) {
    // The first node gives every key the value "v", which therefore takes index 0 in each field
    // and is what a node shows when its own value is refused.
    std::string keys, body = "<node id=\"n\">";
    // Declares f0 to f17, two more than fit, so f16 and f17 are the ones the warning must name.
    for (int f = 0; f < 18; ++f) {
        keys += "<key id=\"k" + std::to_string(f) + "\" for=\"node\" attr.name=\"f" + std::to_string(f) +
                "\"/>\n";
        body += "<data key=\"k" + std::to_string(f) + "\">v</data>";
    }
    body += "</node>\n";
    // Adds the values "0" to "17" to f0 behind "v", 19 distinct values in all. The 16 places go to
    // "v" and "0" to "14", which leaves "15", "16" and "17", the 3 values the second warning
    // counts.
    for (int v = 0; v < 18; ++v)
        body += "<node id=\"m" + std::to_string(v) + "\"><data key=\"k0\">" + std::to_string(v) +
                "</data></node>\n";
    vx_network net;
    // Stops the test on failure, because the checks below index nodes that exist only after a
    // complete parse.
    ASSERT_FALSE(parse_graphml(doc(keys, body), net).failed);
    EXPECT_EQ(net.numfields, 16);
    EXPECT_EQ(net.nodes[15].type[0], 15);  // m14: "14", the 16th value after "v"
    EXPECT_EQ(net.nodes[16].type[0], 0);   // m15: "15" is left out and shows the first
    // Asserted before the two reads below, which would run past the end of a shorter list. Two
    // entries also prove that refused values are gathered into one message and not reported node
    // by node.
    ASSERT_EQ(net.warnings.size(), 2u);
    EXPECT_EQ(net.warnings[0], "Left out (a network holds 16 fields): f16, f17.");
    EXPECT_EQ(net.warnings[1], "Left out (16 values per field): 3 values of f0; they show its first.");
}

// Needs only the opening of a text and gives a yes or no, so the samples can stop right after the
// root's start tag.
TEST(parse_graphml, the_root_decides_what_an_xml_file_is) {
    // The declaration and the comment before the root must be passed over; the first element
    // decides, not the first line.
    EXPECT_TRUE(
        graphml_root("<?xml version=\"1.0\"?>\n<!-- a comment -->\n<graphml "
                     "xmlns=\"http://graphml.graphdrawing.org/xmlns\">"));
    EXPECT_TRUE(graphml_root("<graphml><graph>"));  // the beginning of a file is enough
    // Well-formed XML alone is not enough: another root element is turned down.
    EXPECT_FALSE(graphml_root("<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"/>"));
    // The prefix is resolved to its namespace, so an element called graphml under "urn:other" does
    // not count, while the one above with no namespace does.
    EXPECT_FALSE(graphml_root("<x:graphml xmlns:x=\"urn:other\"/>"));
    // Text that is not XML must give false and not an error, as must the empty text below.
    EXPECT_FALSE(graphml_root("3 FILE = a.vx\n"));
    EXPECT_FALSE(graphml_root(""));
}

// Kept apart from read_case because the last member is compared with a notice and not with a
// network.
struct fail_case {
    const char* what;
    // An owned string for the same reason as in read_case: most rows are built by doc().
    std::string text;
    const char* notice;  // exchange_notice for the file "f.graphml"
};

const fail_case fail_cases[] = {
    {"an empty file", "",
     "Error in file f.graphml, line 1: expected well-formed XML (no element found), found \" \"."},
    {"another root", "<svg/>",
     "Error in file f.graphml, line 1: expected a graphml root element, found \"svg\"."},
    {"no graph", "<graphml/>",
     "Error in file f.graphml, line 1: expected a graph element, but the file ends there."},
    {"a mismatched tag", "<graphml>\n<graph>\n</graphml>",
     "Error in file f.graphml, line 3: expected well-formed XML (mismatched tag), found \"</graphml>\"."},
    {"an entity declaration (which could grow the text)",
     "<?xml version=\"1.0\"?>\n<!DOCTYPE graphml [\n<!ENTITY a \"aaaa\">\n]>\n<graphml/>",
     "Error in file f.graphml, line 3: expected a document without entity declarations, found \"<!ENTITY\"."},
    {"a node without id", doc("", "<node/>\n"),
     "Error in file f.graphml, line 4: expected an id on the node, found \"node\"."},
    {"a node id twice", doc("", "<node id=\"a\"/>\n<node id=\"a\"/>\n"),
     "Error in file f.graphml, line 5: expected a node id not used before, found \"a\"."},
    {"an edge without target", doc("", "<node id=\"a\"/>\n<edge source=\"a\"/>\n"),
     "Error in file f.graphml, line 5: expected source and target on the edge, found \"edge\"."},
    {"an edge to no node", doc("", "<node id=\"a\"/>\n<edge source=\"a\" target=\"q\"/>\n"),
     "Error in file f.graphml, line 5: expected an edge between nodes of the graph, found \"q\"."},
    {"a weight that is no number",
     doc("<key id=\"w\" for=\"edge\" attr.name=\"weight\" attr.type=\"long\"/>\n",
         "<node id=\"a\"/>\n<edge source=\"a\" target=\"a\"><data key=\"w\">heavy</data></edge>\n"),
     "Error in file f.graphml, line 6: expected a number as the edge's weight, found \"heavy\"."},
};

// Covers faults in the XML itself as well as sound XML that does not describe a usable graph; both
// must arrive in the same form of notice.
TEST(parse_graphml, failures_name_the_line_and_what_was_expected) {
    expect_notices(fail_cases, parse_graphml, "f.graphml");
}

}  // namespace

// Loading: the reader read_file picks for a name, what it leaves behind (the
// graph's name, the save order, the default stem, load_type), the typed load
// commands, and whole SCGO and node-list reads, after which either the new
// network is current or the old one is untouched on the screen too.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "draw/draw.h"
#include "files/files.h"
#include "files/files_session.h"
#include "platform/platform.h"
#include "support/netbuild.h"
#include "ui/settings.h"

namespace {

const char* const native_text = "2\n10 10 a\n20 30 b\n01\n00\n";
const char* const cgo_text_of_two = "a 0.1 0.2 b\nb 0.5 0.9\n";
const char* const nod_text_of_two = "a b\n";
const char* const pajek_of_two = "*Vertices 2\n*Arcs\n1 2\n";
const char* const dl_of_two = "dl n=2\ndata:\n0 1\n0 0\n";
const char* const graphml_of_two =
    "<?xml version=\"1.0\"?>\n<graphml><graph><node id=\"a\"/><node id=\"b\"/></graph></graphml>\n";
const char* const csv_of_two = "source,target\na,b\n";

// The network as one line: chain order, then the lines by name.
std::string content(const graph* g) {
    std::string s;
    for (const node* n = g->nodes; n; n = n->next) {
        s += n->name + (n->isin ? "" : "(hidden)") + " ";
        for (const nodelist* c = n->children; c; c = c->next)
            s += n->name + ">" + c->node->name + ":" + std::to_string(c->strength) + " ";
    }
    return s;
}

class load_test : public files_session {
  protected:
    void SetUp() override {
        files_session::SetUp();
        enter_scratch();
    }
};

struct name_case {
    const char* name;
    const char* text;   // what the file holds: readable only by the reader expected
    int type;           // the load_type after it; 0: the extension notice, nothing read
    const char* stem;   // the graph's name and, unless SCGO, the default stem afterwards
    bool asks = false;  // the file has no positions: the layout question comes (always for node lists)
};

const name_case name_cases[] = {
    {"NET.CGO", cgo_text_of_two, 2, "NET"},
    {"net.Cgo", cgo_text_of_two, 2, "net"},  // any case of the letters
    {"net.nod", nod_text_of_two, 3, "net"},
    {"NET.DAT", native_text, 1, "NET"},
    {"NET.PIC", native_text, 1, "NET"},
    {"net.vx", native_text, 1, "net"},
    {"./net.cgo", cgo_text_of_two, 2, "./net"},
    {"net.x.nod", native_text, 1, "net"},  // the extension is all after the first '.': "x.nod"
    {"net.net", pajek_of_two, 4, "net", true},
    {"NET.DL", dl_of_two, 5, "NET", true},
    {"net.graphml", graphml_of_two, 6, "net", true},
    {"net.xml", graphml_of_two, 6, "net", true},  // an XML file with a graphml root
    {"other.xml", native_text, 1, "other"},       // any other XML file goes to the native reader, as before
    {"net.csv", csv_of_two, 7, "net", true},
    {"net.nodes.csv", "id\na\nb\n", 7, "net", true},  // a node table loads with net.csv beside it
    {"NET", native_text, 0, ""},
    {"NET.", native_text, 0, ""},
    {"a.d/net", native_text, 0, ""},
};

TEST_F(load_test, the_extension_chooses_the_reader) {
    std::filesystem::create_directory("a.d");
    for (const name_case& c : name_cases) {
        write(c.name, c.text);
        load_type = 0;
        set_text_buffer(cur_file, "before");
        graph* old = current_graph;
        feed(c.type == 3 || c.asks ? "key c\nkey Enter"
                                   : "key Enter");  // "Circle" without positions; Ok for a notice
        graph* g = read_file(c.name, 1);
        EXPECT_EQ(load_type, c.type) << c.name;
        if (c.type == 0) {
            EXPECT_EQ(g, nullptr) << c.name;
            EXPECT_EQ(current_graph, old) << c.name;
            EXPECT_TRUE(was_shown("dialog: Can't determine file type without extension. | Ok")) << c.name;
            EXPECT_STREQ(cur_file, "before") << c.name;
            continue;
        }
        ASSERT_NE(g, nullptr) << c.name;
        EXPECT_EQ(current_graph, g) << c.name;
        EXPECT_EQ(g->name, c.stem) << c.name;
        EXPECT_EQ(list_length(g->saveorder), 2) << c.name;
        EXPECT_TRUE(check_graph(*g)) << c.name;
        EXPECT_EQ(g->changed, 0) << c.name;
        EXPECT_STREQ(cur_file, c.type == 2 ? "before" : c.stem) << c.name;  // SCGO leaves the stem
    }
}

TEST_F(load_test, the_readers_order_and_place_the_nodes) {
    write("t.cgo", "a 0.1 0.2 b\nc 0.9 0.9\nb 0.5 0.5 a");
    load_type = 0;
    graph* g = read_file("t.cgo", 1);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(content(g), "c b b>a:1 a a>b:1 ");  // the last name met first
    // Fitted into the drawing area, upright: c (file y 0.9) above a (0.2), and right of it.
    const node* a = findnode("a", g);
    const node* c = findnode("c", g);
    EXPECT_LT(c->y, a->y);
    EXPECT_GT(c->x, a->x);
    for (const node* n = g->nodes; n; n = n->next) {
        EXPECT_GE(n->x, 0) << n->name;
        EXPECT_LE(n->x, 632) << n->name;
        EXPECT_GE(n->y, 0) << n->name;
        EXPECT_LE(n->y, 451) << n->name;
    }
    EXPECT_EQ(list_length(g->saveorder), 3);
    EXPECT_EQ(g->saveorder->node, c);  // the save order follows the chain

    write("t.nod", "Ann bob\nBOB ann\n");
    load_type = 0;             // the decision stays in load_type: each command sets it afresh
    feed("key r\nkey Enter");  // "Random"
    graph* h = read_file("t.nod", 1);
    ASSERT_NE(h, nullptr);
    EXPECT_TRUE(was_shown("dialog: How should I make node coordinates? | MDS | Anneal | Circle | Random"));
    EXPECT_TRUE(was_shown("chose: Random"));
    EXPECT_EQ(content(h), "bob bob>Ann:1 Ann Ann>bob:1 ");
}

struct failure_case {
    int type;          // load_type
    const char* file;  // written with text unless text is null
    const char* text;
    const char* notice;
};

// A node list naming one node more than a network holds.
const std::string too_many_names = [] {
    std::string text;
    for (int i = 0; i <= max_nodes; ++i) text += "n" + std::to_string(i) + "\n";
    return text;
}();

const failure_case failure_cases[] = {
    {1, "bad.vx", "3\n1 1 a\n", "Error in file bad.vx, line 2: not enough node info (expecting 3 nodes)"},
    {2, "bad.cgo", "a 0.1 0.2 b\nb 0.5 nan\n", "Couldn't parse SCGO file at line 2."},
    {2, "none.cgo", nullptr, "Can't open file none.cgo for reading."},
    {3, "none.nod", nullptr, "Can't open file none.nod for reading."},
    {3, ".", nullptr, "Can't open file . for reading."},  // a directory opens but can't be read
    {3, "many.nod", too_many_names.c_str(), "File many.nod names more than 32767 nodes."},
    {4, "bad.net", "*Vertices 2\n*Arcs\n1 3\n",
     "Error in file bad.net, line 3: expected a vertex number from 1 to 2, found \"3\"."},
    {4, "none.net", nullptr, "Can't open file none.net for reading."},
    {5, "bad.dl", "dl n=2\ndata:\n0 1\n",
     "Error in file bad.dl, line 3: expected more values of the matrix, but "
     "the file ends there."},
    {6, "bad.graphml", "<graphml>\n<graph>\n<edge source=\"a\" target=\"b\"/>\n</graph></graphml>",
     "Error in file bad.graphml, line 3: expected an edge between nodes of the graph, found \"a\"."},
    {7, "bad.csv", "source,target\na\n",
     "Error in file bad.csv, line 2: expected a source and a target, found \"a\"."},
    {7, "none.csv", nullptr, "Can't open file none.csv for reading."},
    // The node table beside no edge list is read alone: its fault names the table.
    {7, "bad.nodes.csv", "id,x,y\na,1,high\n",
     "Error in file bad.nodes.csv, line 2: expected a number as y, found "
     "\"high\"."},
};

TEST_F(load_test, a_failed_file_leaves_the_network_and_the_screen) {
    graph* before = build_net("x y z; x@100,100 y@300,200 z@200,400; x>y:2 y>z; !z");
    destroy_graph(current_graph);
    current_graph = before;
    build_saveorder(before);
    before->name = "mine";
    before->changed = 1;  // no question: nothing is released
    arrows = 0;
    display_graph(before);
    const std::string was = content(before);
    const std::vector<std::uint8_t> screen(&framebuffer[0][0], &framebuffer[0][0] + sizeof framebuffer);
    for (const failure_case& c : failure_cases) {
        if (c.text) write(c.file, c.text);
        load_type = c.type;
        set_text_buffer(cur_file, "mine");
        feed("key Enter");
        EXPECT_EQ(read_file(c.file, 1), nullptr) << c.file;
        EXPECT_TRUE(was_shown("dialog: " + std::string(c.notice) + " | Ok")) << c.file;
        EXPECT_EQ(current_graph, before) << c.file;
        EXPECT_EQ(content(current_graph), was) << c.file;
        EXPECT_EQ(before->name, "mine") << c.file;
        EXPECT_EQ(before->changed, 1) << c.file;
        EXPECT_EQ(arrows, 0) << c.file;
        EXPECT_TRUE(std::memcmp(screen.data(), framebuffer, screen.size()) == 0) << c.file;
        // Only the native and node-list readers take the new stem.
        EXPECT_STREQ(cur_file, c.type == 2 ? "mine" : file_stem(c.file).c_str()) << c.file;
    }
    before->changed = 0;
}

struct prompt_case {
    void (*command)();
    const char* stem;    // the default stem before
    const char* script;  // the answer
    const char* prompt;
    const char* after;  // what follows in the transcript: a notice, or "" for a load
};

const prompt_case prompt_cases[] = {
    {do_load_smart, "", "key Enter\nkey Enter",
     "File to load: ", "dialog: Can't determine file type without extension. | Ok"},
    {do_load_vx, "", "key Enter\nkey Enter", "File to load: ", "dialog: Can't open file  | Ok"},
    {do_load_drest, "two", "key Enter", "File to load (default two.cgo): ", ""},
    {do_load_nod, "two", "key Enter\nkey c\nkey Enter", "File to load (default two.nod): ", ""},
    {do_load_vx, "two", "type two.vx\nkey Enter", "File to load (default two.vx): ", ""},
    {do_load_smart, "two", "type two.cgo\nkey Enter", "File to load (default two.vx): ", ""},
    {do_load_nod, "two", "key Esc", "File to load (default two.nod): ", "answer: <Esc>"},
};

TEST_F(load_test, typed_loads_offer_the_default_stem) {
    write("two.vx", native_text);
    write("two.cgo", cgo_text_of_two);
    write("two.nod", nod_text_of_two);
    for (const prompt_case& c : prompt_cases) {
        set_text_buffer(cur_file, c.stem);
        graph* old = current_graph;
        const std::size_t seen = shown().size();
        feed(c.script);
        c.command();
        const std::vector<std::string> lines = shown();
        ASSERT_GT(lines.size(), seen) << c.prompt;
        EXPECT_EQ(lines[seen], std::string("prompt: ") + c.prompt);
        if (*c.after) {
            EXPECT_TRUE(was_shown(c.after)) << c.prompt;
            EXPECT_EQ(current_graph, old) << c.prompt;
        } else {
            EXPECT_NE(current_graph, old) << c.prompt;
            EXPECT_EQ(current_graph->size, 2) << c.prompt;
        }
    }
}

}  // namespace

// Writing Pajek, DL, GraphML and CSV: byte-exact goldens of a small network
// (a hidden node, a name with a comma and a blank, fields, strengths beyond
// 9), the texts that must stay readable (XML from any bytes, CSV ids of
// namesakes), round trips of the example networks through every format and
// back, and the export command Alt+E with its table, notices and questions.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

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

class save_exchange : public net_test {
  protected:
    // Ann (renamed "Smith, Ann"), Bob, Carl and a hidden Dee, two fields with
    // Carl's club unnamed, strengths 3, 1, 12 and a line to the hidden node.
    graph* small() {
        graph* g =
            net("fields=sex,club; Ann Bob Carl Dee; Ann.sex=f Bob.sex=m Carl.sex=m Dee.sex=f Ann.club=A "
                "Bob.club=B; "
                "Ann@100,100 Bob@300,200 Carl@200,400 Dee@50,50; !Dee; Ann>Bob:3 Bob>Carl Carl>Ann:12 "
                "Ann>Dee name=small");
        nth_node(g, 1)->name = "Smith, Ann";
        nth_node(g, 3)->type[1] = 5;  // a value index that names no value
        g->colours[0][1] = 4;         // m: red
        return g;
    }
};

struct golden_case {
    std::string (*text)(const graph&);
    const char* golden;
};

const golden_case golden_cases[] = {
    {pajek_text, "small.net"},           {dl_text, "small.dl"},
    {graphml_text, "small.graphml"},     {csv_text, "small.csv"},
    {csv_table_text, "small.nodes.csv"},
};

TEST_F(save_exchange, writers_match_their_goldens) {
    graph* g = small();
    for (const golden_case& c : golden_cases) EXPECT_EQ(c.text(*g), golden(c.golden)) << c.golden;
}

TEST_F(save_exchange, every_written_file_reads_back_whole) {
    graph* g = small();
    struct back_case {
        const char* what;
        std::string text;
        exchange_result (*parse)(std::string_view, vx_network&);
    };
    const back_case cases[] = {
        {"Pajek", pajek_text(*g), parse_pajek},
        {"DL", dl_text(*g), parse_dl},
        {"GraphML", graphml_text(*g), parse_graphml},
    };
    for (const back_case& c : cases) {
        vx_network net;
        const exchange_result res = c.parse(c.text, net);
        ASSERT_FALSE(res.failed) << c.what << ": " << exchange_notice(res, "back");
        ASSERT_EQ(net.nodes.size(), 3u) << c.what;
        EXPECT_EQ(net.nodes[0].name, "Smith, Ann") << c.what;
        EXPECT_EQ(net.lines.size(), 3u) << c.what;
    }
    vx_network net;
    const std::string table = csv_table_text(*g);
    const std::string_view table_view = table;
    ASSERT_FALSE(parse_csv(csv_text(*g), &table_view, net).failed);
    EXPECT_EQ(net.nodes[0].name, "Smith, Ann");
    EXPECT_EQ(net.numfields, 2);
    EXPECT_EQ(net.lines.size(), 3u);
}

TEST_F(save_exchange, namesakes_get_numbers_as_csv_ids_and_labels) {
    graph* g = net("a a b; a>a#2:2 a#2>b; a@0,0 a#2@10,0 b@20,10");
    EXPECT_EQ(csv_text(*g), "source,target,weight\n1,2,2\n2,3,1\n");
    EXPECT_EQ(csv_table_text(*g),
              "id,label,x,y\n1,a,0.050000,0.950000\n2,a,0.500000,0.950000\n3,b,0.950000,0.050000\n");
}

TEST_F(save_exchange, xml_text_is_utf8_without_control_bytes_and_escapes_markup) {
    graph* g = net("a b");
    nth_node(g, 1)->name = "M\xfcller & <Co> \"x\"";           // Latin-1, as typed
    nth_node(g, 2)->name = std::string("B\xc3\xb6se\x01", 6);  // UTF-8 with a control byte
    const std::string text = graphml_text(*g);
    EXPECT_NE(text.find("<data key=\"label\">M\xc3\xbcller &amp; &lt;Co&gt; &quot;x&quot;</data>"),
              std::string::npos);
    EXPECT_NE(text.find("<data key=\"label\">B\xc3\xb6se?</data>"), std::string::npos);
    vx_network net;
    ASSERT_FALSE(parse_graphml(text, net).failed);
    EXPECT_EQ(net.nodes[0].name, "M\xc3\xbcller & <Co> \"x\"");
}

// ------------------------------------------------------------------ round trips

// What a round trip must keep of a network, node by node in chain order.
struct kept_node {
    std::string name;
    std::int32_t x, y;
    std::vector<std::string> values;  // the value name of each field ("" for none)
    int shape, colour;                // as the screen draws it
};

struct kept {
    std::vector<kept_node> nodes;
    std::map<std::string, int> lines;  // "from>to" by name, with the strength
    std::vector<std::string> fields;
};

kept keep_of(const graph& g) {
    kept k;
    for (int f = 0; f < g.numfields; ++f) k.fields.push_back(g.fieldnames[f].value_or(""));
    for (const node* n = g.nodes; n; n = n->next) {
        kept_node kn{n->name, n->x, n->y, {}, node_shape_of(n), node_colour_of(n)};
        for (int f = 0; f < g.numfields; ++f) {
            const int t = n->type[f];
            kn.values.push_back(g.types[f][t].value_or(""));
        }
        k.nodes.push_back(kn);
        for (const nodelist* c = n->children; c; c = c->next)
            k.lines[n->name + ">" + c->node->name] = c->strength;
    }
    return k;
}

struct trip_case {
    const char* ext;
    bool positions, fields, styles;  // what the format holds besides names, lines and strengths
};

const trip_case trip_cases[] = {
    {"net", true, false, true},
    {"dl", false, false, false},
    {"graphml", true, true, false},
    {"csv", true, true, false},
};

class exchange_round_trip : public files_session {};

TEST_F(exchange_round_trip, the_examples_survive_every_format_and_back_to_native) {
    enter_scratch();
    for (const char* example : {"florentine", "karate", "shapes"}) {
        for (const trip_case& c : trip_cases) {
            const std::string what = std::string(example) + " as ." + c.ext;
            const std::string source = std::string(VEXLO_SOURCE_DIR) + "/examples/" + example + ".vx";
            load_type = 0;
            ASSERT_NE(read_file(source.c_str(), 1), nullptr) << what;
            const kept before = keep_of(*current_graph);
            const std::string file = std::string("trip.") + c.ext;
            feed("key Enter");  // none of these writes asks, but an overwrite would
            if (std::string(c.ext) == "csv") {
                write(file, csv_text(*current_graph));
                write("trip.nodes.csv", csv_table_text(*current_graph));
            } else {
                write(file, std::string(c.ext) == "net"  ? pajek_text(*current_graph)
                            : std::string(c.ext) == "dl" ? dl_text(*current_graph)
                                                         : graphml_text(*current_graph));
            }
            feed(c.positions ? "" : "key c\nkey Enter");  // "Circle" when the format has no positions
            load_type = 0;
            ASSERT_NE(read_file(file.c_str(), 1), nullptr) << what;
            // And back to native: the native text of what was read reads as the same network.
            vx_network native;
            ASSERT_EQ(parse_vx(vx_text(*current_graph, "back.vx", 451, 3), native, nullptr).error,
                      vx_error::none)
                << what;
            graph* back = keep(build_graph(native));
            const kept after = keep_of(*current_graph);
            ASSERT_EQ(after.nodes.size(), before.nodes.size()) << what;
            EXPECT_EQ(after.lines, before.lines) << what;
            if (c.fields) {
                EXPECT_EQ(after.fields, before.fields) << what;
            }
            for (std::size_t i = 0; i < before.nodes.size(); ++i) {
                const kept_node& b = before.nodes[i];
                const kept_node& a = after.nodes[i];
                EXPECT_EQ(a.name, b.name) << what;
                if (c.fields) {
                    EXPECT_EQ(a.values, b.values) << what << " " << b.name;
                }
                // Fields keep the values' shapes (shapes belong to value numbers); only Pajek has colours.
                if (c.styles || c.fields) {
                    EXPECT_EQ(a.shape, b.shape) << what << " " << b.name;
                }
                if (c.styles) {
                    EXPECT_EQ(a.colour, b.colour) << what << " " << b.name;
                }
                if (c.positions) {
                    EXPECT_LE(std::abs(a.x - b.x), 1) << what << " " << b.name;
                    EXPECT_LE(std::abs(a.y - b.y), 1) << what << " " << b.name;
                }
            }
            EXPECT_EQ(back->fullsize, current_graph->fullsize) << what;
            EXPECT_EQ(keep_of(*back).lines, before.lines) << what;
        }
    }
}

// ------------------------------------------------------------------ Alt+E

class export_command : public files_session {
  protected:
    void SetUp() override {
        files_session::SetUp();
        enter_scratch();
        graph* g = build_net("a b c; !c; a>b:2 b>c; a@10,10 b@100,50 c@50,90");
        destroy_graph(current_graph);
        current_graph = g;
        build_saveorder(g);
        g->name = "net";
    }
};

struct export_case {
    const char* answer;
    const char* written;    // a file the export writes, or "" for a notice
    const char* begins;     // how it begins, or the notice
    const char* more = "";  // keys the writer waits for after writing
};

constexpr const char* unknown_extension =
    "dialog: Unknown extension. Export writes files ending in / .net .dl .graphml .csv .vx .cgo .nod .ps "
    ".eps / .hgl .gif .svg .pdf .png. | Ok";

const export_case export_cases[] = {
    {"x.net", "x.net", "*Network \"net\"\n*Vertices 2\n"},
    {"X.DL", "X.DL", "dl n=2\n"},
    {"x.graphml", "x.graphml", "<?xml"},
    {"x.csv", "x.nodes.csv", "id,x,y\n"},
    {"x.vx", "x.vx", "2 FILE = x.vx\n"},
    {"x.cgo", "x.cgo", "1 0.025000"},
    {"x.nod", "x.nod", "a b\n"},
    {"x.ps", "x.ps", "%!PS-Adobe-3.0\n"},  // a page, whatever "Encapsulated PS?" says
    {"x.eps", "x.eps", "%!PS-Adobe-3.0 EPSF-3.0\n"},
    {"x.hgl", "x.hgl", "\x1b%0B\nIN; DF; SP1\n"},
    {"x.gif", "x.gif", "GIF89a", "\nkey Enter"},  // the closing message waits for a key
    {"x.svg", "x.svg", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg"},
    {"x.pdf", "x.pdf", "%PDF-1.5\n"},
    {"x.png", "x.png", "\x89PNG\r\n"},  // the screen
    {"x.svgz", "", unknown_extension},
    {"x", "", unknown_extension},
    {"x.nodes.csv", "", unknown_extension},
};

TEST_F(export_command, the_extension_chooses_the_writer) {
    encapsulated = 1;
    for (const export_case& c : export_cases) {
        // "Yes" to the hidden-node warning, the answer, and an Ok for a notice.
        feed((std::string("key Enter\ntype ") + c.answer + "\nkey Enter" + (*c.written ? "" : "\nkey Enter") +
              c.more)
                 .c_str());
        do_export();
        EXPECT_TRUE(was_shown(
            "dialog: Warning: Some nodes are not shown and will not be saved. / Continue? | Yes | No"));
        EXPECT_TRUE(was_shown("prompt: Export to file:")) << c.answer;
        if (*c.written) {
            EXPECT_EQ(contents(path(c.written)).rfind(c.begins, 0), 0u)
                << c.answer << ": " << contents(path(c.written));
        } else {
            EXPECT_TRUE(was_shown(c.begins)) << c.answer;
        }
    }
    EXPECT_EQ(encapsulated, 1);            // the extension chose for the one export only
    EXPECT_EQ(current_graph->changed, 0);  // the native export saved it
}

TEST_F(export_command, a_refused_overwrite_of_either_csv_file_writes_neither) {
    write("x.csv", "old edges");
    write("x.nodes.csv", "old nodes");
    current_graph->changed = 1;
    // Yes to the hidden nodes, the name, Yes to overwrite x.csv, No to x.nodes.csv.
    feed("key Enter\ntype x.csv\nkey Enter\nkey y\nkey Enter\nkey n\nkey Enter");
    do_export();
    EXPECT_TRUE(was_shown("dialog: File x.nodes.csv exists. Do you want to overwrite it? | Yes | No"));
    EXPECT_EQ(contents(path("x.csv")), "old edges");
    EXPECT_EQ(contents(path("x.nodes.csv")), "old nodes");
    EXPECT_EQ(current_graph->changed, 1);  // no export but the native one marks the network saved
    current_graph->changed = 0;
}

TEST_F(export_command, nothing_to_export_and_a_cancelled_prompt) {
    feed("key n\nkey Enter");  // No: the hidden nodes stop it
    do_export();
    EXPECT_FALSE(was_shown("prompt: Export to file:"));
    feed("key Enter\nkey Esc");
    do_export();
    EXPECT_TRUE(was_shown("answer: <Esc>"));
    graph* none = build_net("a; !a");
    destroy_graph(current_graph);
    current_graph = none;
    feed("key Enter");
    do_export();
    EXPECT_TRUE(was_shown("dialog: There are no nodes to save. | Ok"));
}

}  // namespace

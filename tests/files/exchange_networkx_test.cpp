// The exchange formats against another program: Debian's networkx (run by
// /usr/bin/python3, which scripts/install-deps equips) writes the karate club
// as Pajek, GraphML and an edge-list CSV, Vexlo reads the same network from
// each, and networkx reads back the Pajek, GraphML and CSV files Vexlo writes
// of it.  A missing python3 or networkx fails the test.  (No Debian package
// reads DL: the DL writer is checked by Vexlo's reader and a golden.)
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "files/files.h"
#include "support/netbuild.h"
#include "support/readers.h"
#include "support/session.h"

namespace {

constexpr const char* python = "/usr/bin/python3";

// Writes the club in the three formats and its weighted edges as "u v w" lines.
constexpr const char* write_club = R"PY(
import sys
import networkx as nx
d = sys.argv[1]
club = nx.karate_club_graph()
nx.write_pajek(club, d + "/club.net")
nx.write_graphml(club, d + "/club.graphml")
with open(d + "/club.csv", "wb") as f:
    f.write(b"source,target,weight\n")
    nx.write_edgelist(club, f, delimiter=",", data=["weight"])
with open(d + "/edges.txt", "w") as f:
    for u, v, w in club.edges(data="weight"):
        f.write("%d %d %d\n" % (u, v, w))
    for n, club_name in club.nodes(data="club"):
        f.write("club %d %s\n" % (n, club_name.replace(" ", "_")))
)PY";

// Reads back what Vexlo wrote and checks it is the club, edges both ways.
constexpr const char* read_back = R"PY(
import sys
import networkx as nx
d = sys.argv[1]
club = nx.karate_club_graph()
want = {}
for u, v, w in club.edges(data="weight"):
    want[(str(u), str(v))] = w
    want[(str(v), str(u))] = w
def check(g, what):
    got = {(str(u), str(v)): int(float(w)) for u, v, w in g.edges(data="weight")}
    assert got == want, (what, set(got.items()) ^ set(want.items()))
    assert sorted(g.nodes(), key=int) == [str(n) for n in range(34)], (what, list(g.nodes()))
pajek = nx.read_pajek(d + "/vexlo.net")
check(pajek, "Pajek")
for n, data in pajek.nodes(data=True):
    assert 0 <= float(data["x"]) <= 1 and 0 <= float(data["y"]) <= 1, ("Pajek position", n, data)
graphml = nx.read_graphml(d + "/vexlo.graphml")
assert graphml.is_directed()
labelled = nx.relabel_nodes(graphml, {n: graphml.nodes[n]["label"] for n in graphml})
check(labelled, "GraphML")
for n, data in labelled.nodes(data=True):
    assert data["club"] == club.nodes[int(n)]["club"], ("GraphML club", n, data)
    assert 0 <= data["x"] <= 1 and 0 <= data["y"] <= 1, ("GraphML position", n, data)
lines = open(d + "/vexlo.csv").read().splitlines()
assert lines[0] == "source,target,weight", lines[0]
csv = nx.parse_edgelist(lines[1:], delimiter=",", create_using=nx.DiGraph, data=[("weight", int)])
check(csv, "CSV")
table = open(d + "/vexlo.nodes.csv").read().splitlines()
assert table[0] == "id,x,y,club", table[0]
assert len(table) == 35, len(table)
print("networkx read them all")
)PY";

class networkx_exchange : public net_test {
  protected:
    temp_dir dir_{"vexlo_networkx"};
    std::string path(const char* name) const { return dir_.path(name); }
};

TEST_F(networkx_exchange, vexlo_reads_what_networkx_writes_and_the_other_way_round) {
    const run_result wrote = run_program({python, "-c", write_club, dir_.dir().string()});
    ASSERT_EQ(wrote.status, 0) << "python3 with networkx (scripts/install-deps) could not write the club:\n"
                               << wrote.err;
    // The club as networkx has it: weighted edges and the clubs.
    std::map<std::pair<std::string, std::string>, int> edges;
    std::map<std::string, std::string> clubs;
    std::istringstream in(read_file(path("edges.txt")));
    for (std::string word; in >> word;) {
        if (word == "club") {
            std::string n, c;
            in >> n >> c;
            for (char& ch : c)
                if (ch == '_') ch = ' ';
            clubs[n] = c;
            continue;
        }
        std::string v;
        int w = 0;
        in >> v >> w;
        edges[{word, v}] = w;
    }
    ASSERT_EQ(edges.size(), 78u);

    struct read_case {
        const char* file;
        bool both_ways;  // Pajek *edges and undirected GraphML give each edge both ways; the CSV rows one
    };
    graph* club = nullptr;
    for (const read_case c :
         {read_case{"club.net", true}, read_case{"club.graphml", true}, read_case{"club.csv", false}}) {
        const std::string text = read_file(path(c.file));
        vx_network net;
        const exchange_result res = std::string(c.file) == "club.net"       ? parse_pajek(text, net)
                                    : std::string(c.file) == "club.graphml" ? parse_graphml(text, net)
                                                                            : parse_csv(text, nullptr, net);
        ASSERT_FALSE(res.failed) << c.file << ": " << exchange_notice(res, c.file);
        ASSERT_EQ(net.nodes.size(), 34u) << c.file;
        std::map<std::pair<std::string, std::string>, int> got, want;
        for (const vx_line& l : net.lines) got[{net.nodes[l.from].name, net.nodes[l.to].name}] = l.strength;
        for (const auto& [e, w] : edges) {
            want[e] = w;
            if (c.both_ways) want[{e.second, e.first}] = w;
        }
        EXPECT_EQ(got, want) << c.file;
        EXPECT_FALSE(net.coords) << c.file << ": networkx gives no positions (Pajek: all 0 0)";
        if (std::string(c.file) == "club.graphml") {
            ASSERT_EQ(net.numfields, 1);
            EXPECT_EQ(net.fieldnames[0], "club");
            for (const vx_node& n : net.nodes) EXPECT_EQ(net.types[0][n.type[0]], clubs[n.name]) << n.name;
            club = keep(build_graph(net));
        }
    }
    ASSERT_NE(club, nullptr);

    // Vexlo writes the club it read from GraphML, placed on a spiral.
    build_saveorder(club);
    int i = 0;
    for (node* n = club->nodes; n; n = n->next, ++i) {
        n->x = 40 + (i * 37) % 560;
        n->y = 20 + (i * 53) % 400;
    }
    write_file(path("vexlo.net"), pajek_text(*club));
    write_file(path("vexlo.graphml"), graphml_text(*club));
    write_file(path("vexlo.csv"), csv_text(*club));
    write_file(path("vexlo.nodes.csv"), csv_table_text(*club));
    const run_result back = run_program({python, "-c", read_back, dir_.dir().string()});
    EXPECT_EQ(back.status, 0) << back.out << back.err;
    EXPECT_EQ(back.out, "networkx read them all\n") << back.err;
}

}  // namespace

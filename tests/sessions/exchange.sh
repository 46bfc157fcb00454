#!/usr/bin/env bash
# Other tools' formats as a user meets them: the florentine families written
# with Alt+E in every format (and an unknown extension's notice); networkx
# (Debian's, /usr/bin/python3) reading the Pajek, GraphML and CSV files;
# the Pajek and GraphML files opened from the picker in a new run, drawn as
# the native file is; the DL file by Ctrl+L, which asks how to place the
# nodes; the CSV file with its node table on the command line; and a karate
# club written by networkx opened from the picker.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/startup.sh"
python=/usr/bin/python3
[ -x "$python" ] || fail "$python is missing (scripts/install-deps)"
"$python" -c 'import networkx' 2>/dev/null || fail "python3-networkx is missing (scripts/install-deps)"

printf 'colour = y\n' >config.vx3
cp "$examples/florentine.vx" florentine.vx
mkdir -p exp
run_vexlo "key a
screenshot $work/native.png
key Alt+E
type exp/flo.net
key Enter
key Alt+E
type exp/flo.dl
key Enter
key Alt+E
type exp/flo.graphml
key Enter
key Alt+E
type exp/flo.csv
key Enter
key Alt+E
type exp/flo.vx
key Enter
key Alt+E
type exp/flo.cgo
key Enter
key Alt+E
type exp/flo.nod
key Enter
key Alt+E
type exp/flo.svgz
key Enter
screenshot $work/unknown.png
key Enter
quit" florentine.vx
expect_lines out.txt "prompt: Export to file:" "answer: exp/flo.net" "answer: exp/flo.dl" "answer: exp/flo.graphml" \
    "answer: exp/flo.csv" "answer: exp/flo.vx" "answer: exp/flo.cgo" "answer: exp/flo.nod" "answer: exp/flo.svgz" \
    "dialog: Unknown extension. Export writes files ending in / .net .dl .graphml .csv .vx .cgo .nod .ps .eps / .hgl .gif .svg .pdf .png. | Ok"
for f in flo.net flo.dl flo.graphml flo.csv flo.nodes.csv flo.vx flo.cgo flo.nod; do
    [ -s "exp/$f" ] || fail "Alt+E did not write exp/$f"
done
[ ! -e exp/flo.svg ] || fail "an unknown extension wrote a file"
differ native.png unknown.png

# networkx reads the three files it knows as the network of the native file.
"$python" - exp <<'PY' || fail "networkx does not read the exported files as the florentine families"
import sys
import networkx as nx

d = sys.argv[1]
native = open(d + "/flo.vx").read().split("\n")
n = int(native[0].split()[0])
names = [line.split()[2] for line in native[1:n + 1]]
rows = native[n + 1:2 * n + 1]
want = {(names[r], names[c]): int(rows[r][c]) for r in range(n) for c in range(n) if rows[r][c] != "0"}
def check(g, what, every_node=True):
    got = {(str(u), str(v)): int(float(w)) for u, v, w in g.edges(data="weight")}
    assert got == want, (what, set(got.items()) ^ set(want.items()))
    assert not every_node or sorted(map(str, g.nodes())) == sorted(names), what
check(nx.read_pajek(d + "/flo.net"), "Pajek")
g = nx.read_graphml(d + "/flo.graphml")
g = nx.relabel_nodes(g, {v: g.nodes[v]["label"] for v in g})
check(g, "GraphML")
assert {g.nodes[v]["wealth"] for v in g} == {"under25", "25to49", "50plus"}
lines = open(d + "/flo.csv").read().splitlines()
# The edge list leaves out the isolate (Pucci), which the node table holds.
check(nx.parse_edgelist(lines[1:], delimiter=",", create_using=nx.DiGraph, data=[("weight", int)]), "CSV", False)
table = open(d + "/flo.nodes.csv").read().splitlines()
assert table[0] == "id,x,y,wealth" and sorted(t.split(",")[0] for t in table[1:]) == sorted(names), table
PY

# The Pajek and GraphML files from the picker, in a directory of their own.
mkdir -p tree
cp config.vx3 tree/
cp exp/flo.net tree/pajek.net
cp exp/flo.graphml tree/graph.graphml
"$python" -c 'import networkx as nx; nx.write_pajek(nx.karate_club_graph(), "tree/karate.net")'
cd tree
run_vexlo "key a
key Ctrl+F
screenshot $work/picker.png
key p
key Enter
screenshot $work/pajek.png
key Ctrl+F
key g
key Enter
screenshot $work/graphml.png
key Ctrl+F
key k
key Enter
key c
key Enter
screenshot $work/karate.png
quit"
here=$(pwd)
expect_lines out.txt "dialog: Load from $here: | Cancel | ../ | config.vx3 | graph.graphml | karate.net | pajek.net | session.vxs" \
    "chose: pajek.net" "chose: graph.graphml" "chose: karate.net" \
    "dialog: How should I make node coordinates? | MDS | Anneal | Circle | Random" "chose: Circle"
refuse_line out.txt "chose: Ok"
cd ..
# GraphML keeps the field and its values' shapes, and the nodes' places: the native picture
# but for the colours, which stay with the native file.  Pajek keeps shapes and colours.
differ native.png pajek.png
differ pajek.png graphml.png
differ picker.png karate.png

# The DL file by Ctrl+L (no positions: the question), the CSV pair on the command line.
run_vexlo "key a
key Ctrl+L
type exp/flo.dl
key Enter
key c
key Enter
screenshot $work/dl.png
quit"
expect_lines out.txt "answer: exp/flo.dl" "dialog: How should I make node coordinates? | MDS | Anneal | Circle | Random"
refuse_line out.txt "chose: Ok"
run_vexlo "key a
screenshot $work/csv.png
quit" exp/flo.csv
refuse_line out.txt "chose: Ok"
differ dl.png csv.png
finish

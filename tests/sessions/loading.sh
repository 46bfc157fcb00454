#!/usr/bin/env bash
# Loading networks as a user does: Ctrl+L with a typed SCGO name; Ctrl+F,
# walking into a subdirectory and picking a node list, which asks how to place
# the nodes; saving the karate club with File, Save, CGO and Nod, both files
# loading in a new run and read by networkx; a damaged SCGO file giving its
# notice with the previous network left on the screen; and a name without an
# extension on the command line.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/lib/startup.sh"
need_tools python3
python3 -c 'import networkx' 2>/dev/null || fail "python3-networkx is missing (scripts/install-deps)"

printf 'colour = y\n' >config.vx3
run_vexlo "key a
screenshot $work/empty.png
quit"

# Ctrl+L (Smart) and a typed SCGO name: the extension chooses the reader.
printf 'a 0.1 0.2 b c\nb 0.5 0.9\nc 0.9 0.1 a\n' >tri.cgo
run_vexlo "key a
key Ctrl+L
type tri.cgo
key Enter
screenshot $work/cgo.png
quit"
expect_lines out.txt "prompt: File to load: " "answer: tri.cgo"
refuse_line out.txt "chose: Ok"
differ empty.png cgo.png

# Ctrl+F on a small tree: a subdirectory, then a node list, placed on a circle.
mkdir -p tree/sub/deeper tree/.hidden
printf 'x\n' >tree/notes.txt
cp "$examples/florentine.vx" tree/net.vx
cp config.vx3 tree/
printf 'Ann bob\nBOB Carl\nCarl ann\nDora\n' >tree/sub/people.nod
cd tree
run_vexlo "key a
key Ctrl+F
screenshot $work/picker.png
key s
key Enter
screenshot $work/picker_sub.png
key p
key Enter
screenshot $work/coords.png
key c
key Enter
screenshot $work/nod.png
quit"
here=$(pwd)
# The configuration file and the script match "*.vx*" too.
expect_lines out.txt "dialog: Load from $here: | Cancel | ../ | sub/ | config.vx3 | net.vx | session.vxs" \
    "chose: sub/" \
    "dialog: Load from $here/sub: | Cancel | ../ | deeper/ | people.nod" "chose: people.nod" \
    "dialog: How should I make node coordinates? | MDS | Anneal | Circle | Random" "chose: Circle"
cd ..
differ empty.png nod.png
differ picker.png picker_sub.png

# File, Save, CGO and Nod on the karate club; both files load in a new run.
cp "$examples/karate.vx" karate.vx
run_vexlo "key a
key f
key s
key c
type club.cgo
key Enter
key n
type club.nod
key Enter
quit" karate.vx
expect_lines out.txt "prompt: File to save in SCGO format (default karate.cgo):" "answer: club.cgo" \
    "prompt: File to save in Node-list format (default karate.nod):" "answer: club.nod"
[ -s club.cgo ] && [ -s club.nod ] || fail "club.cgo or club.nod was not written"
run_vexlo "key a
screenshot $work/club_cgo.png
quit" club.cgo
refuse_line out.txt "chose: Ok"
run_vexlo "key a
key c
key Enter
screenshot $work/club_nod.png
quit" club.nod
expect_lines out.txt "dialog: How should I make node coordinates? | MDS | Anneal | Circle | Random" "chose: Circle"
differ empty.png club_cgo.png
differ empty.png club_nod.png
# networkx reads the node list as an adjacency list; the SCGO lines give the
# same ties by number (the karate club's nodes are numbered in save order).
python3 - club.nod club.cgo <<'PY' || fail "the saved files do not hold the karate club"
import sys
import networkx as nx

club = nx.karate_club_graph()
want = {(str(a + 1), str(b + 1)) for a, b in club.edges()}
want |= {(b, a) for a, b in want}
listed = nx.read_adjlist(sys.argv[1], create_using=nx.DiGraph)
assert listed.number_of_nodes() == 34, listed.number_of_nodes()
assert set(listed.edges()) == want, set(listed.edges()) ^ want
scgo = nx.DiGraph()
for line in open(sys.argv[2]):
    number, x, y, *successors = line.split()
    x, y = float(x), float(y)
    assert 0 <= x <= 1 and 0 <= y <= 1, line
    scgo.add_node(number)
    scgo.add_edges_from((number, s) for s in successors)
assert scgo.number_of_nodes() == 34 and set(scgo.edges()) == want
PY

# A damaged SCGO file: its notice, and the network on the screen as it was.
printf 'a 0.1 0.2 b\nb 0.5 nan\n' >bad.cgo
run_vexlo "key a
screenshot $work/before.png
key Ctrl+L
type bad.cgo
key Enter
key Enter
screenshot $work/after.png
quit" tri.cgo
expect_lines out.txt "answer: bad.cgo" "dialog: Couldn't parse SCGO file at line 2. | Ok" "chose: Ok"
same before.png after.png
same cgo.png before.png

# A name without an extension names no format.
cp tri.cgo TRI
run_vexlo "key a
key Enter
screenshot $work/none.png
quit" TRI
expect_lines out.txt "dialog: Can't determine file type without extension. | Ok"
same empty.png none.png
finish

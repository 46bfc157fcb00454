// The network builder of the tests: parses the compact description of
// netbuild.h into a graph made with the model's primitives, plus the small
// lookups and the fixture that checks and releases what a test built.
#include "support/netbuild.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace {

// These are the separators and operators of the description. The comma is not among them, so a
// node or value name may contain one.
constexpr std::string_view syntax_chars = " \t\n;>@:~!.=#";

bool valid_name(std::string_view name) {
    return !name.empty() && name.find_first_of(syntax_chars) == std::string_view::npos;
}

// The whole text must be one number that fits T: "12x", an empty text, or 40000 for a 16-bit
// strength fails. Since "12x" still stores 12 in *out, callers must go by the result and not by
// the value.
template <typename T>
bool parse_number(std::string_view text, T* out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, *out);
    return ec == std::errc() && p == end;
}

// Splits text at commas into exactly count numbers.
template <typename T>
bool parse_numbers(std::string_view text, T* out, int count) {
    for (int i = 0; i < count; ++i) {
        size_t comma = text.find(',');
        bool last = i == count - 1;
        // The last number must have no comma after it and the others must have one. For "10,20"
        // and count 2, the first round cuts at the comma and the second takes the rest; "1,2,3"
        // fails in the second round because a comma is left. Numbers before the fault are already
        // stored in out.
        if (last != (comma == std::string_view::npos)) return false;
        if (!parse_number(text.substr(0, comma), &out[i])) return false;
        if (!last) text.remove_prefix(comma + 1);
    }
    return true;
}

// Items are applied one at a time in the order written, so a node must be added before an item
// refers to it. The builder has no destructor that frees g; build_net hands the graph to its
// caller after finish.
struct builder {
    graph* g = newgraph();
    // Points at the link that the next node goes into, first the chain's head and then the last
    // node's next, so add_node needs no walk.
    node** tail = &g->nodes;
    bool user_coords = false;

    // The node a reference names ("a" or "a#k"), or null with a failure.
    node* find(std::string_view ref, std::string_view item) {
        int wanted = 1;
        if (size_t hash = ref.find('#'); hash != std::string_view::npos) {
            // A bad or non-positive number becomes 0, which skips the search and ends in the
            // failure below. Thus "a#0" and "a#x" name no node, and "a#2" matches the second time
            // the name is seen.
            if (!parse_number(ref.substr(hash + 1), &wanted) || wanted < 1) wanted = 0;
            ref = ref.substr(0, hash);
        }
        if (wanted > 0 && valid_name(ref)) {
            int seen = 0;
            for (node* n = g->nodes; n; n = n->next)
                if (n->name == ref && ++seen == wanted) return n;
        }
        ADD_FAILURE() << "build_net: no node '" << ref << "' in item '" << item << "'";
        return nullptr;
    }

    void add_node(std::string_view name) {
        if (!valid_name(name)) {
            ADD_FAILURE() << "build_net: bad node name '" << name << "'";
            return;
        }
        node* n = newnode();
        n->name = name;
        *tail = n;
        tail = &n->next;
        ++g->fullsize;
        ++g->size;
    }

    // Everything is parsed and looked up before the first cell is made, so a faulty item leaves
    // neither list changed and never half a line. In "a>b:2~.1,.2,.3,.4" the target is cut at the
    // ':', leaving ":2~.1,.2,.3,.4" for the strength and the curve.
    void add_line(std::string_view item) {
        size_t arrow = item.find('>');
        std::string_view rest = item.substr(arrow + 1);
        size_t end_ref = std::min(rest.find_first_of(":~"), rest.size());
        node* from = find(item.substr(0, arrow), item);
        node* to = find(rest.substr(0, end_ref), item);
        rest.remove_prefix(end_ref);
        std::int16_t strength = 1;
        bool curved = false;
        bezier curve{0.333f, 0.333f, 0.667f, 0.667f};
        bool ok = true;
        if (!rest.empty() && rest[0] == ':') {
            size_t tilde = std::min(rest.find('~'), rest.size());
            // Zero is refused here because check_graph treats a line of strength 0 as broken.
            ok = parse_number(rest.substr(1, tilde - 1), &strength) && strength != 0;
            rest.remove_prefix(tilde);
        }
        // What is left now starts with '~'. A lone '~' keeps the default fractions; otherwise
        // exactly four numbers must follow.
        if (ok && !rest.empty()) {
            curved = true;
            if (rest.size() > 1) ok = parse_numbers(rest.substr(1), curve.data(), 4);
        }
        if (!ok) ADD_FAILURE() << "build_net: bad line '" << item << "'";
        if (!ok || !from || !to) return;

        // New cells go to the end of both lists, which keeps the lines in the order written.
        nodelist** child_tail = &from->children;
        while (*child_tail) child_tail = &(*child_tail)->next;
        *child_tail = cons(to, nullptr);
        nodelist** parent_tail = &to->parents;
        while (*parent_tail) parent_tail = &(*parent_tail)->next;
        *parent_tail = cons(from, nullptr);
        (*child_tail)->strength = (*parent_tail)->strength = strength;
        // The parents cell describes the same curve from the other end, so its control points swap
        // places and each fraction is taken from 1: .1,.2,.3,.4 becomes .7,.6,.9,.8.
        if (curved) {
            *make_curve(*child_tail) = curve;
            *make_curve(*parent_tail) = bezier{1 - curve[2], 1 - curve[3], 1 - curve[0], 1 - curve[1]};
        }
    }

    void place(std::string_view item) {
        size_t at = item.find('@');
        bool user = item.substr(at).starts_with("@@");
        node* n = find(item.substr(0, at), item);
        std::string_view numbers = item.substr(at + (user ? 2 : 1));
        bool ok;
        if (user) {
            float u[2];
            ok = parse_numbers(numbers, u, 2);
            if (ok && n) {
                n->ux = u[0];
                n->uy = u[1];
            }
            user_coords = true;
        } else {
            std::int32_t p[2];
            ok = parse_numbers(numbers, p, 2);
            if (ok && n) {
                n->x = p[0];
                n->y = p[1];
            }
        }
        if (!ok) ADD_FAILURE() << "build_net: bad position '" << item << "'";
    }

    void hide(std::string_view item) {
        // Testing isin keeps a second "!a" from lowering size again; fullsize stays, as the node
        // remains on the chain.
        if (node* n = find(item.substr(1), item); n && n->isin) {
            n->isin = 0;
            --g->size;
        }
    }

    void set_value(std::string_view item, size_t dot, size_t eq) {
        node* n = find(item.substr(0, dot), item);
        // For "a.sex=male" dot is 1 and eq is 5, so the field is the 3 characters from position 2.
        std::string_view field = item.substr(dot + 1, eq - dot - 1);
        std::string_view value = item.substr(eq + 1);
        int f = 0;
        while (f < g->numfields && g->fieldnames[f] != field) ++f;
        if (f == g->numfields || !valid_name(value)) {
            ADD_FAILURE() << "build_net: bad value '" << item << "' (fields= must name the field first)";
            return;
        }
        // Stops at the slot that holds this value or else at the first empty one, so a field fills
        // without gaps, as check_graph demands. In a field with no values yet, male, female, male
        // give the nodes 0, 1, 0.
        int v = 0;
        while (v < max_values && g->types[f][v] && *g->types[f][v] != value) ++v;
        if (v == max_values) {
            ADD_FAILURE() << "build_net: field '" << field << "' has no room for '" << value << "'";
            return;
        }
        if (!g->types[f][v]) g->types[f][v] = std::string(value);
        if (n) n->type[f] = static_cast<std::int16_t>(v);
    }

    void set_key(std::string_view item, size_t eq) {
        std::string_view key = item.substr(0, eq);
        std::string_view value = item.substr(eq + 1);
        if (key == "name") {
            g->name = std::string(value);
        } else if (key == "fields") {
            g->numfields = 0;
            while (!value.empty() && g->numfields < max_fields) {
                size_t comma = std::min(value.find(','), value.size());
                g->fieldnames[g->numfields++] = std::string(value.substr(0, comma));
                // The last name has no comma after it, so the cut is limited to what is left;
                // remove_prefix past the end would be undefined.
                value.remove_prefix(std::min(comma + 1, value.size()));
            }
        } else {
            ADD_FAILURE() << "build_net: unknown setting '" << item << "'";
        }
    }

    // The order of the tests decides the kind of item. A missing dot is npos, which is larger than
    // any position, so "name=net" goes to set_key, and so does "name=v1.2", whose dot comes after
    // the '='. Reading item[0] needs a non-empty item, which build_net ensures.
    void item(std::string_view item) {
        size_t eq = item.find('=');
        size_t dot = item.find('.');
        if (item.find('>') != std::string_view::npos) {
            add_line(item);
        } else if (item.find('@') != std::string_view::npos) {
            place(item);
        } else if (item[0] == '!') {
            hide(item);
        } else if (eq != std::string_view::npos && dot < eq) {
            set_value(item, dot, eq);
        } else if (eq != std::string_view::npos) {
            set_key(item, eq);
        } else {
            add_node(item);
        }
    }

    void finish() {
        // The extents start from the first node and not from 0, so a network far from the origin
        // does not get 0 drawn into its range. Once any "@@" item is seen, all nodes count,
        // including those without one.
        if (user_coords && g->nodes) {
            g->minx = g->maxx = g->nodes->ux;
            g->miny = g->maxy = g->nodes->uy;
            for (node* n = g->nodes; n; n = n->next) {
                g->minx = std::min<double>(g->minx, n->ux);
                g->maxx = std::max<double>(g->maxx, n->ux);
                g->miny = std::min<double>(g->miny, n->uy);
                g->maxy = std::max<double>(g->maxy, n->uy);
            }
        }
        // This has to wait until the last item, when the chain is complete; a node added later
        // would have no cell.
        build_saveorder(g);
        g->changed = 0;
    }
};

}  // namespace

graph* build_net(std::string_view description) {
    builder b;
    while (!description.empty()) {
        size_t start = description.find_first_not_of(" \t\n;");
        if (start == std::string_view::npos) break;
        description.remove_prefix(start);
        size_t end = std::min(description.find_first_of(" \t\n;"), description.size());
        b.item(description.substr(0, end));
        description.remove_prefix(end);
    }
    b.finish();
    return b.g;
}

// The saveorder is not extended, so a network that already has one fails check_graph until it is
// rebuilt. The node must have isin 1, or size no longer matches the shown nodes.
node* append_node(graph* g, node* n) {
    node** tail = &g->nodes;
    while (*tail) tail = &(*tail)->next;
    *tail = n;
    ++g->fullsize;
    ++g->size;
    return n;
}

node* nth_node(const graph* g, int index) {
    node* n = g->nodes;
    for (int i = 1; n && i < index; ++i) n = n->next;
    // An index below 1 skips the loop and would give the first node, so it is turned into null
    // here.
    return index >= 1 ? n : nullptr;
}

// With parallel lines this is the first one in the list. The matching cell in to's parents is
// separate, so a change of strength here must be made there too.
nodelist* line_cell(const node* from, const node* to) {
    for (nodelist* cell = from->children; cell; cell = cell->next)
        if (cell->node == to) return cell;
    return nullptr;
}

graph* net_test::net(std::string_view description) {
    return keep(build_net(description));
}

// A network must be kept only once, since TearDown destroys it for each entry in the list.
graph* net_test::keep(graph* g) {
    graphs_.push_back(g);
    return g;
}

void net_test::forget(graph* g) {
    std::erase(graphs_, g);
}

void net_test::TearDown() {
    for (graph* g : graphs_) {
        // The check reads the network, so it must come before the release. EXPECT, unlike ASSERT,
        // lets the loop go on after a failure, so the other networks are still checked and
        // released.
        EXPECT_TRUE(check_graph(*g));
        g->changed = 0;
        destroy_graph(g);
    }
    graphs_.clear();
}

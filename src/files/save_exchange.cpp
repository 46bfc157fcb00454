// Writing the other tools' formats: pajek_text, dl_text, graphml_text,
// csv_text and csv_table_text make a file's text from a graph (shown nodes in
// save order, unit-square positions with y up), and save_pajek, save_dl,
// save_graphml and save_csv write the current graph through openok.  None of
// them marks the graph changed or saved.
#include "files/exchange_internal.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>
#include <unordered_set>

#include "draw/draw.h"
#include "files/files_internal.h"

// ----------------------------------------------------------- positions

unit_square::unit_square(const graph& g) {
    bool first = true;
    double max_x = 0, min_y = 0;
    for (const node* n = g.nodes; n; n = n->next) {
        if (!n->isin) continue;
        const double x = n->x, y = n->y;
        // The first shown node sets all four bounds outright. Starting from 0 would stretch the
        // box of a network whose x runs from 200 to 300. Hidden nodes are skipped, so they don't
        // shift the scale of the nodes that are written.
        min_x_ = first ? x : std::min(min_x_, x);
        max_x = first ? x : std::max(max_x, x);
        min_y = first ? y : std::min(min_y, y);
        max_y_ = first ? y : std::max(max_y_, y);
        first = false;
    }
    span_x_ = max_x - min_x_;
    span_y_ = max_y_ - min_y;
}

// Maps x into 0.05 to 0.95, leaving a margin of a twentieth at either side. With shown nodes from
// x 100 to 300, a node at 200 gets 0.05 + 0.9 * 100 / 200 = 0.5. When the nodes share one x the
// span is 0, and the middle is returned instead of dividing by it.
double unit_square::x(const node* n) const {
    return span_x_ == 0 ? 0.5 : 0.05 + 0.9 * (n->x - min_x_) / span_x_;
}

// Measured down from the greatest y, which turns the axis over: the node with the greatest y gets
// 0.05 and the one with the smallest gets 0.95.
double unit_square::y(const node* n) const {
    return span_y_ == 0 ? 0.5 : 0.05 + 0.9 * (max_y_ - n->y) / span_y_;
}

std::vector<const node*> shown_in_save_order(const graph& g) {
    std::vector<const node*> out;
    // Membership comes from the saveorder chain, not from g.nodes, so a shown node absent from
    // that chain would not be written.
    for (const nodelist* c = g.saveorder; c; c = c->next)
        if (c->node->isin) out.push_back(c->node);
    return out;
}

// Gives nullptr both for a type outside 0 to max_values - 1 and for a slot with no value; callers
// must test for it. The pointer leads into g itself, so it must not outlive the graph or a change
// to its values. f is not checked and must be a valid field index.
const std::string* value_name(const graph& g, const node* n, int f) {
    const int t = n->type[static_cast<std::size_t>(f)];
    if (t < 0 || t >= max_values) return nullptr;
    const auto& v = g.types[static_cast<std::size_t>(f)][static_cast<std::size_t>(t)];
    return v ? &*v : nullptr;
}

namespace {

// The shown nodes of g in save order, each with its number from 1.
struct numbered {
    std::vector<const node*> nodes;
    std::unordered_map<const node*, int> number;
    explicit numbered(const graph& g) : nodes(shown_in_save_order(g)) {
        // Numbers follow the position in nodes: index 0 gets 1. This leaves 0 free to mean "not
        // written" in of().
        for (std::size_t i = 0; i < nodes.size(); ++i) number.emplace(nodes[i], static_cast<int>(i) + 1);
    }
    // The number of a line's end, 0 for a node not written.
    int of(const node* n) const {
        const auto at = number.find(n);
        return at == number.end() ? 0 : at->second;
    }
};

// A field without a name still needs a heading, so field 2 becomes "Attrib_2".
std::string field_name(const graph& g, int f) {
    const auto& name = g.fieldnames[static_cast<std::size_t>(f)];
    return name ? *name : "Attrib_" + std::to_string(f);
}

std::string fixed(double v) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.6f", v);
    return buf;
}

// A name inside double quotes on one line: quotes become apostrophes, line ends blanks.
std::string one_line_quoted(std::string_view text) {
    // Characters are replaced one for one and nothing is escaped, so the original text can't be
    // recovered from the file: a"b is written as "a'b".
    std::string s(text);
    for (char& c : s) {
        if (c == '"') c = '\'';
        if (c == '\n' || c == '\r') c = ' ';
    }
    return "\"" + s + "\"";
}

// A DL label: quoted when it holds a separator or is empty.
std::string dl_label(std::string_view text) {
    // The NUL byte needs its own search, because the list of separators is a C string and ends at
    // its first NUL.
    const bool plain = !text.empty() && text.find_first_of(" \t,\"'\n\r") == std::string_view::npos &&
                       text.find('\0') == std::string_view::npos;
    return plain ? std::string(text) : one_line_quoted(text);
}

// text as XML character data or an attribute value: valid UTF-8 (bytes that
// are not are taken as Latin-1), markup characters escaped, control bytes as '?'.
std::string xml_text(std::string_view text) {
    std::string utf8;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the sequence length: 110 means two bytes, 1110
        // three, 11110 four. A continuation byte, or any other lead from 0x80 up, gives 0 and so
        // counts as invalid.
        int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        // The length is tested before the loop reads the following bytes, so a sequence cut off at
        // the end of text is not read past its end.
        bool valid = len > 0 && i + static_cast<std::size_t>(len) <= text.size();
        for (int k = 1; valid && k < len; ++k)
            valid = (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0xC0) == 0x80;
        if (valid && len > 1) {
            utf8.append(text.substr(i, static_cast<std::size_t>(len)));
            i += static_cast<std::size_t>(len);
            continue;
        }
        // Only this one byte is consumed, even if it announced a longer sequence; the scan resumes
        // at the next byte, so an ordinary character after a stray lead byte is kept.
        ++i;
        if (c >= 0x80) {  // a Latin-1 byte
            // Splits the byte over two UTF-8 bytes. For 0xE9, 0xC0 | 3 gives 0xC3 and 0x80 | 0x29
            // gives 0xA9.
            utf8 += static_cast<char>(0xC0 | (c >> 6));
            utf8 += static_cast<char>(0x80 | (c & 0x3F));
            continue;
        }
        switch (c) {
            case '&':
                utf8 += "&amp;";
                break;
            case '<':
                utf8 += "&lt;";
                break;
            case '>':
                utf8 += "&gt;";
                break;
            case '"':
                utf8 += "&quot;";
                break;
            default:
                // Tab, line feed and carriage return are the only characters below 0x20 that XML
                // 1.0 allows, so the others can't be written even as references.
                utf8 += c < 0x20 && c != '\t' && c != '\n' && c != '\r' ? '?' : static_cast<char>(c);
        }
    }
    return utf8;
}

// A CSV cell, quoted (quotes doubled) when it holds a comma, a quote, a line
// end or blanks at an end, which the reader would drop.
std::string csv_cell(std::string_view text) {
    // The emptiness test guards front() and back(), which are undefined on an empty view; an empty
    // cell is written as nothing. As an example of doubling, say "hi" becomes "say ""hi""".
    const bool quote =
        text.find_first_of(",\"\n\r") != std::string_view::npos ||
        (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.back() == ' ' ||
                           text.back() == '\t' || text.front() == '\0' || text.back() == '\0'));
    if (!quote) return std::string(text);
    std::string s = "\"";
    for (const char c : text) {
        if (c == '"') s += '"';
        s += c;
    }
    return s + "\"";
}

// Writes text through openok; false when nothing was written.
bool write_text(const char* file, const std::string& text) {
    save_file out = openok(file);
    if (!out) return false;
    // The count from fwrite is not needed here: a failed write sets the stream's error flag, which
    // finish() tests through close_saved before it renames the temporary file over the target.
    std::fwrite(text.data(), 1, text.size(), out.fp());
    return close_saved(out);
}

// The CSV ids of g's shown nodes: their names when no two share one (and none
// is empty), else their numbers.
struct csv_ids {
    // One empty or repeated name switches the whole file to numbers: names a, b, a give ids 1, 2,
    // 3. csv_text and csv_table_text each build their own csv_ids, and they agree because both
    // start from the same graph; the two files must keep using the same rule.
    bool by_name = true;
    std::unordered_map<const node*, std::string> id;
    explicit csv_ids(const numbered& nodes) {
        std::unordered_set<std::string_view> seen;
        for (const node* n : nodes.nodes)
            if (n->name.empty() || !seen.insert(n->name).second) by_name = false;
        // Needs a second loop, since by_name is settled only after the last name has been seen.
        for (const node* n : nodes.nodes) id.emplace(n, by_name ? n->name : std::to_string(nodes.of(n)));
    }
};

}  // namespace

std::string pajek_text(const graph& g) {
    const numbered nodes(g);
    const unit_square at(g);
    // Shape and colour follow the field currently chosen in the graph; an index out of range falls
    // back to field 0.
    const int f = g.curfield >= 0 && g.curfield < max_fields ? g.curfield : 0;
    std::string out;
    if (g.name) out += "*Network " + one_line_quoted(*g.name) + "\n";
    out += "*Vertices " + std::to_string(nodes.nodes.size()) + "\n";
    for (const node* n : nodes.nodes) {
        // Unlike value_name, which refuses a type out of range, this takes the nearest valid one,
        // because each vertex line needs a shape and a colour.
        const int t = std::clamp<int>(n->type[static_cast<std::size_t>(f)], 0, max_values - 1);
        const int shape = node_shape[static_cast<std::size_t>(t)];
        // The mask keeps the colour within 0 to 15, so 17 becomes 1.
        const int colour = g.colours[static_cast<std::size_t>(f)][static_cast<std::size_t>(t)] & 15;
        out += std::to_string(nodes.of(n)) + " " + one_line_quoted(n->name) + " " + fixed(at.x(n)) + " " +
               fixed(at.y(n)) + " " + pajek_shape_name(shape) + " ic " + pajek_colour_name(colour) + "\n";
    }
    out += "*Arcs\n";
    for (const node* n : nodes.nodes)
        for (const nodelist* c = n->children; c; c = c->next)
            if (const int to = nodes.of(c->node))
                out += std::to_string(nodes.of(n)) + " " + std::to_string(to) + " " +
                       std::to_string(c->strength) + "\n";
    return out;
}

std::string dl_text(const graph& g) {
    const numbered nodes(g);
    std::string out =
        "dl n=" + std::to_string(nodes.nodes.size()) + "\nformat = fullmatrix\nlabels embedded\ndata:\n";
    // The column labels come in the same order as the rows and cells below, which all follow
    // nodes.nodes. For a and b with one line from a to b of strength 3, the rows are "a 0 3" and
    // "b 0 0".
    for (std::size_t i = 0; i < nodes.nodes.size(); ++i)
        out += (i ? " " : "") + dl_label(nodes.nodes[i]->name);
    out += "\n";
    // Each row from the row node's lines at once (the first line to a node gives
    // its cell), not a search of its lines per cell.
    std::vector<int> row;
    // Marks filled cells separately, because a first line of strength 0 leaves its cell looking
    // empty and a later line to the same node would then replace it.
    std::vector<char> set;
    for (const node* r : nodes.nodes) {
        row.assign(nodes.nodes.size(), 0);
        set.assign(nodes.nodes.size(), 0);
        for (const nodelist* l = r->children; l; l = l->next) {
            // A node that isn't written has number 0, so c is -1 and the line is skipped before it
            // can index the row.
            const int c = nodes.of(l->node) - 1;
            if (c < 0 || set[static_cast<std::size_t>(c)]) continue;
            set[static_cast<std::size_t>(c)] = 1;
            row[static_cast<std::size_t>(c)] = l->strength;
        }
        out += dl_label(r->name);
        for (const int st : row) {
            out += ' ';
            out += st == 0 ? "0" : std::to_string(st);
        }
        out += "\n";
    }
    return out;
}

std::string graphml_text(const graph& g) {
    const numbered nodes(g);
    const unit_square at(g);
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<graphml xmlns=\"http://graphml.graphdrawing.org/xmlns\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xsi:schemaLocation=\"http://graphml.graphdrawing.org/xmlns "
        "http://graphml.graphdrawing.org/xmlns/1.0/graphml.xsd\">\n"
        "  <key id=\"label\" for=\"node\" attr.name=\"label\" attr.type=\"string\"/>\n"
        "  <key id=\"x\" for=\"node\" attr.name=\"x\" attr.type=\"double\"/>\n"
        "  <key id=\"y\" for=\"node\" attr.name=\"y\" attr.type=\"double\"/>\n";
    // The same bound serves the key declarations and the data elements below, so each "f" key used
    // by a node has been declared. Clamping also keeps the index inside the graph's arrays.
    const int fields = std::clamp<int>(g.numfields, 0, max_fields);
    for (int f = 0; f < fields; ++f)
        out += "  <key id=\"f" + std::to_string(f) + "\" for=\"node\" attr.name=\"" +
               xml_text(field_name(g, f)) + "\" attr.type=\"string\"/>\n";
    out += "  <key id=\"weight\" for=\"edge\" attr.name=\"weight\" attr.type=\"int\"/>\n";
    out += "  <graph id=\"" + xml_text(g.name.value_or("network")) + "\" edgedefault=\"directed\">\n";
    for (const node* n : nodes.nodes) {
        // Ids are built from the numbers, not the names, because names may repeat while the edges
        // need unique ids to refer to.
        out += "    <node id=\"n" + std::to_string(nodes.of(n)) + "\">\n";
        out += "      <data key=\"label\">" + xml_text(n->name) + "</data>\n";
        out += "      <data key=\"x\">" + fixed(at.x(n)) + "</data>\n";
        out += "      <data key=\"y\">" + fixed(at.y(n)) + "</data>\n";
        // A node without a value in a field gets no data element for it, which keeps a missing
        // value distinct from an empty one.
        for (int f = 0; f < fields; ++f)
            if (const std::string* v = value_name(g, n, f))
                out += "      <data key=\"f" + std::to_string(f) + "\">" + xml_text(*v) + "</data>\n";
        out += "    </node>\n";
    }
    for (const node* n : nodes.nodes)
        for (const nodelist* c = n->children; c; c = c->next)
            if (const int to = nodes.of(c->node))
                out += "    <edge source=\"n" + std::to_string(nodes.of(n)) + "\" target=\"n" +
                       std::to_string(to) + "\">\n      <data key=\"weight\">" + std::to_string(c->strength) +
                       "</data>\n    </edge>\n";
    out += "  </graph>\n</graphml>\n";
    return out;
}

std::string csv_text(const graph& g) {
    const numbered nodes(g);
    const csv_ids ids(nodes);
    std::string out = "source,target,weight\n";
    // Parallel lines each get a row of their own. A node without lines to or from shown nodes
    // doesn't appear here at all; only the node table records it. The nodes.of test must come
    // before ids.id.at, which throws for a node that isn't written.
    for (const node* n : nodes.nodes)
        for (const nodelist* c = n->children; c; c = c->next)
            if (nodes.of(c->node))
                out += csv_cell(ids.id.at(n)) + "," + csv_cell(ids.id.at(c->node)) + "," +
                       std::to_string(c->strength) + "\n";
    return out;
}

std::string csv_table_text(const graph& g) {
    const numbered nodes(g);
    const csv_ids ids(nodes);
    const unit_square at(g);
    const int fields = std::clamp<int>(g.numfields, 0, max_fields);
    // When numbers serve as ids, the label column carries the names, which would otherwise be
    // lost.
    std::string out = ids.by_name ? "id,x,y" : "id,label,x,y";
    for (int f = 0; f < fields; ++f) out += "," + csv_cell(field_name(g, f));
    out += "\n";
    for (const node* n : nodes.nodes) {
        out += csv_cell(ids.id.at(n));
        if (!ids.by_name) out += "," + csv_cell(n->name);
        out += "," + fixed(at.x(n)) + "," + fixed(at.y(n));
        for (int f = 0; f < fields; ++f) {
            const std::string* v = value_name(g, n, f);
            // A missing value still writes its comma, so later cells stay under their headings.
            out += "," + (v ? csv_cell(*v) : std::string());
        }
        out += "\n";
    }
    return out;
}

void save_pajek(const char* file) {
    // The text is complete before write_text opens the file or asks about overwriting.
    write_text(file, pajek_text(*current_graph));
}

void save_dl(const char* file) {
    write_text(file, dl_text(*current_graph));
}

void save_graphml(const char* file) {
    write_text(file, graphml_text(*current_graph));
}

void save_csv(const char* file) {
    // The table's name is cut at the first dot of the file's own name: both "net.csv" and
    // "net.old.csv" lead to "net.nodes.csv".
    const std::string table_name = csv_table_name(file);
    save_file edges = openok(file);
    if (!edges) return;
    // Both files are opened before either is written. If this one is refused, the destructor of
    // edges removes its temporary file and an existing edge list stays as it was.
    save_file table = openok(table_name.c_str());
    if (!table) return;  // neither file is written
    const std::string edges_text = csv_text(*current_graph);
    const std::string table_text = csv_table_text(*current_graph);
    std::fwrite(edges_text.data(), 1, edges_text.size(), edges.fp());
    std::fwrite(table_text.data(), 1, table_text.size(), table.fp());
    // The table replaces its target only after the edge list has done so. If the edge list fails,
    // table goes out of scope unfinished and its temporary file is removed.
    if (close_saved(edges)) close_saved(table);
}

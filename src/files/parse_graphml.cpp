// Parsing a GraphML file from memory into a vx_network through expat: the
// keys with their defaults, the first graph's nodes and edges with their data,
// then the nodes' names, positions and fields and the edges' strengths.
// A document that declares entities is refused, so that no entity can grow
// the text; expat reads no external file.
#include "files/exchange_internal.h"

#include <expat.h>

#include <climits>
#include <cstring>
#include <unordered_map>

#include "files/files_internal.h"

namespace {

// XML 1.0 allows this character nowhere in a document, so it can't be part of a name or a
// namespace and the split is unambiguous.
constexpr char ns_separator = '\x01';  // between an element's namespace and its local name
constexpr const char* graphml_ns = "http://graphml.graphdrawing.org/xmlns";

// An element's local name, and whether it is GraphML's (its namespace or none).
struct xml_name {
    // A view into the string expat passes to the handler: copy it to keep it after the handler
    // returns.
    std::string_view local;
    bool graphml;
};

// expat hands over a namespaced name as namespace, separator, local name, and a name without a
// namespace as it is. The latter counts as GraphML, so files that leave out the xmlns declaration
// are read too.
xml_name split_name(const char* name) {
    const std::string_view n(name);
    const std::size_t sep = n.find(ns_separator);
    if (sep == std::string_view::npos) return {n, true};
    return {n.substr(sep + 1), n.substr(0, sep) == graphml_ns};
}

const char* attribute(const char** atts, const char* name) {
    // expat's list alternates names and values and ends with a null name, hence the steps of two.
    for (const char** a = atts; a[0]; a += 2)
        if (std::strcmp(a[0], name) == 0) return a[1];
    return nullptr;
}

struct key_def {
    std::string domain;  // "node", "edge", "all", ...
    std::string name;    // attr.name, else the id
    std::string type;    // attr.type, "string" when none
    std::string fallback;
    // Tells an empty default, which is a value, from no default at all.
    bool has_default = false;
};

// Data is kept as raw text under its key id until build, so a key declared after the graph still
// applies.
struct raw_node {
    std::string id;
    std::vector<std::pair<std::string, std::string>> data;  // key id, text
};

struct raw_edge {
    std::string source, target;
    int directed = -1;  // from the edge's own attribute; -1: the graph's edgedefault
    // Kept for faults found in build, when the parser can no longer be asked for a line.
    int line = 0;
    std::vector<std::pair<std::string, std::string>> data;
};

// text without white space (line ends too) at either end: GraphML is often indented.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && file_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && file_space(text.back())) text.remove_suffix(1);
    return text;
}

// Numeric keys can give positions and weights but never fields; every other type, "boolean"
// included, is treated as text.
bool numeric(const std::string& type) {
    for (const char* t : {"int", "long", "float", "double"})
        if (same_ignoring_ascii_case(type, t)) return true;
    return false;
}

class graphml_parser {
  public:
    graphml_parser(std::string_view text, vx_network& net) : text_(text), b_(net) {}

    // Parses the whole text into the raw lists, then lets build fill the network. The parser's
    // state is not reset, so an object is good for one run.
    exchange_result run() {
        // XML_Parse takes its length as an int, so a longer text could not be passed in one call.
        if (text_.size() > static_cast<std::size_t>(INT_MAX))
            return exchange_fault(1, "a file below 2 GiB", "");
        XML_Parser p = XML_ParserCreateNS(nullptr, ns_separator);
        if (!p) return exchange_fault(1, "a file Vexlo has memory to read", "");
        parser_ = p;
        XML_SetUserData(p, this);
        XML_SetElementHandler(p, on_start, on_end);
        XML_SetCharacterDataHandler(p, on_text);
        XML_SetEntityDeclHandler(p, on_entity);
        const bool parsed =
            XML_Parse(p, text_.data(), static_cast<int>(text_.size()), XML_TRUE) != XML_STATUS_ERROR;
        // Stopping the parser in fail also makes XML_Parse return an error. The fault set there
        // says more than expat's "aborted", so it is kept.
        if (!parsed && !fault_.failed) {
            const XML_Index at = XML_GetCurrentByteIndex(p);
            // expat gives -1 when it has no position; that and the upper limit keep the substr
            // below from throwing.
            std::size_t from = at < 0 ? text_.size() : std::min(static_cast<std::size_t>(at), text_.size());
            // expat points behind a tag's "<" or "</": show the tag whole.
            for (int back = 0; back < 2 && from > 0 && (text_[from - 1] == '<' || text_[from - 1] == '/');
                 ++back)
                --from;

            std::string_view found = text_.substr(from);
            found = found.substr(0, std::min(found.find('\n'), found.size()));
            // An empty rest becomes a blank, because an empty found would be reported as the end
            // of the file.
            fault_ =
                exchange_fault(static_cast<int>(XML_GetCurrentLineNumber(p)),
                               std::string("well-formed XML (") + XML_ErrorString(XML_GetErrorCode(p)) + ")",
                               found.empty() ? " " : found);
        }
        // The line number and error code above must be read before this. From here parser_ is
        // dangling, so fail must not be called; build returns its faults directly.
        XML_ParserFree(p);
        if (fault_.failed) return fault_;
        if (graphs_ == 0) return exchange_fault(line_, "a graph element", "");
        return build();
    }

  private:
    static void on_start(void* self, const char* name, const char** atts) {
        static_cast<graphml_parser*>(self)->start(name, atts);
    }
    static void on_end(void* self, const char*) { static_cast<graphml_parser*>(self)->end(); }
    static void on_text(void* self, const char* s, int len) {
        auto* me = static_cast<graphml_parser*>(self);
        // expat may deliver one element's text in several pieces, for instance around line ends
        // and character references, so each is appended.
        if (me->text_target_) me->text_target_->append(s, static_cast<std::size_t>(len));
    }
    static void on_entity(void* self, const char*, int, const char*, int, const char*, const char*,
                          const char*, const char*) {
        // The declaration comes before the root element, so parsing stops before any entity could
        // be used.
        static_cast<graphml_parser*>(self)->fail("a document without entity declarations", "<!ENTITY");
    }

    // Records a fault and stops the parser for good. It does not leave the handler, so callers
    // return at once. expat may still call a few handlers after the stop, and the first fault must
    // survive them.
    void fail(std::string expected, std::string_view found) {
        if (fault_.failed) return;
        fault_ =
            exchange_fault(static_cast<int>(XML_GetCurrentLineNumber(parser_)), std::move(expected), found);
        XML_StopParser(parser_, XML_FALSE);
    }

    void start(const char* name, const char** atts) {
        // Remembered for the edges, and for the fault when the document ends without a graph.
        line_ = static_cast<int>(XML_GetCurrentLineNumber(parser_));
        const xml_name n = split_name(name);
        // Foreign elements are counted as well, although they are skipped below: end lowers the
        // depth for every element, and the two must balance. The root has depth 1.
        const int depth = ++depth_;
        if (depth == 1) {
            if (!n.graphml || n.local != "graphml") fail("a graphml root element", n.local);
            return;
        }
        if (!n.graphml) return;
        if (n.local == "key") {
            key_def k;
            const char* id = attribute(atts, "id");
            if (!id) return fail("an id on the key", "key");
            const char* domain = attribute(atts, "for");
            const char* attr_name = attribute(atts, "attr.name");
            const char* type = attribute(atts, "attr.type");
            k.domain = domain ? domain : "all";
            k.name = attr_name ? attr_name : id;
            k.type = type ? type : "string";
            key_order_.push_back(id);
            keys_[id] = std::move(k);
            // Marks the key as open, so that only a default directly inside it is taken; end
            // clears both members.
            key_depth_ = depth;
            current_key_ = id;
            return;
        }
        if (n.local == "default" && depth == key_depth_ + 1 && !current_key_.empty()) {
            key_def& k = keys_[current_key_];
            k.has_default = true;
            k.fallback.clear();
            // The pointer stays good while keys_ grows, since an unordered_map does not move its
            // elements.
            text_target_ = &k.fallback;
            return;
        }
        if (n.local == "graph") {
            // Only the first graph sets graph_depth_. Later and nested ones are just counted, for
            // the warning in build.
            if (graph_depth_ < 0 && graphs_ == 0) {
                graph_depth_ = depth;
                const char* ed = attribute(atts, "edgedefault");
                // Anything but "undirected", a missing attribute included, makes edges directed
                // unless they say otherwise.
                undirected_ = ed && std::strcmp(ed, "undirected") == 0;
            }
            ++graphs_;
            return;
        }
        // Nodes and edges count only directly inside the first graph, and data only directly
        // inside one of them. With the graph at depth 2, a node is at 3 and its data at 4; a graph
        // nested in that node has its own nodes at 5 and their data at 6, which match neither.
        if (graph_depth_ < 0 || depth != graph_depth_ + 1) {
            if (n.local == "data" && depth == element_depth_ + 1 && element_data_) data_start(atts);
            return;
        }
        if (n.local == "node") {
            const char* id = attribute(atts, "id");
            if (!id) return fail("an id on the node", "node");
            if (node_ids_.count(id)) return fail("a node id not used before", id);
            // Because of this limit add_node can't refuse a node in build, where its result is
            // used unchecked.
            if (static_cast<int>(nodes_.size()) >= max_nodes)
                return fail("at most " + std::to_string(max_nodes) + " nodes", id);
            node_ids_.emplace(id, static_cast<int>(nodes_.size()));
            nodes_.push_back({id, {}});
            // A pointer into the last element of a growing vector: it holds because the next node
            // can only start after this one's end has cleared it.
            element_data_ = &nodes_.back().data;
            element_depth_ = depth;
        } else if (n.local == "edge") {
            const char* source = attribute(atts, "source");
            const char* target = attribute(atts, "target");
            if (!source || !target) return fail("source and target on the edge", "edge");
            raw_edge e;
            // The ends are kept by name and looked up in build, since an edge may stand before its
            // nodes in the file.
            e.source = source;
            e.target = target;
            e.line = line_;
            // Three states: 1 for "true", 0 for any other text, and the initial -1 when the
            // attribute is absent.
            if (const char* d = attribute(atts, "directed")) e.directed = std::strcmp(d, "true") == 0 ? 1 : 0;
            edges_.push_back(std::move(e));
            element_data_ = &edges_.back().data;
            element_depth_ = depth;
        }
    }

    // Adds an empty text under the key and points text_target_ at it for on_text to fill. Whether
    // the key is declared is not asked yet.
    void data_start(const char** atts) {
        const char* key = attribute(atts, "key");
        if (!key) return fail("a key on the data", "data");
        element_data_->emplace_back(key, std::string());
        text_target_ = &element_data_->back().second;
    }

    void end() {
        // The depth of the element that is closing, the same number start gave it, so it can be
        // compared with the remembered depths.
        const int depth = depth_--;
        // Without this the line ends and indentation between elements would be added to the last
        // data text.
        text_target_ = nullptr;
        if (depth == key_depth_) {
            key_depth_ = -1;
            current_key_.clear();
        }
        if (depth == element_depth_) {
            element_depth_ = -1;
            element_data_ = nullptr;
        }
        if (depth == graph_depth_) graph_depth_ = -2;  // the first graph is read; later ones are not
    }

    // The key of a data element, when it is declared for this kind of element.
    const key_def* key(const std::string& id, const char* domain) const {
        // Looks up without inserting, so data under an undeclared key gives null.
        const auto at = keys_.find(id);
        if (at == keys_.end()) return nullptr;
        const key_def& k = at->second;
        return k.domain == domain || k.domain == "all" ? &k : nullptr;
    }

    // Works in a fixed order: sort out the node keys, add the nodes, then the edges, then finish.
    // A fault in an edge returns early, with the nodes already in the network.
    exchange_result build() {
        // What each node key gives: the name, a coordinate, a field, or nothing.
        std::string label_key, x_key, y_key, pos_key;
        std::unordered_map<std::string, int> field_of;  // key id -> field
        std::string numeric_left;
        // Walks the keys in file order, which the map does not keep, so the result does not depend
        // on hashing. The first label key wins, but the last x and y.
        for (const std::string& id : key_order_) {
            const key_def* k = key(id, "node");
            if (!k) continue;
            if (k->name == "label" && !numeric(k->type) && label_key.empty()) label_key = id;
            if ((k->name == "x" || k->name == "y") && numeric(k->type)) (k->name == "x" ? x_key : y_key) = id;
        }
        // "name" names the nodes only without a label, "pos" places them only without x and y.
        for (const std::string& id : key_order_) {
            // A second pass, because the first must have seen every key: a "name" declared before
            // "label" would otherwise take its place. With a label present, "name" becomes an
            // ordinary field.
            const key_def* k = key(id, "node");
            if (!k || id == label_key || id == x_key || id == y_key) continue;
            const bool num = numeric(k->type);
            if (k->name == "name" && !num && label_key.empty()) {
                label_key = id;
            } else if (k->name == "pos" && (x_key.empty() || y_key.empty()) && pos_key.empty()) {
                pos_key = id;
            } else if (!num) {
                // A refused field is not entered in field_of, so its values are never looked up;
                // the builder names it in a warning.
                const int f = b_.add_field(k->name);
                if (f >= 0) field_of.emplace(id, f);
            } else if (numeric_left.size() < 40) {
                // Adding stops once the list has 40 characters, which keeps the warning short;
                // numeric keys after that go unlisted.
                numeric_left += (numeric_left.empty() ? "" : ", ") + k->name;
            }
        }
        for (const raw_node& rn : nodes_) {
            // An empty id (and no label) names the node by its number.
            const int i = b_.add_node(rn.id.empty() ? std::to_string(b_.nodes() + 1) : rn.id);
            // A node has few data: the last one of a key counts, else the key's default.
            const auto value = [&](const std::string& id) -> const std::string* {
                // An empty id means that no key was chosen for this purpose.
                if (id.empty()) return nullptr;
                // Searched from the back, so a repeated data element overrides the earlier one.
                for (auto d = rn.data.rbegin(); d != rn.data.rend(); ++d)
                    if (d->first == id) return &d->second;
                const key_def* k = key(id, "node");
                return k && k->has_default ? &k->fallback : nullptr;
            };
            // A label of nothing but white space leaves the node named by its id.
            if (const std::string* l = value(label_key); l && !trimmed(*l).empty())
                b_.net().nodes.back().name = std::string(trimmed(*l));
            float x = 0, y = 0;
            const std::string* xs = value(x_key);
            const std::string* ys = value(y_key);
            // Both must be present and readable: half a position leaves the node unplaced, and
            // finish counts it as such.
            if (xs && ys && parse_coordinate(trimmed(*xs), &x) && parse_coordinate(trimmed(*ys), &y)) {
                b_.set_position(i, x, y);
            } else if (const std::string* pos = value(pos_key)) {
                // "1.5, 2" is cut at the comma into "1.5" and " 2", which is trimmed. "3 4" works
                // the same way, but "10,20,30" leaves "20,30" as the second part and gives no
                // position.
                const std::size_t cut = pos->find_first_of(", ");
                if (cut != std::string::npos &&
                    parse_coordinate(trimmed(std::string_view(*pos).substr(0, cut)), &x) &&
                    parse_coordinate(trimmed(std::string_view(*pos).substr(cut + 1)), &y))
                    b_.set_position(i, x, y);
            }
            // The map's order is of no matter, as each key writes to its own field. A node without
            // data or default for a key keeps value 0.
            for (const auto& [id, f] : field_of)
                if (const std::string* v = value(id)) b_.set_value(i, f, trimmed(*v));
        }
        std::string weight_key;
        for (const std::string& id : key_order_)
            if (const key_def* k = key(id, "edge"); k && k->name == "weight" && numeric(k->type))
                weight_key = id;
        for (const raw_edge& e : edges_) {
            const auto from = node_ids_.find(e.source);
            const auto to = node_ids_.find(e.target);
            // Every node is known by now, so a missing end is a real fault. The source is reported
            // when both are missing.
            if (from == node_ids_.end() || to == node_ids_.end())
                return exchange_fault(e.line, "an edge between nodes of the graph",
                                      from == node_ids_.end() ? e.source : e.target);
            double w = 1;
            for (const auto& [k, text] : e.data) {
                if (k != weight_key) continue;
                if (!parse_number(trimmed(text), &w))
                    return exchange_fault(e.line, "a number as the edge's weight", text);
            }
            // A weight of zero or less gives strength 0 and so no line, but the edge's ends must
            // exist all the same.
            const int s = b_.strength(w, e.line);
            // The edge's own attribute goes before the graph's: directed="false" in a directed
            // graph still makes lines both ways.
            if (e.directed == 1 || (e.directed < 0 && !undirected_))
                b_.add_line(from->second, to->second, s);
            else
                b_.add_edge(from->second, to->second, s);
        }
        b_.finish();
        vx_network& net = b_.net();
        if (!numeric_left.empty())
            net.warnings.push_back("Left out (numbers are no fields): " + numeric_left + ".");
        if (graphs_ > 1)
            net.warnings.push_back(
                "Only the file's first graph was read; nested and later ones were left out.");
        return {};
    }

    // A view only: the text must outlive the parser object.
    std::string_view text_;
    exchange_builder b_;
    XML_Parser parser_ = nullptr;
    exchange_result fault_;
    int line_ = 1;
    int depth_ = 0;
    int graph_depth_ = -1;  // the depth of the graph being read; -1 none yet, -2 done
    int graphs_ = 0;        // graph elements met
    bool undirected_ = false;
    int key_depth_ = -1;
    // The id of the open key, empty outside one.
    std::string current_key_;
    int element_depth_ = -1;  // the depth of the node or edge whose data is being read
    std::vector<std::pair<std::string, std::string>>* element_data_ = nullptr;
    std::string* text_target_ = nullptr;  // where character data goes, or null
    std::vector<std::string> key_order_;
    std::unordered_map<std::string, key_def> keys_;
    std::vector<raw_node> nodes_;
    std::vector<raw_edge> edges_;
    // Gives an index into nodes_. build adds the nodes in that order, so the same number is the
    // node's index in the network.
    std::unordered_map<std::string, int> node_ids_;
};

struct root_probe {
    bool seen = false;
    bool graphml = false;
    // The handler gets only the probe, so the parser it must stop is kept here.
    XML_Parser parser = nullptr;
};

}  // namespace

// On a fault net does not keep its earlier content: the builder empties it first, and it may be
// partly filled.
exchange_result parse_graphml(std::string_view text, vx_network& net) {
    graphml_parser p(text, net);
    return p.run();
}

// Tells from the first start tag whether a text is GraphML. XML_Parse's result is not looked at,
// because stopping in the handler counts as an error too; text that breaks off before a root
// element leaves seen false.
bool graphml_root(std::string_view text) {
    root_probe probe;
    XML_Parser p = XML_ParserCreateNS(nullptr, ns_separator);
    if (!p) return false;
    probe.parser = p;
    XML_SetUserData(p, &probe);
    XML_SetStartElementHandler(p, [](void* self, const char* name, const char**) {
        auto* pr = static_cast<root_probe*>(self);
        const xml_name n = split_name(name);
        pr->seen = true;
        pr->graphml = n.graphml && n.local == "graphml";
        // The root alone decides, so nothing after its start tag is parsed.
        XML_StopParser(pr->parser, XML_FALSE);
    });
    // The text may be the beginning of a file: not final, so a cut is no error.
    XML_Parse(p, text.data(), static_cast<int>(std::min<std::size_t>(text.size(), 1 << 20)), XML_FALSE);
    XML_ParserFree(p);
    return probe.seen && probe.graphml;
}

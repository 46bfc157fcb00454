// Parsing CSV networks from memory into a vx_network: records with RFC 4180
// quoting, the edge list (source, target, weight and type columns found by
// their header names) and the node table beside it (id, x, y, label and
// attribute columns, which become fields).  Node tables come first: their
// ids name the nodes the edge list joins; ids met only there are new nodes.
#include "files/exchange_internal.h"

#include <unordered_map>

#include "files/files_internal.h"

namespace {

bool cell_blank(char c) {
    return c == ' ' || c == '\t';
}

// The records of a CSV text.  A quoted cell may hold commas, quotes (doubled)
// and line ends; blanks around a cell outside quotes are dropped.
class csv_records {
  public:
    explicit csv_records(std::string_view text) : text_(text) {}

    // The next record that is not blank; false at the end of the text or on a
    // fault (then *fault is set).  *line is the record's first line.
    bool next(std::vector<std::string>* cells, int* line, exchange_result* fault) {
        for (;;) {
            if (pos_ >= text_.size()) return false;
            *line = line_;
            cells->clear();
            if (!record(cells, fault)) return false;
            if (cells->size() > 1 || !(*cells)[0].empty()) return true;
        }
    }

  private:
    bool record(std::vector<std::string>* cells, exchange_result* fault) {
        for (;;) {
            std::string cell;
            while (pos_ < text_.size() && cell_blank(text_[pos_])) ++pos_;
            if (pos_ < text_.size() && text_[pos_] == '"') {
                const int opened = line_;
                ++pos_;
                for (;;) {
                    if (pos_ >= text_.size()) {
                        *fault = exchange_fault(opened, "a closing quote of the cell", "");
                        return false;
                    }
                    const char c = text_[pos_++];
                    if (c == '"') {
                        if (pos_ < text_.size() && text_[pos_] == '"') {
                            cell += '"';
                            ++pos_;
                            continue;
                        }
                        break;
                    }
                    if (c == '\n') ++line_;
                    cell += c;
                }
                while (pos_ < text_.size() && (cell_blank(text_[pos_]) || text_[pos_] == '\r')) ++pos_;
                if (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n') {
                    std::string_view rest = text_.substr(pos_);
                    *fault = exchange_fault(line_, "a comma after the quoted cell",
                                            rest.substr(0, std::min(rest.find('\n'), rest.size())));
                    return false;
                }
            } else {
                const std::size_t from = pos_;
                while (pos_ < text_.size() && text_[pos_] != ',' && text_[pos_] != '\n') ++pos_;
                cell = std::string(trim_blanks(text_.substr(from, pos_ - from)));
            }
            cells->push_back(std::move(cell));
            if (pos_ >= text_.size()) return true;
            if (text_[pos_++] == '\n') {
                ++line_;
                return true;
            }
        }
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

// The column whose header cell is one of names (ignoring ASCII case), or -1.
int column(const std::vector<std::string>& header, std::initializer_list<const char*> names) {
    for (std::size_t i = 0; i < header.size(); ++i)
        for (const char* n : names)
            if (same_ignoring_ascii_case(header[i], n)) return static_cast<int>(i);
    return -1;
}

const std::string* cell(const std::vector<std::string>& cells, int col) {
    return col >= 0 && static_cast<std::size_t>(col) < cells.size() ? &cells[static_cast<std::size_t>(col)]
                                                                    : nullptr;
}

// A record as it stood in the file (without its quotes), for a notice.
std::string joined(const std::vector<std::string>& cells) {
    std::string s;
    for (std::size_t i = 0; i < cells.size(); ++i) s += (i ? "," : "") + cells[i];
    return s;
}

class csv_parser {
  public:
    explicit csv_parser(vx_network& net) : b_(net) {}

    exchange_result table(std::string_view text) {
        csv_records records(text);
        std::vector<std::string> header, row;
        int line = 0;
        exchange_result fault;
        if (!records.next(&header, &line, &fault)) return fault.failed ? fault : exchange_result{};
        int id = column(header, {"id"});
        if (id < 0) id = 0;
        const int x = column(header, {"x"});
        const int y = column(header, {"y"});
        const int label = column(header, {"label"});
        std::vector<std::pair<int, int>> fields;  // column, field
        for (int c = 0; c < static_cast<int>(header.size()); ++c) {
            if (c == id || c == x || c == y || c == label) continue;
            const int f = b_.add_field(header[static_cast<std::size_t>(c)]);
            if (f >= 0) fields.emplace_back(c, f);
        }
        while (records.next(&row, &line, &fault)) {
            const std::string* name = cell(row, id);
            if (!name || name->empty()) return exchange_fault(line, "the node's id", joined(row));
            if (ids_.count(*name)) return exchange_fault(line, "an id not used before", *name);
            const std::string* shown = cell(row, label);
            const int n = b_.add_node(shown && !shown->empty() ? *shown : *name);
            if (n < 0) return exchange_fault(line, "at most " + std::to_string(max_nodes) + " nodes", *name);
            ids_.emplace(*name, n);
            const std::string* xs = cell(row, x);
            const std::string* ys = cell(row, y);
            if (xs && ys && !xs->empty() && !ys->empty()) {
                float ux = 0, uy = 0;
                if (!parse_coordinate(*xs, &ux)) return exchange_fault(line, "a number as x", *xs);
                if (!parse_coordinate(*ys, &uy)) return exchange_fault(line, "a number as y", *ys);
                b_.set_position(n, ux, uy);
            }
            for (const auto& [c, f] : fields)
                if (const std::string* v = cell(row, c); v && !v->empty()) b_.set_value(n, f, *v);
        }
        return fault;
    }

    exchange_result edges(std::string_view text) {
        csv_records records(text);
        std::vector<std::string> header, row;
        int line = 0;
        exchange_result fault;
        if (!records.next(&header, &line, &fault)) return fault.failed ? fault : exchange_result{};
        int source = column(header, {"source", "from"});
        int target = column(header, {"target", "to"});
        int weight = column(header, {"weight", "strength"});
        const int type = column(header, {"type"});
        if (source < 0 && target < 0) {
            if (header.size() < 2)
                return exchange_fault(line, "a header naming the source and target columns", header[0]);
            source = 0;
            target = 1;
            if (weight < 0 && header.size() >= 3) weight = 2;
        }
        if (source < 0 || target < 0)
            return exchange_fault(
                line, source < 0 ? "a source column in the header" : "a target column in the header",
                header[0]);
        while (records.next(&row, &line, &fault)) {
            const std::string* s = cell(row, source);
            const std::string* t = cell(row, target);
            if (!s || s->empty() || !t || t->empty())
                return exchange_fault(line, "a source and a target", joined(row));
            double w = 1;
            if (const std::string* ws = cell(row, weight); ws && !ws->empty() && !parse_number(*ws, &w))
                return exchange_fault(line, "a number as the weight", *ws);
            const int from = node(*s);
            const int to = node(*t);
            if (from < 0 || to < 0)
                return exchange_fault(line, "at most " + std::to_string(max_nodes) + " nodes", *s);
            const std::string* ty = cell(row, type);
            if (ty && same_ignoring_ascii_case(*ty, "undirected"))
                b_.add_edge(from, to, b_.strength(w, line));
            else
                b_.add_line(from, to, b_.strength(w, line));
        }
        return fault;
    }

    void finish() { b_.finish(); }

  private:
    // The node of an id; a new one when the id was not met before (-1 when too many).
    int node(const std::string& id) {
        const auto at = ids_.find(id);
        if (at != ids_.end()) return at->second;
        const int n = b_.add_node(id);
        if (n >= 0) ids_.emplace(id, n);
        return n;
    }

    exchange_builder b_;
    std::unordered_map<std::string, int> ids_;
};

}  // namespace

exchange_result parse_csv(std::string_view edges, const std::string_view* table, vx_network& net) {
    csv_parser p(net);
    if (table) {
        exchange_result res = p.table(*table);
        if (res.failed) {
            res.in_table = true;
            return res;
        }
    }
    if (exchange_result res = p.edges(edges); res.failed) return res;
    p.finish();
    return {};
}

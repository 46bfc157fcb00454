// Parsing a UCINET DL file from memory into a vx_network: the header (dl,
// n=, nm=, format=, diagonal=, the label lists and "labels embedded", up to
// data:) and the data as a full matrix, an edge list or a node list.
// Keywords take any case of the letters and blanks or commas around them.
#include "files/exchange_internal.h"

#include <unordered_map>

#include "files/files_internal.h"

namespace {

// The text is a view into the file's text, so a token is good for as long as that text lives.
// Quotes are not part of it, which is why quoted is kept apart.
struct dl_token {
    std::string_view text;
    int line = 0;
    bool quoted = false;
    bool colon = false;  // header words only: a ':' ended the word ("labels:", "data:")
    bool end = false;    // the end of the file
};

// The words of a DL file.  In the header '=' is a word of its own and ':'
// ends a word; in the data only blanks, commas and line ends separate words.
class dl_lexer {
  public:
    explicit dl_lexer(std::string_view text) : text_(text) {}

    // The caller picks the mode word by word, because the same bytes split differently: "a:b" is
    // one word as data, but "a" with colon set and then "b" in the header. Line feeds are counted
    // here as they are skipped, and the line grouping in lists() rests on that count.
    dl_token next(bool header) {
        for (;;) {
            if (pos_ >= text_.size()) return {{}, line_, false, false, true};
            const char c = text_[pos_];
            if (c == '\n') {
                ++line_;
                ++pos_;
            } else if (file_space(c) || c == ',') {
                ++pos_;
            } else {
                break;
            }
        }
        dl_token t;
        t.line = line_;
        if (text_[pos_] == '"' || text_[pos_] == '\'') {
            const char quote = text_[pos_];
            // A quoted word ends at the same kind of quote or at the end of its line, so a missing
            // quote costs the rest of one line at most. The line feed is left in place for the
            // next call to count.
            std::size_t end = pos_ + 1;
            while (end < text_.size() && text_[end] != quote && text_[end] != '\n') ++end;
            t.text = text_.substr(pos_ + 1, end - pos_ - 1);
            t.quoted = true;
            pos_ = end < text_.size() && text_[end] == quote ? end + 1 : end;
            return t;
        }
        // Making '=' a word here lets "n=5" and "n = 5" both arrive as the three words n, = and 5.
        if (header && text_[pos_] == '=') {
            t.text = text_.substr(pos_++, 1);
            return t;
        }
        std::size_t end = pos_;
        while (end < text_.size() && !file_space(text_[end]) && text_[end] != ',' &&
               !(header && (text_[end] == '=' || text_[end] == ':')))
            ++end;
        t.text = text_.substr(pos_, end - pos_);
        pos_ = end;
        if (header && pos_ < text_.size() && text_[pos_] == ':') {
            t.colon = true;
            ++pos_;
        }
        return t;
    }

    // The next word without taking it.
    dl_token peek(bool header) {
        // The position and the line are all the state next() changes, so putting both back undoes
        // the read. A word peeked in one mode must be taken in the same mode to come out the same.
        const std::size_t pos = pos_;
        const int line = line_;
        dl_token t = next(header);
        pos_ = pos;
        line_ = line;
        return t;
    }

  private:
    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
};

// A quoted word never matches, so a label that looks like a keyword can be given in quotes.
bool is(const dl_token& t, const char* word) {
    return !t.end && !t.quoted && same_ignoring_ascii_case(t.text, word);
}

enum class dl_format { full, edges, nodes };

// The words that begin a header item, which end a list of labels.
bool header_word(const dl_token& t) {
    if (t.end || t.quoted) return false;
    // Labels are peeked in data mode, where "data:" and "nm=2" are whole words, so the part before
    // '=' or ':' is what gets compared. "n" is not in the list: an unquoted label n stays a label,
    // while an unquoted label such as Row ends the list.
    std::string_view w = t.text;
    const std::size_t stop = w.find_first_of("=:");
    if (stop != std::string_view::npos) w = w.substr(0, stop);
    for (const char* k : {"data", "labels", "row", "column", "col", "format", "diagonal", "matrix", "nm"})
        if (same_ignoring_ascii_case(w, k)) return true;
    return false;
}

// Reads a network in one pass: header() collects the size, format and labels, then full_matrix()
// or lists() turns the data into lines of the builder. The data has no meaning without the
// header's settings, so the order is fixed. Each step hands back a fault that ends the run, and
// the builder's finish() is reached only when no step failed.
class dl_parser {
  public:
    dl_parser(std::string_view text, vx_network& net) : lex_(text), b_(net) {}

    exchange_result run() {
        exchange_result res = header();
        if (!res.failed) res = format_ == dl_format::full ? full_matrix() : lists();
        if (res.failed) return res;
        if (matrices_ > 1)
            b_.net().warnings.push_back("The file holds " + std::to_string(matrices_) +
                                        " networks; Vexlo read the first.");
        b_.finish();
        return {};
    }

  private:
    exchange_result fault(const dl_token& t, std::string expected) const {
        // The lexer has already counted trailing line feeds when it meets the end, so a fault
        // there names the line of the last word taken instead of a blank line behind it.
        return exchange_fault(t.end ? last_line_ : t.line, std::move(expected), t.end ? "" : t.text);
    }

    dl_token take(bool header) {
        dl_token t = lex_.next(header);
        if (!t.end) last_line_ = t.line;
        return t;
    }

    // "= VALUE" after a keyword.
    exchange_result value(dl_token* v, const char* what) {
        dl_token eq = take(true);
        if (!is(eq, "=")) return fault(eq, std::string("'=' after ") + what);
        *v = take(true);
        return {};
    }

    exchange_result header() {
        const dl_token dl = take(true);
        if (!is(dl, "dl")) return fault(dl, "DL at the top of the file");
        for (;;) {
            const dl_token t = take(true);
            if (t.end) return fault(t, "data: after the header");
            if (is(t, "data") && t.colon) break;
            exchange_result res = header_item(t);
            if (res.failed) return res;
        }
        // This token has end unset, so fault() uses the line given here and an empty text.
        if (n_ < 0) return fault(dl_token{{}, last_line_}, "n= in the header");
        return {};
    }

    exchange_result header_item(const dl_token& t) {
        dl_token v;
        if (is(t, "n")) {
            // The nodes are created as soon as n= is read, so a second n= would add them twice.
            if (n_ >= 0) return fault(t, "one n= in the header");
            if (exchange_result r = value(&v, "n"); r.failed) return r;
            long n = 0;
            if (!parse_count(v.text, 0, max_nodes, &n))
                return fault(v, "a node count from 0 to " + std::to_string(max_nodes));
            n_ = static_cast<int>(n);
            // Nodes start out named "1" to "n"; one that never gets a label keeps its number as
            // its name.
            for (int i = 1; i <= n_; ++i) b_.add_node(std::to_string(i));
            labelled_.assign(static_cast<std::size_t>(n_), 0);
            return {};
        }
        if (is(t, "nm")) {
            if (exchange_result r = value(&v, "nm"); r.failed) return r;
            long m = 0;
            // The upper bound keeps the count within an int for the cast below.
            if (!parse_count(v.text, 1, 1L << 30, &m)) return fault(v, "a number of networks from 1");
            matrices_ = static_cast<int>(m);
            return {};
        }
        if (is(t, "nr") || is(t, "nc")) return fault(t, "n= (Vexlo reads networks of one kind of node)");
        if (is(t, "format")) {
            if (exchange_result r = value(&v, "format"); r.failed) return r;
            if (is(v, "fullmatrix") || is(v, "fm") || is(v, "full"))
                format_ = dl_format::full;
            else if (is(v, "edgelist1") || is(v, "el1"))
                format_ = dl_format::edges;
            else if (is(v, "nodelist1") || is(v, "nl1"))
                format_ = dl_format::nodes;
            else
                return fault(v, "fullmatrix, edgelist1 or nodelist1");
            return {};
        }
        if (is(t, "diagonal")) {
            if (exchange_result r = value(&v, "diagonal"); r.failed) return r;
            if (!is(v, "absent") && !is(v, "present")) return fault(v, "absent or present");
            diagonal_ = is(v, "present");
            return {};
        }
        // Plain labels count for both rows and columns; a row or column keyword narrows that to
        // one of them.
        bool rows = true, cols = true;
        dl_token labels = t;
        if (is(t, "row") || is(t, "column") || is(t, "col")) {
            rows = is(t, "row");
            cols = !rows;
            labels = take(true);
            if (!is(labels, "labels")) return fault(labels, "labels after " + std::string(t.text));
        } else if (is(t, "matrix")) {
            labels = take(true);
            if (!is(labels, "labels") || !labels.colon) return fault(labels, "labels: after matrix");
            // Matrix labels name whole networks, not nodes, so up to nm of them are taken and
            // dropped. An nm= has to come earlier in the header to raise the count from 1.
            for (int i = 0; i < matrices_ && !header_word(lex_.peek(false)) && !lex_.peek(false).end; ++i)
                take(false);
            return {};
        }
        if (!is(labels, "labels")) return fault(t, "a DL keyword (n=, format=, labels:, data:)");
        if (labels.colon) return label_list(rows, labels);
        const dl_token e = take(true);
        if (!is(e, "embedded")) return fault(e, "labels: or labels embedded");
        // The flags add up over several items, so "row labels embedded" followed by "column labels
        // embedded" sets both.
        embedded_rows_ = embedded_rows_ || rows;
        embedded_cols_ = embedded_cols_ || cols;
        return {};
    }

    // Up to n labels, which name the nodes in order (row labels win over column labels).
    exchange_result label_list(bool rows, const dl_token& at) {
        if (n_ < 0) return fault(at, "n= before the labels");
        // Column labels that come after row labels are still taken from the text, or they would be
        // read as header items, but they name nothing.
        const bool naming = rows || !row_labels_;
        for (int i = 0; i < n_; ++i) {
            const dl_token l = lex_.peek(false);
            // A short list is accepted: with n=5 and three labels before data:, nodes 4 and 5 keep
            // their numbers as names.
            if (l.end || header_word(l)) break;
            take(false);
            if (naming) name(i, l.text);
        }
        row_labels_ = row_labels_ || rows;
        return {};
    }

    // Names node i after a label; a label names the first node it was given to.
    void name(int i, std::string_view label) {
        if (label.empty()) return;
        b_.net().nodes[static_cast<std::size_t>(i)].name = std::string(label);
        labelled_[static_cast<std::size_t>(i)] = 1;
        // With a duplicate label both nodes show the name, but try_emplace keeps the first entry,
        // so a list that uses the label means the first node.
        named_.try_emplace(std::string(label), i);
    }

    exchange_result number(double* w) {
        const dl_token t = take(false);
        if (t.end) return fault(t, "more values of the matrix");
        if (t.quoted || !parse_number(t.text, w)) return fault(t, "a number of the matrix");
        cell_line_ = t.line;
        return {};
    }

    // Values are counted, not lines, so a row may run over several lines of the file. Reading
    // stops after n rows, which leaves the matrices of further networks untouched.
    exchange_result full_matrix() {
        if (embedded_cols_) {
            for (int c = 0; c < n_; ++c) {
                const dl_token l = take(false);
                if (l.end) return fault(l, "the column labels of the matrix");
                // Embedded column labels have to be taken in any case to reach the numbers; they
                // name nodes only when no row labels do.
                if (!row_labels_ && !embedded_rows_) name(c, l.text);
            }
        }
        for (int r = 0; r < n_; ++r) {
            if (embedded_rows_) {
                const dl_token l = take(false);
                if (l.end) return fault(l, "the label of row " + std::to_string(r + 1));
                name(r, l.text);
            }
            for (int c = 0; c < n_; ++c) {
                // Without a diagonal a row holds n-1 values: with n=3 the first value of row 1
                // belongs to column 2, and the whole matrix has 6 values.
                if (!diagonal_ && c == r) continue;
                double w = 0;
                if (exchange_result res = number(&w); res.failed) return res;
                b_.add_line(r, c, b_.strength(w, cell_line_));
            }
        }
        return {};
    }

    // A node of an edge or node list: a number from 1 to n, or with labels
    // embedded a label (a new one takes the next unnamed node).
    exchange_result endpoint(const dl_token& t, int* index) {
        // With embedded labels even a word like "3" is looked up as a label, and case counts. With
        // n=3 and no labels listed, the line "ann bob" names nodes 1 and 2; a later "cy" takes
        // node 3, and a fourth new label is a fault.
        if (embedded_rows_ || embedded_cols_) {
            const auto at = named_.find(std::string(t.text));
            if (at != named_.end()) {
                *index = at->second;
                return {};
            }
            while (next_unnamed_ < n_ && labelled_[static_cast<std::size_t>(next_unnamed_)]) ++next_unnamed_;
            if (next_unnamed_ >= n_)
                return fault(t, "at most " + std::to_string(n_) + " labels (n=" + std::to_string(n_) + ")");
            *index = next_unnamed_;
            name(*index, t.text);
            return {};
        }
        long v = 0;
        if (t.quoted || !parse_count(t.text, 1, n_, &v))
            return fault(t, "a node number from 1 to " + std::to_string(n_));
        *index = static_cast<int>(v) - 1;
        return {};
    }

    // Here line ends matter: the words of one line form one record. The first word is the source,
    // and what follows depends on the format.
    exchange_result lists() {
        dl_token t = take(false);
        while (!t.end) {
            if (is(t, "!")) break;  // the next network of several begins
            const int line = t.line;
            std::vector<dl_token> words;
            // The loop stops with t on the first word of the next line, or at the end, so the
            // outer loop goes on from t without taking another word. words has at least one entry,
            // because t was not the end on entry.
            for (; !t.end && t.line == line; t = take(false)) words.push_back(t);
            int from = 0;
            if (exchange_result r = endpoint(words[0], &from); r.failed) return r;
            if (format_ == dl_format::edges) {
                if (words.size() < 2)
                    return fault(dl_token{{}, line, false, false, false}, "the other end of the line");
                int to = 0;
                if (exchange_result r = endpoint(words[1], &to); r.failed) return r;
                // A line of two words gets weight 1; words after the third are not looked at.
                double w = 1;
                if (words.size() >= 3 && (words[2].quoted || !parse_number(words[2].text, &w)))
                    return fault(words[2], "a weight");
                b_.add_line(from, to, b_.strength(w, line));
                continue;
            }
            for (std::size_t i = 1; i < words.size(); ++i) {
                int to = 0;
                if (exchange_result r = endpoint(words[i], &to); r.failed) return r;
                b_.add_line(from, to, 1);
            }
        }
        return {};
    }

    dl_lexer lex_;
    exchange_builder b_;
    int last_line_ = 1;
    // Stays -1 until n= is read, which tells a missing n= from n=0, a valid empty network.
    int n_ = -1;
    int matrices_ = 1;
    dl_format format_ = dl_format::full;
    bool diagonal_ = true;
    bool embedded_rows_ = false, embedded_cols_ = false;
    bool row_labels_ = false;  // row labels (or plain labels) named the nodes
    // Only moves forward, since a node once labelled stays so; the search for free nodes thus
    // passes over the nodes once in the whole read.
    int next_unnamed_ = 0;
    // The line of the matrix value read last, handed to strength() with that value.
    int cell_line_ = 0;
    std::vector<char> labelled_;                  // per node: a label named it
    std::unordered_map<std::string, int> named_;  // a label given, and its node
};

}  // namespace

// The parser keeps views into text and works on net, so both must outlive this call's parser,
// which they do as it is local.
exchange_result parse_dl(std::string_view text, vx_network& net) {
    dl_parser p(text, net);
    return p.run();
}

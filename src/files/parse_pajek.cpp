// Parsing a Pajek network (.net) from memory into a vx_network: the section
// lines (*Network, *Vertices, *Arcs, *Edges, *Arcslist, *Edgeslist, *Matrix),
// vertex lines with labels, coordinates and options, and the lines of each
// section; the vertices' shapes and colours become the field "style".
#include "files/exchange_internal.h"

#include <array>

#include "files/files_internal.h"

namespace {

// One word of a Pajek line: a run of non-blanks, or a "quoted" text.
struct token {
    // A view into the parsed text, so a token is valid no longer than that text; what must last is
    // copied into a std::string.
    std::string_view text;
    // Keeps a quoted "3" or "box" apart from the bare word: quoted words are refused as vertex
    // numbers and passed over as option names.
    bool quoted = false;
};

// The words of a line.
std::vector<token> tokens_of(std::string_view line) {
    std::vector<token> out;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line_blank(line[i])) {
            ++i;
            continue;
        }
        if (line[i] == '"') {
            const std::size_t end = line.find('"', i + 1);
            // A quote that is not closed runs to the end of the line. The quote marks stay out of
            // the text, so "" gives an empty word that still counts as a word.
            const std::size_t stop = end == std::string_view::npos ? line.size() : end;
            out.push_back({line.substr(i + 1, stop - i - 1), true});
            i = stop + 1;
            continue;
        }
        // A quote mark inside a word does not end it; it opens a quoted text just where a new word
        // begins.
        std::size_t end = i;
        while (end < line.size() && !line_blank(line[end])) ++end;
        out.push_back({line.substr(i, end - i), false});
        i = end;
    }
    return out;
}

// The value none holds before the first section line and again after *Network, while other marks a
// section whose lines are passed over.
enum class section { none, vertices, arcs, edges, arcslist, edgeslist, matrix, other };

struct section_word {
    const char* word;
    section s;
};
constexpr section_word section_words[] = {
    {"network", section::none},  {"vertices", section::vertices}, {"arcs", section::arcs},
    {"edges", section::edges},   {"arcslist", section::arcslist}, {"edgeslist", section::edgeslist},
    {"matrix", section::matrix},
};

// Vertex options that take a value after them (the value is skipped).
constexpr const char* valued_options[] = {"bc",   "bw",     "lc",     "la",     "lr",  "lphi", "fos",
                                          "font", "x_fact", "y_fact", "s_size", "phi", "r",    "q"};

// Vertex lines need this so that the word after such an option is not itself read as a shape or as
// another option.
bool valued_option(std::string_view w) {
    for (const char* o : valued_options)
        if (same_ignoring_ascii_case(w, o)) return true;
    return false;
}

// Goes through the text once, with in_ deciding how each line is read. The *Vertices line has to
// come before the sections that refer to vertices, because it makes the nodes and sizes the
// per-vertex vectors.
class pajek_parser {
  public:
    explicit pajek_parser(vx_network& net) : b_(net) {}

    exchange_result run(std::string_view text) {
        text_lines lines{text};
        std::string_view line;
        while (lines.next(&line)) {
            line_ = lines.number;
            const std::string_view t = trim_blanks(line);
            if (t.empty() || t[0] == '%') continue;
            // A fault ends the run at once, so make_styles and finish are reached just for a text
            // whose lines were all accepted.
            exchange_result res = t[0] == '*' ? section_line(t) : body_line(t);
            if (res.failed) return res;
        }
        // When the text ends inside a matrix, cell_ tells how much of it came: a 3 by 3 matrix
        // with 8 values is refused as "9 matrix values (8 given)".
        if (in_ == section::matrix && cell_ < rows_ * cols_)
            return exchange_fault(
                line_, std::to_string(rows_ * cols_) + " matrix values (" + std::to_string(cell_) + " given)",
                "");
        // The test is for -1, not 0: "*Vertices 0" is an accepted, empty network.
        if (vertices_ < 0) return exchange_fault(line_, "a *Vertices line", "");
        // Has to wait for the last vertex line, since vertex lines may come in any order and a
        // repeated one replaces the style noted before.
        make_styles();
        b_.finish();
        if (!skipped_.empty())
            b_.net().warnings.push_back("Sections Vexlo does not read were skipped: " + skipped_ + ".");
        return {};
    }

  private:
    exchange_result section_line(std::string_view t) {
        // The word is looked up without its star, and blanks after the star do no harm. A star
        // alone gives no words and is handled as an unknown section.
        const std::vector<token> words = tokens_of(t.substr(1));
        const std::string_view word = words.empty() ? std::string_view() : words[0].text;
        // Set first, so that a word the table lacks leaves the parser skipping lines instead of
        // reading them by the previous section's rules.
        in_ = section::other;
        for (const section_word& s : section_words)
            if (same_ignoring_ascii_case(word, s.word)) in_ = s.s;
        if (in_ == section::other) {
            // The length is tested before a name is added, so the list stops growing once it has
            // 40 characters but does not cut a name short.
            if (skipped_.size() < 40) skipped_ += (skipped_.empty() ? "*" : ", *") + std::string(word);
            return {};
        }
        if (in_ == section::none) return {};  // *Network NAME: the network is named after its file
        if (in_ == section::vertices) return vertices_line(words);
        // Checked after the returns above, so *Network and unknown sections may stand before
        // *Vertices, but sections of lines may not.
        if (vertices_ < 0) return exchange_fault(line_, "a *Vertices line before the lines", t);
        if (in_ == section::matrix) {
            // In a two-mode network the rows are the first kind of vertex, the columns the second.
            rows_ = first_mode_ > 0 ? first_mode_ : vertices_;
            // With "*Vertices 5 2" the matrix has 2 rows and 3 columns, and col_base_ 2 makes its
            // first column vertex 3. With "*Vertices 5" it is 5 by 5 and starts at vertex 1.
            cols_ = first_mode_ > 0 ? vertices_ - first_mode_ : vertices_;
            col_base_ = first_mode_ > 0 ? first_mode_ : 0;
            cell_ = 0;
        }
        return {};
    }

    exchange_result vertices_line(const std::vector<token>& words) {
        // A second count would add nodes after the first ones and clear the styles already noted.
        if (vertices_ >= 0) return exchange_fault(line_, "one *Vertices line", "*Vertices");
        long n = 0;
        if (words.size() < 2 || !parse_count(words[1].text, 0, max_nodes, &n))
            return exchange_fault(line_, "a vertex count from 0 to " + std::to_string(max_nodes),
                                  words.size() < 2 ? "*Vertices" : words[1].text);
        vertices_ = static_cast<int>(n);
        long m = 0;
        // The second number is optional, and one that does not parse or exceeds the count is
        // ignored: "*Vertices 5 9" is read as a one-mode network.
        if (words.size() >= 3 && parse_count(words[2].text, 0, n, &m)) first_mode_ = static_cast<int>(m);
        // Numbered vertices without a line of their own keep their number as name.
        for (int i = 1; i <= vertices_; ++i) b_.add_node(std::to_string(i));
        styles_.assign(static_cast<std::size_t>(vertices_), std::string());
        // Here and in colours_, -1 means that the vertex line gave none, or one without a match.
        shapes_.assign(static_cast<std::size_t>(vertices_), -1);
        colours_.assign(static_cast<std::size_t>(vertices_), -1);
        return {};
    }

    // A vertex number from 1 to the count, as an index.
    bool vertex(const token& t, int* index) const {
        long v = 0;
        // The file counts from 1 and the nodes from 0, so "3" becomes index 2. On failure *index
        // is left as it was.
        if (t.quoted || !parse_count(t.text, 1, vertices_, &v)) return false;
        *index = static_cast<int>(v) - 1;
        return true;
    }

    exchange_result bad_vertex(std::string_view found) const {
        return exchange_fault(line_, "a vertex number from 1 to " + std::to_string(vertices_), found);
    }

    exchange_result body_line(std::string_view t) {
        const std::vector<token> words = tokens_of(t);
        if (words.empty()) return {};  // white space that trim_blanks keeps (a form feed, say)
        switch (in_) {
            // Reached by a line before the first section line or between *Network and *Vertices.
            case section::none:
                return exchange_fault(line_, "a *Vertices line", t);
            case section::other:
                return {};
            case section::vertices:
                return vertex_line(words, t);
            case section::arcs:
            case section::edges:
                return line_line(words, in_ == section::edges);
            case section::arcslist:
            case section::edgeslist:
                return list_line(words, in_ == section::edgeslist);
            case section::matrix:
                return matrix_line(words);
        }
        return {};
    }

    exchange_result vertex_line(const std::vector<token>& words, std::string_view t) {
        int v = 0;
        if (!vertex(words[0], &v)) return bad_vertex(words[0].text);
        std::size_t i = 1;
        // The second word is the label even if it looks like a number: "3 7 0.2 0.4" names vertex
        // 3 "7" and places it at 0.2, 0.4.
        if (i < words.size()) {
            // An empty label keeps the number.
            if (!words[i].text.empty())
                b_.net().nodes[static_cast<std::size_t>(v)].name = std::string(words[i].text);
            ++i;
        }
        float x = 0, y = 0;
        // Coordinates may be missing, in which case this word is left for the options below; an x
        // without a y is a fault.
        if (i < words.size() && !words[i].quoted && parse_coordinate(words[i].text, &x)) {
            if (i + 1 >= words.size() || words[i + 1].quoted || !parse_coordinate(words[i + 1].text, &y))
                return exchange_fault(line_, "the vertex's y coordinate after its x",
                                      i + 1 < words.size() ? words[i + 1].text : t);
            b_.set_position(v, x, y);
            i += 2;
            float z = 0;
            if (i < words.size() && !words[i].quoted && parse_coordinate(words[i].text, &z))
                ++i;  // z is not drawn
        }
        std::string shape_word, colour_word;
        for (; i < words.size(); ++i) {
            const std::string_view w = words[i].text;
            if (words[i].quoted) continue;
            // The colour is taken whether quoted or not. An "ic" that ends the line has no value
            // to take.
            if (same_ignoring_ascii_case(w, "ic") && i + 1 < words.size()) {
                colour_word = std::string(words[++i].text);
            } else if (valued_option(w)) {
                // May step past the last word when the value is missing; the loop condition then
                // ends the loop.
                ++i;
            } else if (pajek_shape(w) >= 0 || same_ignoring_ascii_case(w, "triangle") ||
                       same_ignoring_ascii_case(w, "cross")) {
                // Lower case makes "Triangle" and "triangle" one style value; colour names keep
                // their spelling. If a line has several shape words, the last one counts.
                shape_word.resize(w.size());
                for (std::size_t k = 0; k < w.size(); ++k) shape_word[k] = ascii_lower(w[k]);
            }
        }
        const auto at = static_cast<std::size_t>(v);
        // The blank is put in just when both parts exist, giving "triangle Red", "triangle", "Red"
        // or an empty string.
        styles_[at] = shape_word + (shape_word.empty() || colour_word.empty() ? "" : " ") + colour_word;
        shapes_[at] = shape_word.empty() ? -1 : pajek_shape(shape_word);
        colours_[at] = colour_word.empty() ? -1 : pajek_colour(colour_word);
        if (!colour_word.empty() && colours_[at] < 0 && unknown_colours_.size() < 40)
            unknown_colours_ += (unknown_colours_.empty() ? "" : ", ") + colour_word;
        return {};
    }

    // from to [weight] [options]; a third word that is no number is an option (weight 1).
    exchange_result line_line(const std::vector<token>& words, bool both) {
        int from = 0, to = 0;
        if (!vertex(words[0], &from)) return bad_vertex(words[0].text);
        if (words.size() < 2 || !vertex(words[1], &to))
            return bad_vertex(words.size() < 2 ? "" : words[1].text);
        double w = 1;
        // Setting w again keeps the weight at 1 whatever a failed parse left in it.
        if (words.size() >= 3 && !words[2].quoted && !parse_number(words[2].text, &w)) w = 1;
        add(from, to, b_.strength(w, line_), both);
        return {};
    }

    // The first word is the start and each further one an end: "1 4 6" gives lines from 1 to 4 and
    // from 1 to 6, both of strength 1. A number alone adds nothing.
    exchange_result list_line(const std::vector<token>& words, bool both) {
        int from = 0;
        if (!vertex(words[0], &from)) return bad_vertex(words[0].text);
        for (std::size_t i = 1; i < words.size(); ++i) {
            int to = 0;
            if (!vertex(words[i], &to)) return bad_vertex(words[i].text);
            add(from, to, 1, both);
        }
        return {};
    }

    // Values are counted by cell_ and not by text line, so a row may be broken over several lines.
    exchange_result matrix_line(const std::vector<token>& words) {
        for (const token& t : words) {
            // Also guards the division below: "*Vertices 5 5" leaves 0 columns, and the first
            // value is refused here before cell_ is divided by cols_.
            if (cell_ >= rows_ * cols_)
                return exchange_fault(line_,
                                      "a section line after the " + std::to_string(rows_) + " by " +
                                          std::to_string(cols_) + " matrix",
                                      t.text);
            double w = 0;
            if (t.quoted || !parse_number(t.text, &w))
                return exchange_fault(line_, "a number of the matrix", t.text);
            // In the 2 by 3 matrix of "*Vertices 5 2", cell 4 is row 1 and column 2 + 1 = 3, a
            // line from vertex 2 to vertex 4.
            const int r = static_cast<int>(cell_ / cols_);
            const int c = col_base_ + static_cast<int>(cell_ % cols_);
            b_.add_line(r, c, b_.strength(w, line_));
            ++cell_;
        }
        return {};
    }

    void add(int from, int to, int strength, bool both) {
        if (both)
            b_.add_edge(from, to, strength);
        else
            b_.add_line(from, to, strength);
    }

    // The field "style": one value per shape and colour met, in vertex order,
    // "plain" for vertices without either; each value takes its shape and colour.
    void make_styles() {
        bool any = false;
        for (const std::string& s : styles_) any = any || !s.empty();
        // A network without shapes and colours gets no "style" field at all.
        if (!any) return;
        const int f = b_.add_field("style");
        vx_network& net = b_.net();
        const auto fi = static_cast<std::size_t>(f);
        // Indexed by value, not by vertex: the first vertex with a value sets its looks, and
        // shape_sets gets at most one entry per value here.
        std::array<bool, max_values> styled{};
        for (std::size_t v = 0; v < styles_.size(); ++v) {
            const std::string name = styles_[v].empty() ? "plain" : styles_[v];
            b_.set_value(static_cast<int>(v), f, name);
            // The index is read back from the node because set_value chooses it.
            const auto value = static_cast<std::size_t>(net.nodes[v].type[fi]);
            if (styled[value] || net.types[fi][value] != name) continue;  // done, or a value left out
            styled[value] = true;
            // For -1 nothing is written, so the value keeps the colour it already has; shapes work
            // the same way.
            if (colours_[v] >= 0) {
                net.colours[fi][value] = colours_[v];
                net.colchanged = true;
            }
            if (shapes_[v] >= 0) {
                net.shapes[fi][value] = shapes_[v];
                net.shape_sets.push_back({static_cast<int>(value), shapes_[v]});
            }
        }
        if (!unknown_colours_.empty())
            net.warnings.push_back(
                "Colours Vexlo does not know are drawn in the value's own: " + unknown_colours_ + ".");
    }

    exchange_builder b_;
    int line_ = 0;
    section in_ = section::none;
    int vertices_ = -1;   // the *Vertices count; -1 before that line
    int first_mode_ = 0;  // a two-mode network's vertices of the first kind, else 0
    // The size of the current matrix and the number of its cells read so far, in row order; each
    // *Matrix line starts them anew.
    long rows_ = 0, cols_ = 0, cell_ = 0;
    int col_base_ = 0;
    std::vector<std::string> styles_;  // per vertex: its shape word and colour name as written
    std::vector<int> shapes_, colours_;
    std::string skipped_, unknown_colours_;
};

}  // namespace

// Each call makes its own parser, so nothing carries over from one text to the next.
exchange_result parse_pajek(std::string_view text, vx_network& net) {
    pajek_parser p(net);
    return p.run(text);
}

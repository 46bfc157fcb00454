// Parsing the native network file from memory into a plain vx_network: the
// count line, the header directives, the node lines, the line matrix and the
// trailer lines.  No dialog, no file and no network of the program is
// touched here, except the settings that trailer lines set through the
// settings parser handed in; read_vx builds the graph and tells the user.
#include "files/files.h"
#include "files/files_internal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "draw/draw.h"
#include "ui/settings.h"

namespace {

bool is_digit(char c) {
    return c >= '0' && c <= '9';
}

// Letters, digits and the bytes of UTF-8 sequences (so a name such as "Émile"
// begins a node line as "Emile" would).
bool starts_node_line(char c) {
    const unsigned char u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || is_digit(c) || u >= 0x80;
}

std::size_t skip_spaces(std::string_view s, std::size_t i) {
    while (i < s.size() && file_space(s[i])) ++i;
    return i;
}

// The next blank-separated word at s[i] (blanks first), as %s reads it.
bool scan_word(std::string_view s, std::size_t& i, std::string_view* out) {
    std::size_t p = skip_spaces(s, i);
    if (p >= s.size()) return false;
    const std::size_t start = p;
    while (p < s.size() && !file_space(s[p])) ++p;
    *out = s.substr(start, p - start);
    i = p;
    return true;
}

// Reads the file line by line and counts its lines from 1.
struct cursor {
    std::string_view text;
    std::size_t pos = 0;
    int newlines = 0;  // line feeds before pos

    bool at_end() const { return pos >= text.size(); }

    // Moves pos forward to p, counting the line feeds passed.
    void advance_to(std::size_t p) {
        for (; pos < p; ++pos)
            if (text[pos] == '\n' && newlines < std::numeric_limits<int>::max()) ++newlines;
    }

    // The line at pos without its line feed (and a carriage return before it).  Lines are
    // read whole: cutting them at 159 characters would split a long node line in two.
    std::string_view next_line() {
        const std::size_t nl = text.find('\n', pos);
        const std::size_t end = nl == std::string_view::npos ? text.size() : nl;
        std::string_view line = text.substr(pos, end - pos);
        advance_to(nl == std::string_view::npos ? text.size() : nl + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        return line;
    }

    // Number of the file line that holds pos (the last line once pos is at the end).
    int line_number() const {
        if (at_end() && !text.empty() && text.back() == '\n') return std::max(newlines, 1);
        return newlines + 1;
    }
};

// The count line: blanks (line ends included), then a decimal integer with an
// optional sign; the rest of the line up to its carriage return or line feed is skipped.
bool read_count(cursor& in, long long* count) {
    std::size_t p = skip_spaces(in.text, in.pos);
    bool negative = false;
    if (p < in.text.size() && (in.text[p] == '+' || in.text[p] == '-')) {
        negative = in.text[p] == '-';
        ++p;
    }
    if (p >= in.text.size() || !is_digit(in.text[p])) return false;
    long long n = 0;
    while (p < in.text.size() && is_digit(in.text[p])) {
        if (n < 1'000'000'000LL) n = n * 10 + (in.text[p] - '0');  // anything larger is refused anyway
        ++p;
    }
    *count = negative ? -n : n;
    while (p < in.text.size() && in.text[p] != '\r' && in.text[p] != '\n') ++p;
    in.advance_to(p);
    return true;
}

// The header: '!' directives switch names ("!nl") or coordinates ("!nc") off;
// the first letter or digit ends it and begins the first node line.
void read_header(cursor& in, bool* coords, bool* names) {
    const std::string_view s = in.text;
    std::size_t p = in.pos;
    while (p < s.size()) {
        const char c = s[p];
        if (starts_node_line(c)) {
            // A first coordinate such as "-5" or "-.5" keeps its sign and point.
            std::size_t start = p;
            if (is_digit(c)) {
                if (start > in.pos && s[start - 1] == '.') --start;
                if (start > in.pos && (s[start - 1] == '-' || s[start - 1] == '+')) --start;
            }
            in.advance_to(start);
            return;
        }
        ++p;
        if (c != '!' || p >= s.size()) continue;
        const char d = s[p++];
        if ((d != 'n' && d != 'N') || p >= s.size()) continue;
        const char e = s[p++];
        if (e == 'l' || e == 'L') *names = false;
        if (e == 'c' || e == 'C') *coords = false;
    }
    in.advance_to(p);
}

std::string too_many_values_warning(std::string_view value, int field) {
    return "Warning: " + std::string(value) + " is too many values for field " + std::to_string(field) +
           " (only " + std::to_string(max_fields) + " allowed).";
}

// One node line into node; false when it holds too little (see vx_error::node_info).
bool read_node_line(std::string_view line, int line_no, bool coords, int* unnamed, vx_network& net,
                    vx_node& node) {
    std::size_t i = 0;
    int words = 0;
    std::string_view name;
    if (coords) {
        if (!scan_real(line, i, &node.ux) || !scan_real(line, i, &node.uy)) return false;
        words = 2;
        if (scan_word(line, i, &name)) {
            node.name = std::string(name);  // names and values are kept whole, however long
            words = 3;
        } else {
            node.name = std::to_string(++*unnamed);
        }
    } else {
        if (!scan_word(line, i, &name)) return false;
        node.name = std::string(name);
        words = 1;
    }
    std::string_view rest = step_over(line, nullptr, words);
    int k = 0;
    std::string_view value;
    std::size_t j = 0;
    while (scan_word(rest, j, &value)) {
        if (k == max_fields) {
            // The format has room for 16 fields: further values are dropped, and the user is told.
            net.warnings.push_back("Warning: node line " + std::to_string(line_no) + " has more than " +
                                   std::to_string(max_fields) + " values; the rest are ignored.");
            break;
        }
        net.fieldnames[k] = "Attrib_" + std::to_string(k);
        const int index = find_value(net.types[k], value);
        if (index < 0) {
            net.warnings.push_back(too_many_values_warning(value, k));
            node.type[k] = 0;  // a refused 17th value leaves the node on the field's first value
        } else {
            node.type[k] = static_cast<std::int16_t>(index);
        }
        ++k;
    }
    net.numfields = std::max(net.numfields, k);
    return true;
}

// The fields line: the words after its first '=' name fields 0, 1, 2 ...
void read_fields_line(std::string_view line, int line_no, vx_network& net) {
    std::string_view rest = line.substr(line.find('=') + 1);
    std::size_t j = 0;
    std::string_view word;
    int k = 0;
    while (scan_word(rest, j, &word)) {
        if (k == max_fields) {
            // Names beyond the 16th have no field to name; they are dropped, and the user is told.
            net.warnings.push_back("Warning: line " + std::to_string(line_no) + " names more than " +
                                   std::to_string(max_fields) + " fields; the rest are ignored.");
            return;
        }
        net.fieldnames[k++] = std::string(word);
    }
}

// True when text begins with the whole word `word`: what follows is the end, a
// blank, or (when `equals` is set) an '='.
bool begins_with_word(std::string_view text, std::string_view word, bool equals) {
    if (word.empty() || !text.starts_with(word)) return false;
    return text.size() == word.size() || file_space(text[word.size()]) ||
           (equals && text[word.size()] == '=');
}

// A value style line: "FIELD VALUE = colour" or "FIELD VALUE = Shape".  Field and
// value are matched as whole words: matched as mere prefixes, the line the writer
// makes for value "ab" would style an earlier value "a", and a line for field
// "Sexuality" an earlier field "Sex", so a save and a read would lose the styles.
void read_style_line(std::string_view line, vx_network& net) {
    int field = -1;
    for (int i = 0; i < net.numfields; ++i) {
        if (begins_with_word(line, net.fieldnames[i], false)) {
            field = i;
            break;
        }
    }
    if (field < 0) return;
    std::string_view v = step_over(line, nullptr, 1);
    int value = -1;
    for (int j = 0; j < max_values && !net.types[field][j].empty(); ++j) {
        if (begins_with_word(v, net.types[field][j], true)) {
            value = j;
            break;
        }
    }
    if (value < 0) return;
    std::size_t p = net.types[field][value].size();
    while (p < v.size() && (file_space(v[p]) || v[p] == '=')) ++p;
    const std::string_view style = v.substr(p);
    for (int c = 0; c < 16; ++c) {
        if (style.starts_with(colormap[c])) {
            net.colours[field][value] = c;
            net.colchanged = true;
            return;
        }
    }
    for (int s = 0; s < nshapes; ++s) {
        if (style.starts_with(shapenames[s])) {
            net.shapes[field][value] = s;
            net.shape_sets.push_back({value, s});
            return;
        }
    }
}

}  // namespace

bool file_space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == '\0';
}

bool line_blank(char c) {
    return c != '\n' && file_space(c);
}

bool scan_real(std::string_view s, std::size_t& i, float* out) {
    std::size_t p = skip_spaces(s, i);
    bool negative = false;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) {
        negative = s[p] == '-';
        ++p;
    }
    if (p >= s.size() || !(is_digit(s[p]) || (s[p] == '.' && p + 1 < s.size() && is_digit(s[p + 1]))))
        return false;
    float f = 0;
    const auto [end, ec] = std::from_chars(s.data() + p, s.data() + s.size(), f, std::chars_format::general);
    if (ec != std::errc{} || !std::isfinite(f)) return false;
    *out = negative ? -f : f;
    i = static_cast<std::size_t>(end - s.data());
    return true;
}

int find_value(std::array<std::string, max_values>& values, std::string_view val) {
    for (int j = 0; j < max_values; ++j) {
        if (values[j].empty()) {
            values[j] = std::string(val);
            return j;
        }
        if (values[j] == val) return j;
    }
    return -1;
}

std::string_view step_over(std::string_view line, std::string* cpy, int words) {
    std::size_t i = skip_spaces(line, 0);
    if (cpy) cpy->clear();
    for (int w = 0; w < words && i < line.size(); ++w) {
        const std::size_t start = i;
        while (i < line.size() && !file_space(line[i])) ++i;
        if (cpy) *cpy = std::string(line.substr(start, i - start));
        i = skip_spaces(line, i);
    }
    return line.substr(i);
}

int adj_get(std::string_view text, std::size_t* pos) {
    while (*pos < text.size()) {
        const char c = text[(*pos)++];
        if (is_digit(c)) return c;
    }
    return -1;
}

vx_result parse_vx(std::string_view text, vx_network& net, int (*setting)(std::string_view line)) {
    net = vx_network{};
    vx_result res;
    cursor in{text};

    long long count = 0;
    if (!read_count(in, &count)) return {vx_error::no_count, 1, 0};
    // A negative count is refused with its own notice rather than read as an empty network.
    if (count < 0) return {vx_error::negative_count, 1, static_cast<int>(std::max(count, -1'000'000'000LL))};
    if (count > max_nodes) return {vx_error::too_many_nodes, 1, static_cast<int>(count)};
    const int n = static_cast<int>(count);
    res.count = n;

    bool coords = true, names = true;
    read_header(in, &coords, &names);
    net.coords = coords;

    int unnamed = 0;
    if (coords || names) {
        net.nodes.reserve(std::min<std::size_t>(n, text.size()));
        for (int line_no = 1; line_no <= n; ++line_no) {
            if (in.at_end()) return {vx_error::node_info, line_no, n};
            const std::string_view line = in.next_line();
            vx_node node;
            if (!read_node_line(line, line_no, coords, &unnamed, net, node))
                return {vx_error::node_info, line_no, n};
            net.nodes.push_back(std::move(node));
        }
    } else {
        // Nodes "1" to "N"; a file too short to hold their matrix fails before they are made.
        if (static_cast<unsigned long long>(n) * n > text.size() - std::min(in.pos, text.size())) {
            in.advance_to(text.size());
            return {vx_error::matrix_short, in.line_number(), n};
        }
        net.nodes.resize(n);
        for (int i = 0; i < n; ++i) net.nodes[i].name = std::to_string(i + 1);
    }

    // The line matrix: the next N x N digits in row order; everything else is a separator.
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            std::size_t p = in.pos;
            const int d = adj_get(text, &p);
            in.advance_to(p);
            // A matrix cut short is a damaged file: refuse it rather than guess the missing lines.
            if (d < 0) return {vx_error::matrix_short, in.line_number(), n};
            if (d != '0') net.lines.push_back({r, c, d - '0'});
        }
    }

    // The trailer lines, each by the first rule that applies.
    while (!in.at_end()) {
        const int line_no = in.line_number();
        const std::string_view line = in.next_line();
        if (line.find('=') == std::string_view::npos) continue;
        // "fields" as a whole word: a style line of a field named, say, "fieldsize" is not a fields line.
        if (begins_with_word(line, "fields", true)) {
            read_fields_line(line, line_no, net);
            continue;
        }
        if (setting && setting(line)) continue;
        read_style_line(line, net);
    }
    return res;
}

std::string vx_notice(const vx_result& res, std::string_view file) {
    const std::string name(file);
    const std::string line = std::to_string(res.line);
    const std::string count = std::to_string(res.count);
    switch (res.error) {
        case vx_error::none:
            return {};
        case vx_error::no_count:
            return "I can't find the number of nodes at the top of the file.";
        case vx_error::negative_count:
            return "Error in file " + name + ", line 1: the number of nodes (" + count + ") is negative";
        case vx_error::too_many_nodes:
            return "Error in file " + name + ", line 1: too many nodes (" + count + "; at most " +
                   std::to_string(max_nodes) + ")";
        case vx_error::node_info:
            return "Error in file " + name + ", line " + line + ": not enough node info (expecting " + count +
                   " nodes)";
        case vx_error::matrix_short:
            return "Error in file " + name + ", line " + line + ": the line matrix ends early (expecting " +
                   count + " rows of " + count + " digits)";
    }
    return {};
}

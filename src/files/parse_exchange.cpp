// What the parsers of the other tools' formats share: the exchange_builder
// (nodes, merged lines, strengths from weights, fields and values with what
// did not fit, the coordinate decision), numbers, lines of text, the failure
// notice, and the Pajek colour and shape names.  Touches no program state.
#include "files/exchange_internal.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "files/files_internal.h"

// ------------------------------------------------------------ the builder

exchange_builder::exchange_builder(vx_network& net) : net_(net) {
    // The caller's network is emptied before parsing, so node indexes start at 0 and stay in step
    // with placed_.
    net_ = vx_network{};
}

// Returns the new node's index, which the other methods take, or -1 when max_nodes are already
// there; nothing is added then.
int exchange_builder::add_node(std::string name) {
    if (nodes() >= max_nodes) return -1;
    net_.nodes.emplace_back();
    net_.nodes.back().name = std::move(name);
    // placed_ runs parallel to net_.nodes, and set_position writes to it by node index, so the two
    // must grow together.
    placed_.push_back(0);
    return nodes() - 1;
}

// The index is not checked here: it must come from a successful add_node, since a -1 would turn
// into a huge subscript.
void exchange_builder::set_position(int node, float x, float y) {
    net_.nodes[static_cast<std::size_t>(node)].ux = x;
    net_.nodes[static_cast<std::size_t>(node)].uy = y;
    placed_[static_cast<std::size_t>(node)] = 1;
}

void exchange_builder::add_line(int from, int to, int strength) {
    if (strength <= 0) return;
    // Both ends are packed into one number, from in the upper half: 1 to 2 gives 4294967298 (2^32
    // + 2), 2 to 1 gives another key, so opposite lines stay distinct.
    const std::uint64_t key =
        static_cast<std::uint64_t>(static_cast<std::uint32_t>(from)) << 32 | static_cast<std::uint32_t>(to);
    if (!lines_.insert(key).second) return;  // given before: the first weight stays
    net_.lines.push_back({from, to, strength});
}

// An undirected edge is a line each way. When one way was given before, add_line refuses that half
// and still adds the other; an edge from a node to itself ends up as one line.
void exchange_builder::add_edge(int a, int b, int strength) {
    add_line(a, b, strength);
    add_line(b, a, strength);
}

// Turns a weight into a strength that add_line can take. Zero, negative and NaN weights all fail
// the comparison and give 0, which makes no line.
int exchange_builder::strength(double weight, int line) {
    if (!(weight > 0)) return 0;
    // Testing the limit before rounding keeps huge and infinite weights away from the conversion
    // to int.
    if (weight > max_strength) {
        // Only the first excessive weight is described, so a file full of them gives one warning;
        // the others are cut to the limit just the same.
        if (clamped_.empty()) {
            char buf[160];
            std::snprintf(buf, sizeof buf, "Weight %g on line %d is more than a line holds: read as %d.",
                          weight, line, max_strength);
            clamped_ = buf;
        }
        return max_strength;
    }
    // A positive weight always makes a line: 0.3 is a weak line, not none.
    return std::max(1, static_cast<int>(std::lround(weight)));
}

// Returns the field's index, or -1 when all fields are taken; the name is then kept for the
// warning that finish writes.
int exchange_builder::add_field(std::string_view name) {
    if (net_.numfields >= max_fields) {
        dropped_fields_.emplace_back(name);
        return -1;
    }
    net_.fieldnames[static_cast<std::size_t>(net_.numfields)] = std::string(name);
    // One counter per field, at the field's own index: set_value and finish rely on this.
    dropped_values_.push_back(0);
    return net_.numfields++;
}

// A field of -1 is ignored, so the result of a refused add_field may be passed on. Each value that
// finds no place is only counted here, and finish reports the total.
void exchange_builder::set_value(int node, int field, std::string_view value) {
    if (field < 0 || field >= net_.numfields) return;
    const int v = find_value(net_.types[static_cast<std::size_t>(field)], value);
    if (v < 0) {
        ++dropped_values_[static_cast<std::size_t>(field)];
        return;  // the node keeps value 0, as a refused 17th value does in a native file
    }
    net_.nodes[static_cast<std::size_t>(node)].type[static_cast<std::size_t>(field)] =
        static_cast<std::int16_t>(v);
}

// Call this once, after the last node, position and value: it settles net_.coords and appends the
// gathered warnings, so a second call would repeat them.
void exchange_builder::finish() {
    int placed = 0;
    for (const char p : placed_) placed += p;
    // A network of one node has nothing to differ from, so its single position counts as a
    // drawing; with two or more, one node away from the first is enough.
    bool apart = nodes() < 2;
    for (const vx_node& n : net_.nodes)
        if (n.ux != net_.nodes[0].ux || n.uy != net_.nodes[0].uy) apart = true;
    // All nodes at one point (a tool that writes 0 0 for every node) is no drawing.
    net_.coords = nodes() > 0 && placed == nodes() && apart;
    // A partly placed network gets coords false like one with no positions, but with a warning,
    // since the given positions will not be used.
    if (placed > 0 && placed < nodes())
        net_.warnings.push_back("Only " + std::to_string(placed) + " of " + std::to_string(nodes()) +
                                " nodes have coordinates: Vexlo places them all.");
    if (!clamped_.empty()) net_.warnings.push_back(clamped_);
    if (!dropped_fields_.empty()) {
        std::string w = "Left out (a network holds 16 fields):";
        std::size_t shown = 0;
        // The length is tested before a name is added, so at least one name is shown and the last
        // may pass 60. The opening has 37 characters: with three names of 12 letters it grows to
        // 50, then 64, and the third becomes "and 1 more".
        for (; shown < dropped_fields_.size() && w.size() < 60; ++shown)
            w += (shown ? ", " : " ") + dropped_fields_[shown];
        if (shown < dropped_fields_.size())
            w += " and " + std::to_string(dropped_fields_.size() - shown) + " more";
        net_.warnings.push_back(w + ".");
    }
    for (int f = 0; f < net_.numfields; ++f) {
        const int n = dropped_values_[static_cast<std::size_t>(f)];
        if (n == 0) continue;
        net_.warnings.push_back("Left out (16 values per field): " + std::to_string(n) + " values of " +
                                net_.fieldnames[static_cast<std::size_t>(f)] + "; they show its first.");
    }
}

// ------------------------------------------------------ numbers and text

bool parse_number(std::string_view token, double* out) {
    // from_chars reads a minus sign but no plus sign, so a leading one is taken off: "+5" gives 5.
    if (!token.empty() && token[0] == '+') token.remove_prefix(1);
    if (token.empty() || token[0] == '+') return false;
    double v = 0;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
    // The whole token must be used up, so "12abc" fails at the "a". from_chars also accepts "inf"
    // and "nan", which the last test turns away. *out is written only on success.
    if (ec != std::errc() || end != token.data() + token.size() || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

bool parse_coordinate(std::string_view token, float* out) {
    double v = 0;
    // The range is tested as a double, because converting a value beyond float's range is
    // undefined: 1e39 is refused here.
    if (!parse_number(token, &v) || std::fabs(v) > std::numeric_limits<float>::max()) return false;
    *out = static_cast<float>(v);
    return true;
}

// Accepts a whole number from low to high, both included. "2.0" fails because reading stops at the
// point, and *out keeps its value on any failure.
bool parse_count(std::string_view token, long low, long high, long* out) {
    if (!token.empty() && token[0] == '+') token.remove_prefix(1);
    long v = 0;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), v);
    if (token.empty() || ec != std::errc() || end != token.data() + token.size() || v < low || v > high)
        return false;
    *out = v;
    return true;
}

// The line handed out is a view into text, without its line end. "a\nb\n" gives two lines, not a
// third empty one, while an empty line in the middle is returned and counted.
bool text_lines::next(std::string_view* line) {
    if (pos >= text.size()) return false;
    std::size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view l = text.substr(pos, end - pos);
    if (!l.empty() && l.back() == '\r') l.remove_suffix(1);
    // After a last line without a line feed this is one past the end of text, which is why the
    // test at the top is for pos >= size.
    pos = end + 1;
    ++number;
    *line = l;
    return true;
}

std::string_view trim_blanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\0' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// An empty found has a meaning of its own: exchange_notice reports it as the end of the file. A
// caller that stopped anywhere else must pass some text.
exchange_result exchange_fault(int line, std::string expected, std::string_view found) {
    constexpr std::size_t shown = 24;  // a notice line has room for so much of the file's text
    std::string f(found.substr(0, shown));
    for (char& c : f)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    // The length of the whole text decides, not of the cut copy: 30 characters show as the first
    // 24 and three dots.
    if (found.size() > shown) f += "...";
    exchange_result res;
    res.failed = true;
    res.line = std::max(line, 1);  // an empty file fails on its first line
    res.expected = std::move(expected);
    res.found = found.empty() ? "" : (f.empty() ? " " : f);
    return res;
}

std::string exchange_notice(const exchange_result& res, std::string_view file) {
    if (!res.failed) return "";
    std::string s = "Error in file " + std::string(file) + ", line " + std::to_string(res.line) +
                    ": expected " + res.expected;
    return s + (res.found.empty() ? ", but the file ends there." : ", found \"" + res.found + "\".");
}

// ---------------------------------------------------------------- Pajek

namespace {

// The names a Pajek file gives the 16 palette colours, in palette order.
constexpr const char* pajek_colour_names[16] = {
    "Black",    "Blue",      "Green",      "Cyan",      "Red",      "Magenta",      "Brown",  "LightGray",
    "DarkGray", "LightBlue", "LightGreen", "LightCyan", "LightRed", "LightMagenta", "Yellow", "White"};

// Other colour names met in Pajek files, with the nearest palette colour.
struct colour_alias {
    const char* name;
    // An index into pajek_colour_names, 0 to 15.
    int colour;
};
constexpr colour_alias colour_aliases[] = {
    {"Gray", 7},        {"Grey", 7},       {"LightGrey", 7},      {"DarkGrey", 8},     {"Orange", 6},
    {"Tan", 6},         {"Sepia", 6},      {"RawSienna", 6},      {"Maroon", 4},       {"BrickRed", 4},
    {"OrangeRed", 12},  {"Salmon", 12},    {"Purple", 5},         {"Violet", 5},       {"Plum", 13},
    {"Pink", 13},       {"Lavender", 13},  {"Orchid", 13},        {"NavyBlue", 1},     {"MidnightBlue", 1},
    {"RoyalBlue", 9},   {"SkyBlue", 9},    {"CornflowerBlue", 9}, {"Cerulean", 9},     {"Turquoise", 11},
    {"Aquamarine", 11}, {"TealBlue", 3},   {"ForestGreen", 2},    {"OliveGreen", 2},   {"SeaGreen", 2},
    {"PineGreen", 2},   {"LimeGreen", 10}, {"YellowGreen", 10},   {"SpringGreen", 10}, {"GreenYellow", 10},
    {"Goldenrod", 14},  {"Dandelion", 14}, {"Canary", 14},        {"LightYellow", 14}, {"Emerald", 10},
};

// Pajek's shape words for Vexlo's shapes, by shape number; "empty" draws the label alone.
constexpr const char* pajek_shapes[4] = {"box", "ellipse", "diamond", "empty"};

}  // namespace

const char* pajek_colour_name(int c) {
    // The mask keeps any number inside the table: 16 wraps to "Black" and 17 to "Blue".
    return pajek_colour_names[c & 15];
}

// The palette's own names are tried before the aliases, so a name from pajek_colour_name leads
// back to its number. Case is ignored, and an unknown name gives -1.
int pajek_colour(std::string_view name) {
    for (int c = 0; c < 16; ++c)
        if (same_ignoring_ascii_case(name, pajek_colour_names[c])) return c;
    for (const colour_alias& a : colour_aliases)
        if (same_ignoring_ascii_case(name, a.name)) return a.colour;
    return -1;
}

const char* pajek_shape_name(int shape) {
    // A number outside 0 to 3 falls back to "empty", the last entry.
    return pajek_shapes[shape >= 0 && shape < 4 ? shape : 3];
}

int pajek_shape(std::string_view word) {
    for (int s = 0; s < 4; ++s)
        if (same_ignoring_ascii_case(word, pajek_shapes[s])) return s;
    return -1;
}

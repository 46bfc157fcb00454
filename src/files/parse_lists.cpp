// Parsing the two exchange formats from memory into a plain list_network: the
// SCGO file (a name, a position and successors per record) and the node-list
// file (a node and its successors per line).  Names are found through a hash
// map, exact for SCGO and ignoring ASCII case for node lists (the comparisons
// ignoring ASCII case that loading shares are here too).  No dialog, no file
// and no state of the program is touched; read_lists.cpp builds the graph.
#include "files/files.h"
#include "files/files_internal.h"

#include <cstdint>
#include <unordered_map>

char ascii_lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

bool same_ignoring_ascii_case(std::string_view a, std::string_view b) {
    return a.size() == b.size() && begins_ignoring_ascii_case(a, b);
}

bool begins_ignoring_ascii_case(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (ascii_lower(text[i]) != ascii_lower(prefix[i])) return false;
    return true;
}

namespace {

// Hashing and comparing names exactly, or ignoring the case of ASCII letters
// only (other bytes, UTF-8 sequences included, compare as they are).
template <bool fold>
struct name_hash {
    std::size_t operator()(std::string_view s) const {
        std::uint64_t h = 1469598103934665603ULL;  // FNV-1a
        for (const char c : s) {
            h ^= static_cast<unsigned char>(fold ? ascii_lower(c) : c);
            h *= 1099511628211ULL;
        }
        return static_cast<std::size_t>(h);
    }
};

template <bool fold>
struct name_equal {
    bool operator()(std::string_view a, std::string_view b) const {
        return fold ? same_ignoring_ascii_case(a, b) : a == b;
    }
};

// The nodes of a network being parsed, found by name.  The keys are views into
// the text being parsed, which outlives the index.
template <bool fold>
class name_index {
  public:
    explicit name_index(list_network& net) : net_(net) {}

    // The index of the node named name, or a new node's; -1 when max_nodes are already there.
    int find_or_add(std::string_view name) {
        const auto [at, added] = index_.try_emplace(name, static_cast<int>(net_.nodes.size()));
        if (added) {
            if (net_.nodes.size() >= static_cast<std::size_t>(max_nodes)) {
                index_.erase(at);
                return -1;
            }
            net_.nodes.emplace_back();
            net_.nodes.back().name = std::string(name);  // kept whole, however long
        }
        return at->second;
    }

  private:
    list_network& net_;
    std::unordered_map<std::string_view, int, name_hash<fold>, name_equal<fold>> index_;
};

std::size_t skip(std::string_view s, std::size_t i, bool (*space)(char)) {
    while (i < s.size() && space(s[i])) ++i;
    return i;
}

std::size_t word_end(std::string_view s, std::size_t i) {
    while (i < s.size() && !file_space(s[i])) ++i;
    return i;
}

// The successors on the rest of the line from text[i]: each word adds a line
// from owner.  i moves behind the line's line feed.  False when a name would be
// one node too many.
template <bool fold>
bool read_successors(std::string_view text, std::size_t& i, int owner, name_index<fold>& index,
                     list_network& net) {
    for (;;) {
        i = skip(text, i, line_blank);
        if (i >= text.size()) return true;
        if (text[i] == '\n') {
            ++i;
            return true;
        }
        const std::size_t end = word_end(text, i);
        const int succ = index.find_or_add(text.substr(i, end - i));
        if (succ < 0) return false;
        net.lines.push_back({owner, succ, 1});
        i = end;
    }
}

}  // namespace

list_result parse_cgo(std::string_view text, list_network& net) {
    net = list_network{};
    name_index<false> index(net);
    std::size_t i = 0;
    for (int record = 1;; ++record) {
        i = skip(text, i, file_space);
        if (i >= text.size()) break;
        const std::size_t end = word_end(text, i);
        const std::string_view name = text.substr(i, end - i);
        i = end;
        // A last name without coordinates (ended by the end of the file, perhaps after
        // blanks or line ends) is no record: it is ignored, as a stray word at the end.
        if (skip(text, i, file_space) >= text.size()) break;
        float x = 0, y = 0;
        if (!scan_real(text, i, &x) || !scan_real(text, i, &y)) return {list_error::coordinates, record};
        const int owner = index.find_or_add(name);
        if (owner < 0) return {list_error::too_many_nodes, record};
        net.nodes[owner].ux = x;  // a repeated record moves the node
        net.nodes[owner].uy = y;
        if (!read_successors(text, i, owner, index, net)) return {list_error::too_many_nodes, record};
    }
    return {};
}

list_result parse_nod(std::string_view text, list_network& net) {
    net = list_network{};
    name_index<true> index(net);
    std::size_t i = 0;
    for (int line = 1; i < text.size(); ++line) {
        i = skip(text, i, line_blank);
        if (i >= text.size()) break;
        if (text[i] == '\n') {  // a blank line
            ++i;
            continue;
        }
        const std::size_t end = word_end(text, i);
        const int owner = index.find_or_add(text.substr(i, end - i));
        i = end;
        if (owner < 0 || !read_successors(text, i, owner, index, net))
            return {list_error::too_many_nodes, line};
    }
    return {};
}

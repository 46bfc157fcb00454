// Shared by the readers and writers of the other tools' formats (Pajek, DL,
// GraphML, CSV): the builder that collects a network while a file is parsed
// (nodes, merged lines, weights as strengths, fields with what did not fit,
// the coordinate decision), numbers and lines of text, the Pajek colour
// names, and the unit-square positions the writers give.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "files/files.h"

// ------------------------------------------------------------ the builder

// Collects a network into a vx_network while a file is parsed.  The parser
// adds nodes, lines and values; finish() decides the coordinates and words the
// warnings of what was left out or clamped.
class exchange_builder {
  public:
    explicit exchange_builder(vx_network& net);  // net is emptied

    vx_network& net() { return net_; }
    int nodes() const { return static_cast<int>(net_.nodes.size()); }

    // A new node named name; -1 when max_nodes are already there.
    int add_node(std::string name);
    void set_position(int node, float x, float y);

    // A line from `from` to `to`; none for a strength of 0, and a line already
    // there keeps its first strength.  add_edge makes the lines both ways.
    void add_line(int from, int to, int strength);
    void add_edge(int a, int b, int strength);

    // The strength of a weight read on file line `line`: 0 for none (zero or
    // negative), a real rounded but at least 1, at most max_strength (the
    // first clamped weight is named in a warning).
    int strength(double weight, int line);

    // A new field named name: its index, or -1 when 16 are there (it is named
    // among the left-out ones).
    int add_field(std::string_view name);
    // Gives node the value of field (a field index from add_field); a 17th
    // value of a field is left out (the node keeps value 0) and counted.
    void set_value(int node, int field, std::string_view value);

    // Decides net.coords (every node has a position, not all the same one; a
    // warning when only some have one), sets numfields and adds the warnings.
    void finish();

  private:
    vx_network& net_;
    std::vector<char> placed_;                 // per node: a position was given
    std::unordered_set<std::uint64_t> lines_;  // from << 32 | to of the lines made
    std::vector<std::string> dropped_fields_;
    std::vector<int> dropped_values_;  // per field: values left out
    std::string clamped_;              // the first clamped weight's warning, "" for none
};

// ------------------------------------------------------ numbers and text

// A number written in the file (optional sign, digits, point, exponent), the
// whole token; false for anything else, infinities and NaNs included.
bool parse_number(std::string_view token, double* out);

// parse_number within the range of a coordinate (a float).
bool parse_coordinate(std::string_view token, float* out);

// A whole number from low to high written as digits (a sign allowed).
bool parse_count(std::string_view token, long low, long high, long* out);

// The lines of a text one at a time, without their line feed and a carriage
// return before it, counted from 1.
struct text_lines {
    std::string_view text;
    std::size_t pos = 0;
    int number = 0;  // the number of the line last given
    bool next(std::string_view* line);
};

// text with blanks, tabs and NULs taken from both ends.
std::string_view trim_blanks(std::string_view text);

// A failure at line: expected what, found the text there (shortened for a notice).
exchange_result exchange_fault(int line, std::string expected, std::string_view found);

// ---------------------------------------------------------------- Pajek

// The colour name a Pajek file gives palette colour c (0 to 15).
const char* pajek_colour_name(int c);
// The palette colour of a Pajek colour name (ignoring ASCII case), -1 when unknown.
int pajek_colour(std::string_view name);
// The Pajek shape word of a Vexlo shape number, and the shape number of a
// word (ignoring ASCII case), -1 for a word that names no Vexlo shape.
const char* pajek_shape_name(int shape);
int pajek_shape(std::string_view word);

// ----------------------------------------------------------- positions

// The unit-square position of a node of g as the writers give it.
struct unit_square {
    explicit unit_square(const graph& g);  // the extent of g's shown nodes
    double x(const node* n) const;         // 0.05 at the leftmost centre, 0.95 at the rightmost
    double y(const node* n) const;         // 0.05 at the lowest centre on the screen, 0.95 at the highest

  private:
    double min_x_ = 0, span_x_ = 0, max_y_ = 0, span_y_ = 0;
};

// The shown nodes of g in save order.
std::vector<const node*> shown_in_save_order(const graph& g);

// The name of value of n in field f of g, or null when it names none.
const std::string* value_name(const graph& g, const node* n, int f);

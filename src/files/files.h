// Network files, printable exports and the configuration file.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "model/model.h"

// ------------------------------------------------ native network file: parsing (parse_vx.cpp)
//
// The native file is read in two steps: parse_vx turns the file's text into a
// vx_network (no dialog, no file, no change to the current network), then
// read_vx builds the graph from it and tells the user what went wrong.

constexpr int max_nodes = 32767;  // most nodes a file may give (graph::size is 16-bit)

// One node as the file gives it, in file order.
struct vx_node {
    std::string name;                             // the node's name ("1", "2" ... for unnamed nodes)
    float ux = 0, uy = 0;                         // network coordinates; 0 without coordinates
    std::array<std::int16_t, max_fields> type{};  // value index per field; 0 where the line gives none
};

// One line of the matrix: from row node to column node, both file-order indices.
struct vx_line {
    int from, to;  // indices into vx_network::nodes
    int strength;  // 1 to 9
};

// Everything a native file says about a network.
struct vx_network {
    bool coords = true;                              // false: "!nc", the nodes need a layout
    std::vector<vx_node> nodes;                      // in file order
    std::vector<vx_line> lines;                      // in matrix order (rows, then columns)
    int numfields = 0;                               // most values on one node line
    std::array<std::string, max_fields> fieldnames;  // "" where no name
    std::array<std::array<std::string, max_values>, max_fields> types;  // value names; the first "" ends them
    std::array<std::array<int, max_values>, max_fields> colours{};      // colour set by a style line, else -1
    std::array<std::array<int, max_values>, max_fields> shapes{};       // shape set by a style line, else 0
    std::vector<std::array<int, 2>> shape_sets;  // (value, shape) of each shape line, in order
    bool colchanged = false;                     // a style line gave a colour
    std::vector<std::string> warnings;           // status-line warnings, in file order
    vx_network() {
        for (auto& f : colours) f.fill(-1);
    }
};

// Why a native file could not be read.  Every case has its notice in vx_notice.
enum class vx_error {
    none,            // read
    no_count,        // the file does not begin with a number (or is empty)
    negative_count,  // the count is below 0
    too_many_nodes,  // the count is above max_nodes
    node_info,       // a node line holds too little, or the file ends before N node lines
    matrix_short,    // the file ends inside the line matrix
};

struct vx_result {
    vx_error error = vx_error::none;
    int line = 0;   // node line (node_info) or file line (the others) where reading stopped
    int count = 0;  // the count N of the file
};

// Parses a native file held in memory into net.  Trailer lines that `setting`
// accepts (the settings parser, parse_option; null: none) are settings lines
// and take effect at once; they come after every point where parsing can fail.
vx_result parse_vx(std::string_view text, vx_network& net, int (*setting)(std::string_view line));

// The notice for a failed read of `file` ("" for vx_error::none).
std::string vx_notice(const vx_result& res, std::string_view file);

// The index of val among values (exact comparison); a new value takes the first
// empty slot.  -1 when all 16 slots hold other values (nothing is stored).
int find_value(std::array<std::string, max_values>& values, std::string_view val);

// Skips leading white space, then `words` words each with the white space
// behind it; the last word skipped goes to *cpy (when cpy is not null; empty
// for 0 words or a line that ends first).  Returns the rest of the line.
std::string_view step_over(std::string_view line, std::string* cpy, int words);

// The next decimal digit of text from *pos on (other characters are skipped);
// *pos moves behind it.  -1 at the end of the text.
int adj_get(std::string_view text, std::size_t* pos);

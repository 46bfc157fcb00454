// Helpers the network file readers and writers share: white space, numbers
// and words as the files know them, and reading a whole file into memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class node;
struct graph;

// White space as the standard set has it (blank, tab, line feed, vertical tab,
// form feed, carriage return); a NUL byte counts as a blank too, so that it can
// never cut a name short where the name later becomes a C string.
bool file_space(char c);

// The same without the line feed: what separates the words of one line.
bool line_blank(char c);

// A real number where %f would read one at s[i] (white space first): optional
// sign, digits with point and exponent; i moves behind it.  Infinities, NaNs
// and values beyond float are refused: such a coordinate could not be placed
// on the screen.
bool scan_real(std::string_view s, std::size_t& i, float* out);

// Whether a and b are the same text, or text begins with prefix, ignoring the
// case of the ASCII letters only (other bytes, UTF-8 sequences too, as they are).
char ascii_lower(char c);
bool same_ignoring_ascii_case(std::string_view a, std::string_view b);
bool begins_ignoring_ascii_case(std::string_view text, std::string_view prefix);

// Sets g's coordinate extents (minx, maxx, miny, maxy) from its nodes' ux, uy;
// an empty graph keeps its own.
void set_extents(graph* g);

// The whole file, or nothing when it can't be opened or read (a directory, say).
std::optional<std::string> read_bytes(const char* name);

// A text as one word of a file: the readers split at white space, so white
// space in it becomes '_', and an empty text is written "_".
std::string file_word(std::string_view text);

// n's name as the display shows it in label mode `mode`, as one word: its
// 1-based position on the chain `position` (mode 1), its first character with
// the rest of its UTF-8 sequence (mode 2), else the whole name.
std::string shown_word(const node* n, int mode, int position);

// The text of a file, or nothing after the notice "Can't open file %s for reading.".
std::optional<std::string> read_or_tell(const char* file);

// Makes g the current network (components_old set), releasing the old one
// first when replacep is set (which asks to save it when it was changed).
void make_current(graph* g, char replacep);

// The end of every read of a vx_network: builds the graph, makes it current
// (replacep: the old one released first), gives the styled values their shapes,
// fits the file's coordinates or asks how to place the nodes, clears changed
// and shows the warnings.  Returns the graph.
struct vx_network;
graph* take_network(const vx_network& net, char replacep);

// Shows the warnings of a read: each on the status line as it comes, and, since
// the menu bar soon covers that, all of them once more in one notice.
void show_warnings(const std::vector<std::string>& warnings);

// Helpers the network file readers and writers share: white space, numbers
// and words as the files know them, and reading a whole file into memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class node;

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

// The whole file, or nothing when it can't be opened or read (a directory, say).
std::optional<std::string> read_bytes(const char* name);

// A text as one word of a file: the readers split at white space, so white
// space in it becomes '_', and an empty text is written "_".
std::string file_word(std::string_view text);

// n's name as the display shows it in label mode `mode`, as one word: its
// 1-based position on the chain `position` (mode 1), its first character with
// the rest of its UTF-8 sequence (mode 2), else the whole name.
std::string shown_word(const node* n, int mode, int position);

// Network files, printable exports and the configuration file.  The settings
// these files set, and their parser parse_option, are ui/settings.h's.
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

// ------------------------------------------------ native network file: reading (read_vx.cpp)

// A file name without its extension: cut at the first '.' of its last path
// component, so that "./net.vx" gives "./net" (the stem offered as the default name).
std::string file_stem(std::string_view name);

// A new graph (not current) with net's nodes in file order, their lines (children
// in matrix order, each put in front; parents built from them), fields, values,
// colours, shapes and coordinate extents.  size = fullsize = the node count; changed 0.
graph* build_graph(const vx_network& net);

// The index of val among the values of field in g (exact comparison); a new value
// is appended.  A 17th value is not stored: the status line warns and 0 is returned.
int find_or_add_field(int field, std::string_view val, graph* g);

// Asks "How should I make node coordinates?" and places the nodes of current_graph:
// "Circle" (and a cancelled question) and "Random" as the Display menu does; "MDS"
// and "Anneal" on a circle until those layouts exist.  Returns 1 once placed.
int choose_coords();

// Reads the native file `name` into a new graph.  On success the new graph is
// current_graph (with replacep set the previous one is released first, which asks
// to save it when changed), laid out on the screen and returned, unchanged.  On
// failure a notice names the reason (and line) and null is returned; current_graph,
// the display and the settings are as they were; only cur_file holds the new stem.
graph* read_vx(const char* name, char replacep);

// ------------------------------------------------ native network file: writing (save_vx.cpp)

// How many lines between shown nodes of g have a strength outside 1 to 9, which
// the one-digit matrix cells can't hold (such strengths are written as 1 or 9).
int vx_strengths_out_of_range(const graph& g);

// The native file for g as save_vexlo writes it: `file` goes on the count line,
// h is the drawing area's height (the file's y axis points up), names_mode is
// the display's label mode to write names in (1 numbers, 2 initials, else whole
// names).  Names, values and field names are written as single words: white
// space in them becomes '_' and an empty or missing one is written "_".
std::string vx_text(const graph& g, std::string_view file, int h, int names_mode);

// Writes current_graph to `file` (opened through openok, replaced only when every
// byte is written) and clears changed.  Asks first when some strengths are outside
// 1 to 9; a refusal, a declined overwrite or a failed write leaves changed as it was.
void save_vexlo(const char* file);

// ------------------------------------------------ saving (save.cpp)

// A file being written in place of another: the bytes go to a temporary file
// beside the target, which replaces the target (rename) only once finish() has
// written, flushed and synced every byte.  Dropped unfinished, it removes the
// temporary file and the target stays as it was.
class save_file {
  public:
    save_file() = default;
    save_file(std::string target, std::string temp, std::FILE* fp);
    save_file(save_file&& other) noexcept;
    save_file& operator=(save_file&& other) noexcept;
    ~save_file();

    explicit operator bool() const { return fp_ != nullptr; }
    std::FILE* fp() const { return fp_; }                  // where the writer writes
    const std::string& target() const { return target_; }  // the file that will be replaced

    // Flushes, syncs and closes the temporary file and puts it in the target's
    // place.  False (temporary file removed, target untouched) when any step or
    // any earlier write failed.  No notice: see close_saved.
    bool finish();

  private:
    void discard();  // closes and removes an unfinished temporary file
    std::string target_, temp_;
    std::FILE* fp_ = nullptr;
};

// Opens a save_file for target, with no question and no notice: the temporary
// file is made in target's directory with target's permissions (a new file gets
// the usual ones); a symbolic link is followed, so the link stays.  Empty when the
// temporary file can't be made or target exists and may not be written.
save_file open_replacing(const std::string& target);

// Opens file for writing after asking "File %s exists. Do you want to overwrite
// it?" when it exists (any answer but Yes gives an empty save_file, silently);
// when it can't be opened the notice "Cannot open file %s for writing." is shown.
save_file openok(const char* file);

// finish(), and on failure the notice "Cannot write file %s.".  True when saved.
bool close_saved(save_file& out);

// The save dialog: refuses a network without shown nodes ("There are no nodes to
// save."), warns about hidden nodes, asks for the file name in the status line
// offering the network's name with ext, and calls savefunc with the answer.
void generic_save(const char* fmt, const char* ext, void (*savefunc)(const char* file));

// The menu command "Vexlo" of the save menu: the native file, then a redraw.
void do_save();

// The release question of destroy_graph: "Graph has changed - save it?" (default
// No); unless the answer is No the current graph is saved with do_save.
void ask_to_save(graph* g);

// ----------------------------------------------------- configuration file

constexpr std::size_t config_line_limit =
    99;  // characters read per configuration line; longer lines come in pieces

// Applies a whole configuration file held in memory: every line (in pieces of
// at most config_line_limit characters) goes to parse_option, and a line that
// starts with "colour" or "color" in its first column then resets the seven
// screen colours to the scheme of the colour mode just read.
void apply_config_text(std::string_view text);

// The console before graphics start: the standard output, or null with
// --script, whose standard output carries the transcript.
std::FILE* console_out();

// Writes console text to out (unless null) and each of its lines to the
// transcript as "console: LINE".
void console_write(std::FILE* out, std::string_view text);

// Where the console phase reads keys and writes its questions.
struct config_console {
    std::FILE* in;   // keys: raw single keys when a terminal, else one character each; end of input is "n"
    std::FILE* out;  // messages and questions, or null for the transcript alone
};

// Reads config.vx3 from the current directory, else from $VXHOME; without
// either holds the first-start dialogue (colour screen? create the file?).
// Runs before graphics start.  The console variant is for tests.
void read_config();
void read_config(const config_console& console);

// The configuration file text: the header with the given date (asctime form,
// without its newline), the colour line and, on a colour screen, the seven
// screen colours; full adds the arrows and names lines of save_config.
std::string config_text(std::string_view date, bool full);

// The local date and time in asctime form, without the newline.
std::string config_date();

// Writes text to path through a temporary file beside it, renamed over path
// once written and flushed; when keep_old is set an existing path first
// becomes its name with the last three characters replaced by "old".
// Returns false (and leaves path as it was) when the file can't be written.
bool write_config_file(const std::string& path, std::string_view text, bool keep_old);

// The path save_config writes: $VXHOME/config.vx3, else config.vx3 here.
std::string config_save_path();

// The menu command "Save" under Display, Style: after asking, writes the
// screen colours, the arrows switch and the name mode to the configuration file.
void save_config();

// Network files, printable exports and the configuration file.  The settings
// these files set, and their parser parse_option, are ui/settings.h's.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/model.h"
#include "ui/settings.h"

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
    int strength;  // 1 to 9 in a native file; 1 to max_strength in the exchange formats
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

// The answer choose_coords takes instead of asking (batch runs): 0 MDS, 1
// Anneal, 2 Circle, 3 Random; -1 (start): it asks.  Set back to -1 once it
// has placed the nodes (a refused MDS makes it 1 first).
extern int coords_choice;

// Asks "How should I make node coordinates?" and places the nodes of current_graph
// as the Display menu's layouts do: "MDS", "Anneal" (the default), "Circle" (and a
// cancelled question) or "Random".  Returns 1 once placed, 0 when the scaling
// placed nothing (the reader then asks again).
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
// A save that succeeds calls network_saved.
void save_vexlo(const char* file);

// Called with the current graph once the native file holds it (the undo history
// marks its saved point); null: nothing is called.  The start-up installs it.
extern void (*network_saved)(graph* g);

// ------------------------------------------------ SCGO and node-list files: parsing (parse_lists.cpp)
//
// The two exchange formats give only names and successors (SCGO also a position
// per node).  parse_cgo and parse_nod turn a file's text into a list_network (no
// dialog, no file, no change to the program's state); read_cgo and read_nod
// build the graph and tell the user.  Names are looked up through a hash map.

// What an SCGO or node-list file says about a network.
struct list_network {
    std::vector<vx_node> nodes;  // names (and SCGO positions), in the order first met
    std::vector<vx_line> lines;  // one per successor, from owner to successor, strength 1, in file order
};

// Why an SCGO or node-list file could not be read.
enum class list_error {
    none,            // read
    coordinates,     // an SCGO record whose two coordinates do not scan
    too_many_nodes,  // more than max_nodes distinct names
};

struct list_result {
    list_error error = list_error::none;
    int line = 0;  // SCGO: the record (from 1) where reading stopped; node list: the file line
};

// Parses an SCGO file held in memory: records of a name, two reals (any white
// space between, line ends included) and the successors on the rest of the line
// where the second real ends.  Names compare exactly.  A name with nothing but
// white space after it at the end of the file is ignored.
list_result parse_cgo(std::string_view text, list_network& net);

// Parses a node-list file held in memory: on each line a node and its
// successors; blank lines are skipped.  Names compare ignoring the case of
// ASCII letters; a node keeps the form of its name met first.
list_result parse_nod(std::string_view text, list_network& net);

// ------------------------------------------------ SCGO and node-list files: reading (read_lists.cpp)

// A new graph (not current) with net's nodes, each put at the front of the chain
// as it was first met (so the chain runs from the last name met to the first),
// and its lines, each put at the front of the owner's children and the
// successor's parents in file order.  size = fullsize = the node count; changed 0.
graph* build_list_graph(const list_network& net);

// The node of g named exactly name, or a new one (shown, no lines) put at the
// front of g's chain, size and fullsize each one more (the save order is not
// extended: build it once the nodes are in).  Null when g already holds
// max_nodes nodes.  A linear search: the readers use their own index.
node* find_or_add_node(std::string_view name, graph* g);

// The same, comparing names ignoring the case of ASCII letters.
node* ins_find_or_add(std::string_view name, graph* g);

// Shows "Couldn't parse SCGO file at line %d." with the record number; gives 0.
int readerr(int linenum);

// Read an SCGO or node-list file into a new graph, as read_vx does: on success the
// new graph is current_graph (replacep: the previous one is released first, which
// asks to save it when changed) and is returned, unchanged.  read_cgo fits the
// file's positions into the drawing area, upright; read_nod asks how to make
// coordinates.  On failure a notice says why ("Can't open file %s for reading.",
// the parse notice) and null is returned with current_graph, the display and the
// settings as they were; read_nod has put the new stem into cur_file already.
graph* read_cgo(const char* file, char replacep);
graph* read_nod(const char* file, char replacep);

// ------------------------------------------------ SCGO and node-list files: writing (save_lists.cpp)

// The SCGO file for g: a line per shown node in save order, "%d %f %f" with its
// number (its 1-based place in the save order, hidden nodes counted) and its
// position mapped into 0.025 to 0.975 with y up, then " %d" per shown successor.
// The extreme nodes are found afresh (bounding_box, which sets g's four).
std::string cgo_text(graph& g);

// The node-list file for g: a line per shown node, its name and its shown
// successors sorted by name, the nodes in save order or (alpha) sorted by name.
// Names are written in label mode names_mode (1 numbers, 2 initials, else whole
// names), each as one word (file_word: "Ann Smith" as "Ann_Smith").
std::string nod_text(const graph& g, int names_mode, bool alpha);

// Orders two nodes by name, byte by byte: below, at or above 0 as a's name is
// before, equal to or after b's (the node-list writer's sort).
int alphanodes(const node* a, const node* b);

// The writers of the save menu's "CGO" and "Nod": write current_graph to `file`
// through openok (replaced only when every byte is written); changed is not touched.
void save_drest(const char* file);
void save_nod(const char* file);

// The menu commands "CGO" and "Nod" of the save menu: the save dialog for each format.
void do_scgo();
void do_save_nod();

// ------------------------------------------------ Pajek, DL, GraphML and CSV files: parsing
//
// The formats of other network tools.  Each parse_NAME turns a file's text
// into a vx_network (nodes in file order, lines, fields, value colours and
// shapes, warnings; coords false when the nodes need a layout) without a
// dialog, a file or a change to the program's state; read_NAME builds the
// graph.  Weights become strengths: positive integers kept up to
// max_strength (larger ones clamped, the first named in a warning), reals
// rounded but at least 1, zero or negative weights no line.  A line given
// twice is read once, with its first weight.  The file's coordinates count
// only when every node has them and they are not all one point.
// parse_exchange.cpp, parse_pajek.cpp, parse_dl.cpp, parse_graphml.cpp, parse_csv.cpp.

constexpr int max_strength = 32767;  // the strongest line a network holds (nodelist::strength is 16-bit)

// Where and why an exchange file could not be read.
struct exchange_result {
    bool failed = false;    // true: nothing was read
    int line = 0;           // the file line (from 1) where reading stopped
    std::string expected;   // what the file should hold there ("a vertex number from 1 to 5")
    std::string found;      // what it holds instead, as written; "" at the end of the file
    bool in_table = false;  // CSV: the fault is in the node table beside the edge list
};

// "Error in file F, line L: expected E, found "X"." (or "..., but the file ends.").
std::string exchange_notice(const exchange_result& res, std::string_view file);

// Pajek: *Network, *Vertices N [M], vertex lines (number, label, x y [z],
// shape words and options such as ic), *Arcs, *Edges, *Arcslist,
// *Edgeslist, *Matrix; % comments.  Shapes and colours of the vertices
// become the values of one field "style".
exchange_result parse_pajek(std::string_view text, vx_network& net);

// UCINET DL: dl n=, nm=, format = fullmatrix (the default), edgelist1 or
// nodelist1, labels:, row labels:, column labels:, labels embedded,
// diagonal = absent, data:.  Of several matrices the first is read.
exchange_result parse_dl(std::string_view text, vx_network& net);

// GraphML (through expat): the first graph with its edgedefault, nodes,
// edges, keys and data.  String node attributes become fields, numeric x and
// y (or pos "x,y") coordinates, a "label" or "name" the node's name, a
// numeric edge weight the strength.  Documents that declare entities are refused.
exchange_result parse_graphml(std::string_view text, vx_network& net);

// Whether the text begins like a GraphML file: its root element is graphml.
bool graphml_root(std::string_view text);

// CSV (RFC 4180 quoting, blanks around unquoted cells dropped): an edge list
// whose header names its columns (source or from, target or to, weight or
// strength; else the first three columns in that order), and, when given,
// the node table beside it (header id, then x and y, label, and attribute
// columns, which become fields).
exchange_result parse_csv(std::string_view edges, const std::string_view* table, vx_network& net);

// ------------------------------------------------ Pajek, DL, GraphML and CSV files: reading
// (read_exchange.cpp)

// Read a file of another tool into a new graph, as read_vx does: on success the
// new graph is current_graph (replacep: the previous one is released first,
// which asks to save it when changed), fitted into the drawing area when the
// file has coordinates (else the layout question is asked), unchanged, and
// returned; the warnings follow in one notice.  cur_file takes the new stem.
// On failure one notice names the file, the line and what was expected, and
// null is returned with current_graph, the display and the settings as they were.
// read_csv reads NAME.csv with NAME.nodes.csv when that is there (either name
// may be given; a node table alone gives nodes without lines).
graph* read_pajek(const char* file, char replacep);
graph* read_dl(const char* file, char replacep);
graph* read_graphml(const char* file, char replacep);
graph* read_csv(const char* file, char replacep);

// Whether the file at path is a GraphML file (its first 64 KiB show a graphml root).
bool is_graphml_file(const char* path);

// The node table that belongs beside a CSV edge list: NAME.nodes.csv for NAME.csv.
std::string csv_table_name(std::string_view file);

// ------------------------------------------------ Pajek, DL, GraphML and CSV files: writing
// (save_exchange.cpp)
//
// Each writes g's shown nodes in save order and the lines between them, every
// line as one directed line with its strength.  Positions go into the unit
// square (0.05 to 0.95 of the shown nodes' extent, y up; 0.5 along an axis of
// no extent).

// Pajek: *Network, *Vertices with quoted labels, positions, the shape and the
// colour (ic) of each node's value in the current field; *Arcs with strengths.
std::string pajek_text(const graph& g);

// DL: fullmatrix with labels embedded; cells are strengths.
std::string dl_text(const graph& g);

// GraphML: a key per field (string), x and y (double), label, and weight
// (int); nodes n1, n2 ... with their name, position and values; directed edges.
std::string graphml_text(const graph& g);

// CSV: the edge list (source,target,weight) and the node table
// (id,x,y and a column per field; ids are names when no two shown nodes
// share one, else numbers with a label column).
std::string csv_text(const graph& g);
std::string csv_table_text(const graph& g);

// Write current_graph to file through openok, replaced only when every byte is
// written; changed is not touched.  save_csv writes NAME.nodes.csv beside NAME.csv
// (both or neither: a refused overwrite of either writes nothing).
void save_pajek(const char* file);
void save_dl(const char* file);
void save_graphml(const char* file);
void save_csv(const char* file);

// ------------------------------------------------ exporting by extension (save_as.cpp)

// The hot key Alt+E: after the save checks of generic_save, asks "Export to
// file:" and writes the current network with the writer its extension names
// (the text after the first '.' of the file's own name, any case of the
// letters); an unknown one gives a notice listing the known extensions.
// ".ps" writes a PostScript page and ".eps" an encapsulated picture whatever
// "Encapsulated PS?" says; ".png" is the screen, or the vector picture when
// png_scale is above 0.
void do_export();

// The writer the extension of file names (as do_export chooses), or null.
void (*export_writer(std::string_view file))(const char* file);

// The extensions do_export knows, ".net .dl ..." in its table's order.
std::string export_extensions();

// ------------------------------------------------ loading (load.cpp)

// Which reader read_file uses: 0 by the name's extension (the start), 1 native,
// 2 SCGO, 3 node list, 4 Pajek, 5 DL, 6 GraphML, 7 CSV.  An extension decision
// leaves its result here.  The readers and the extensions that choose them are
// one table in load.cpp.
extern int load_type;

// The load_type a name's extension chooses (the text after the first '.' of its
// last path component, as file_stem cuts), or 0 when it has none.
int type_by_extension(std::string_view file);

// Loads `file` with the reader load_type names (0: decided by the extension;
// none gives the notice "Can't determine file type without extension."); then
// names the graph after the file's stem and builds its save order.  Null when
// nothing was loaded (the user has been told).  replacep goes to the reader.
graph* read_file(const char* file, int replacep);

// Asks "File to load (default STEM.ext): " (or "File to load: " without a
// default stem) and loads the answer with read_file; an empty answer is the default.
void do_load(const char* ext);

// The menu commands of the load menu: "Vexlo", "CGO", "NodeList", "Smart".
void do_load_vx();
void do_load_drest();
void do_load_nod();
void do_load_smart();

void reset_load_state();  // load_type back to 0, coords_choice to -1

// ------------------------------------------------ the file picker (picker.cpp)

// The picker's list of one directory: "Cancel", then the subdirectories with
// "../", then the network files (names not beginning with '.', matching a
// network file pattern ignoring ASCII case), each group in byte order.
struct picker_list {
    std::vector<std::string> names;  // the entries' real names ("Cancel", "sub/", "../", "net.vx")
    std::size_t first_file = 0;      // index of the first file in names
    bool readable = true;            // false: the directory could not be listed (only "Cancel", "../")
};

// Fills list with the picker's list of dir (list is emptied first).  No
// exception escapes; false when memory ran out, with list holding the names
// gathered until then.
bool gather_picker_list(const std::string& dir, picker_list& list);

// Inserts newstr into the sorted slots low to high - 1 of files, before the
// first one that compares greater byte by byte (equal names keep their order).
void insert(std::string newstr, std::vector<std::string>& files, std::size_t low, std::size_t high);

// The picker's out-of-memory report: "Error: out of space reading directory" on
// the status line, a key wait, and the names gathered so far released.
void spaceerror(std::vector<std::string>& files);

// The menu command "File menu": lists the current directory in a dialog
// ("Load from PATH:"); a directory chosen is entered (it stays the current one)
// and listed, a file is loaded by its extension.
void do_dirload();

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

// 1: openok replaces an existing file without asking (batch runs); 0 at the start.
extern bool replace_without_asking;

// Opens file for writing after asking "File %s exists. Do you want to overwrite
// it?" when it exists (any answer but Yes gives an empty save_file, silently);
// when it can't be opened the notice "Cannot open file %s for writing." is shown.
save_file openok(const char* file);

// finish(), and on failure the notice "Cannot write file %s.".  True when saved.
bool close_saved(save_file& out);

// The save dialog's checks: refuses a network without shown nodes ("There are
// no nodes to save.") and warns about hidden nodes; true when the save goes on.
bool ready_to_save();

// The save dialog: refuses a network without shown nodes ("There are no nodes to
// save."), warns about hidden nodes, asks for the file name in the status line
// offering the network's name with ext, and calls savefunc with the answer.
void generic_save(const char* fmt, const char* ext, void (*savefunc)(const char* file));

// The menu command "Vexlo" of the save menu: the native file, then a redraw.
void do_save();

// The release question of destroy_graph: "Graph has changed - save it?" (default
// No); unless the answer is No the current graph is saved with do_save.
void ask_to_save(graph* g);

// ------------------------------------------------ printer options (printer_opts.cpp)

constexpr unsigned psopts_size = 17;           // rows of Psopts
extern const optstruct Psopts[psopts_size];    // the PostScript options, in dialog order
constexpr unsigned hpgopts_size = 8;           // rows of Hpgopts
extern const optstruct Hpgopts[hpgopts_size];  // the HP-GL options, in dialog order

void set_ps_opts();   // the menu command "Options": the PostScript options in the option dialog
void set_hpg_opts();  // the menu command "HpglOpts": the HP-GL options in the option dialog

// ------------------------------------------------ PostScript picture (save_ps.cpp)
//
// The picture of the shown nodes as the screen places them, scaled into the
// page rectangle of the printer settings; marks that would cross the
// rectangle (wide shapes, long names, loops, curves) make the mapping
// narrower until every one is inside, so the ink stays in the bounding box.

// 1-based position of n on current_graph's chain, hidden nodes included; 0 when not on it.
int nind(const node* n);

// Replaces every from in s by to.
void repl(std::string& s, char from, char to);

// text as the inside of a PostScript string: '(', ')' and '\' behind a
// backslash, bytes below 32 or above 126 as \ooo, so that it stays one string.
std::string ps_string(std::string_view text);

// 1: the pictures' dates are fixed (batch runs): SOURCE_DATE_EPOCH's when it
// is set, else the start of 1970 (UTC); 0 (start): SOURCE_DATE_EPOCH's, else now.
extern bool fixed_picture_dates;

// The seconds (UTC) of a picture's date as fixed_picture_dates says; nothing for now.
std::optional<std::time_t> picture_epoch();

// The creation date of a picture in asctime form without the newline: the
// fixed date of picture_epoch (UTC), else now, local (config_date).
std::string picture_date();

// Why the printer settings cannot make a PostScript picture (font size below
// 1, width or height of no point), or "" when they can.
std::string ps_settings_problem();

// The PostScript file for g's shown nodes as save_ps writes it, dated date.
// Sets g's extreme nodes (bounding_box).  g has at least one shown node.
std::string ps_text(graph* g, std::string_view date);

// Writes current_graph's picture to file through openok: while zoomed only
// the nodes wholly on the screen (they are hidden for the moment; shown
// nodes, changed and components_old end as before).  Notices for settings
// that cannot make a picture and for a zoomed view without a node wholly on
// the screen come before the file is opened.
void save_ps(const char* file);

// The menu command "Postscript": format and extension "eps" with encapsulated on, else "ps".
void do_ps();

// ------------------------------------------------ HP-GL/2 plot (save_hpgl.cpp)
//
// The plot uses the nodes' pixel positions as user units (y turned over
// within the drawing's height); sizes of labels and shapes come from the
// HP-GL font size and the drawing's extent.

float char_hpg_w(long userwidth);   // character width in user units for a drawing this wide
float char_hpg_h(long userheight);  // character height in user units for this height (text lines included)
long halfwidth(const node* n, float charwidth);    // n's plotted half-width (a box; 1.5 times that otherwise)
long halfheight(const node* n, float charheight);  // every node's plotted half-height

// Why the settings cannot make an HP-GL plot (font size below 1, negative
// sizes, a smoothing angle outside 1 to 360, a height too small for the title
// and file name lines), or "" when they can.
std::string hpgl_settings_problem();

// The plot of g's shown nodes as save_hpgl writes it; sets g's extreme nodes
// (bounding_box).  g has at least one shown node.  Labels, the title and the
// file name are written with '?' for control bytes, so none ends a label early.
std::string hpgl_text(graph* g);

// Writes current_graph's plot to file through openok; a notice instead when
// the settings cannot make one.  Leaves the network as it was.
void save_hpgl(const char* file);

// The menu command "HPGL": format "HP-GL", extension "hgl".
void do_hpgl();

// ------------------------------------------------ GIF picture (save_gif.cpp)
//
// The drawing as the screen shows it: the pixels of the smallest rectangle
// of the drawing area that holds every shown node (one pixel more all
// round, cut to the drawing area), with a fixed 16-colour table.

extern int s_left, s_top, s_right, s_bottom;  // the capture rectangle in drawing-area pixels, edges included
extern int vals_used[16];                     // palette numbers met while capturing, in the order met
extern int all_vals;                          // how many entries of vals_used are in use

// The palette number at image pixel (x, y), read in the current viewport at
// (s_left + x, s_top + y); a number not met before is added to vals_used.
int mygetp(int x, int y);

// Writes a GIF89a picture of width by height pixels to fp: a global table of
// 2^bits_per_pixel colours from red, green and blue, background colour
// background, a graphic control extension that makes colour transparent
// transparent, one image at (0, 0) (interlaced when interlace is not 0), every
// pixel fetched once through get_pixel, row by row from the top.  fp stays
// open.  Returns 1 when giflib wrote it all, 0 on any error.
int GIFEncode(std::FILE* fp, int width, int height, int interlace, int background, int transparent,
              int bits_per_pixel, const int* red, const int* green, const int* blue,
              int (*get_pixel)(int x, int y));

// Writes the screen's picture of current_graph's shown nodes to file through
// openok, with the status line saying what it does and, once written, how many
// colours it used (then a key is awaited).  A drawing with no pixel of its
// rectangle on the screen gives a notice instead, before the file is opened.
void save_gif(const char* file);

// The menu command "GIF": format "GIF", extension "gif".
void do_gif();

void reset_gif_state();  // the capture rectangle and the colour count back to 0

// ------------------------------------------------ SVG, PDF and PNG pictures
// (picture_layout.cpp, save_picture.cpp)
//
// One renderer draws the SVG, PDF and vector PNG pictures through cairo from
// the geometry of the PostScript picture: the page is the printer settings'
// rectangle (width by height inches; the paper margins left and bottom don't
// apply to a picture of its own), the nodes are placed by the same mapping and
// fit, and the labels are measured and drawn in DejaVu Sans.  Shapes, fills,
// line widths, dashes and line colours follow the screen (the display's settings:
// colourp, linecolour, the value colours and the strength tables); the page is
// white; arrowheads end on the true outline of their target's shape.

// The labels' font, from Debian's fonts-dejavu-core.
constexpr const char* picture_font_file = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// 0 (start): a .png picture is the screen as it shows (640 by 480, palette
// applied); above 0: the vector picture at this many pixels a point (--png-scale).
extern float png_scale;

struct picture_point {
    double x = 0, y = 0;  // page points, y down from the page's top-left corner
};

// One shown node as the picture draws it.
struct picture_node {
    const node* n = nullptr;  // the network's node
    std::string label;        // the label as UTF-8 (bytes that are not UTF-8 taken as Latin-1)
    int shape = 0;            // shape_box .. shape_shapeless
    int colour = 0;           // palette number of its value in the current field
    double x = 0, y = 0;      // the centre
    double hw = 0,
           hh = 0;  // half-extents: a box's half sides, an ellipse's half-axes, a diamond's half-diagonals
    double label_width = 0;  // the label's advance at the font size (mark scale 1)
    double ink_x0 = 0, ink_x1 = 0, ink_y0 = 0,
           ink_y1 = 0;    // its ink from its start on the baseline (y down), mark 1
    double baseline = 0;  // how far below the centre the label's baseline lies, mark 1
};

// One line between shown nodes as the picture draws it.
struct picture_line {
    int from = 0, to = 0;       // indices into picture_layout::nodes
    bool curved = false;        // a cubic curve through c1 and c2 (a loop is one too)
    bool loop = false;          // a line from a node to itself
    picture_point c1, c2;       // the curve's inner control points
    double width = 0;           // stroke width, points
    int dash = 0;               // the screen's style: 0 solid, 1 dotted, 2 dash-dotted, 3 dashed
    int colour = -1;            // palette number of the strength's colour, or -1: black
    bool arrow = false;         // an arrowhead is drawn
    picture_point tip, toward;  // its tip on the target's outline, and the direction it points
};

// The title or the file name: the text and the start of its baseline, drawn at scale times the font size.
struct picture_text_line {
    std::string text;  // UTF-8; empty: not shown
    double x = 0, y = 0, scale = 1;
    double band = 0;  // the height of page it takes, kept free of the drawing
};

struct picture_layout {
    double width = 0, height = 0;  // the page, points
    double font_size = 0;          // the labels' size at mark scale 1, points
    double mark = 1;  // the scale of every mark (shapes, labels, widths, arrowheads); below 1 to fit
    std::vector<picture_node> nodes;  // shown nodes in chain order, drawn in that order over the lines
    std::vector<picture_line> lines;  // lines in the nodes' order and each node's children order
    picture_text_line title, file_name;
};

// bytes as UTF-8 for the font: well-formed UTF-8 stays, any other byte is
// taken as Latin-1, control bytes become '?'.
std::string picture_text(std::string_view bytes);

// Why the settings or the machine can't make a vector picture (the
// PostScript picture's settings problems; the font file missing), or "".
std::string picture_problem();

// Where the ray from (ox, oy) toward the centre (cx, cy) of a shape with
// half-extents hw, hh enters its outline; false (nothing set) when (ox, oy)
// lies inside the shape or the shape has no size.
bool outline_hit(int shape, double hw, double hh, double cx, double cy, double ox, double oy, double* x,
                 double* y);

// The geometry of g's shown nodes on the page; sets g's extreme nodes
// (bounding_box).  Nothing when g shows no node or the font can't be loaded.
std::optional<picture_layout> layout_picture(graph* g);

enum class picture_format { svg, pdf, png };

// The picture file in format: a PNG at scale pixels a point; a PDF dated at
// date (seconds, UTC) when given.  Nothing when cairo fails.
std::optional<std::string> picture_file(const picture_layout& p, picture_format format, double scale,
                                        std::optional<std::time_t> date);

// Write current_graph's picture to file through openok, as save_ps does (a
// zoomed view: only the nodes wholly on the screen); notices for settings
// that can't make one.  save_png writes the screen when png_scale is 0.
void save_svg(const char* file);
void save_pdf(const char* file);
void save_png(const char* file);

// The screen as it shows (palette applied) as PNG file bytes.
std::optional<std::string> screen_png();

void reset_picture_state();  // png_scale 0; replace_without_asking and fixed_picture_dates off

// ------------------------------------------------ the morph as a film (save_film.cpp)

// Frames gathered for a film: each the drawing area's pixels (palette numbers).
struct film {
    int width = 0, height = 0;                      // of every frame
    std::vector<std::vector<std::uint8_t>> frames;  // width * height palette numbers each, rows from the top
};

// Takes the drawing area of the frame buffer as the next frame of f.
void add_film_frame(film& f);

// f as an animated GIF89a: the screen's palette, each frame shown delay_cs
// hundredths of a second, played once.  Nothing when giflib fails or f has no frame.
std::optional<std::string> film_gif(const film& f, int delay_cs);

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
    std::FILE* in;    // keys: raw single keys when a terminal, else one character each; end of input is "n"
    std::FILE* out;   // messages and questions, or null for the transcript alone
    bool ask = true;  // false when no one is there to answer (started from the desktop)
};

// Reads config.vx3 from the current directory, else from $VXHOME; without
// either holds the first-start dialogue (colour screen? create the file?),
// or, when it may not ask, takes the colour screen and creates nothing.
// Returns whether a file was read.  Runs before graphics start.  The console
// variant is for tests.
bool read_config(bool ask = true);
bool read_config(const config_console& console);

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

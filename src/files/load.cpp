// Loading a network: the table of readers, the choice of one by load_type or by
// the name's extension, read_file (which names the new graph and builds its save
// order), and the typed load commands of the load menu.  Owns load_type.
#include "files/files.h"
#include "files/files_internal.h"

#include <new>
#include <string>

#include "ui/dialog.h"
#include "ui/settings.h"
#include "ui/status.h"

int load_type = 0;

namespace {

// One reader of read_file: its load_type and the extension (compared as a prefix
// of the name's extension, ignoring ASCII case) that chooses it.
struct load_format {
    int type;         // the load_type value
    const char* ext;  // an extension that chooses it; "" for the native reader, which takes all others
    graph* (*reader)(const char* file, char replacep);
    bool (*accepts)(const char* file);  // null, or what the file must also be to be chosen
};

// A new format is one more row, tried in order.  A CSV node table ("nodes.csv")
// comes before the node lists' "nod"; an XML file is GraphML only with a graphml root.
constexpr load_format load_formats[] = {
    {1, "", read_vx, nullptr},
    {2, "cgo", read_cgo, nullptr},
    {7, "nodes.csv", read_csv, nullptr},
    {3, "nod", read_nod, nullptr},
    {4, "net", read_pajek, nullptr},
    {5, "dl", read_dl, nullptr},
    {6, "graphml", read_graphml, nullptr},
    {6, "xml", read_graphml, is_graphml_file},
    {7, "csv", read_csv, nullptr},
};

const load_format* format_of(int type) {
    for (const load_format& f : load_formats)
        if (f.type == type) return &f;
    return nullptr;
}

}  // namespace

int type_by_extension(std::string_view file) {
    const std::size_t stem = file_stem(file).size();
    if (stem + 1 >= file.size()) return 0;  // no '.' in the file's own name, or nothing after it
    const std::string_view ext = file.substr(stem + 1);
    // Any case of the letters: "net.Cgo" is an SCGO file as "net.cgo" and "NET.CGO" are.
    for (const load_format& f : load_formats)
        if (*f.ext && begins_ignoring_ascii_case(ext, f.ext) &&
            (!f.accepts || f.accepts(std::string(file).c_str())))
            return f.type;
    return load_formats[0].type;
}

graph* read_file(const char* file, int replacep) {
    if (load_type == 0) {
        load_type = type_by_extension(file);
        if (load_type == 0) {
            info_box("Can't determine file type without extension.");
            return nullptr;
        }
    }
    components_old = 1;
    const load_format* format = format_of(load_type);
    if (!format) format = &load_formats[0];  // a value no command sets: read as native
    graph* g = format->reader(file, static_cast<char>(replacep != 0));
    if (!g) return nullptr;  // the reader has told the user
    try {
        g->name = file_stem(file);
    } catch (const std::bad_alloc&) {
        fatal_alloc("Not enough space for filename.");
    }
    build_saveorder(g);
    return g;
}

void do_load(const char* ext) {
    const std::string stem = default_file;
    const std::string offered = stem + "." + ext;
    const std::string prompt = stem.empty() ? "File to load: " : "File to load (default " + offered + "): ";
    std::optional<std::string> answer = bargets(prompt);
    if (!answer) return;
    if (!answer->empty() && answer->back() == '\n') answer->pop_back();
    if (answer->empty() && !stem.empty()) *answer = offered;
    read_file(answer->c_str(), 1);
}

void do_load_vx() {
    load_type = 1;
    do_load("vx");
}

void do_load_drest() {
    load_type = 2;
    do_load("cgo");
}

void do_load_nod() {
    load_type = 3;
    do_load("nod");
}

void do_load_smart() {
    load_type = 0;
    do_load("vx");
}

void reset_load_state() {
    load_type = 0;
    coords_choice = -1;
}

// Exporting by extension (Alt+E): the table of extensions and their writers,
// and do_export, which asks "Export to file:" and writes the current network
// with the writer the answer's extension names.  Writes no state of its own.
#include "files/files.h"
#include "files/files_internal.h"

#include <string>
#include <vector>

#include "draw/draw.h"
#include "ui/dialog.h"
#include "ui/settings.h"
#include "ui/status.h"

namespace {

// One format the export writes: the extension that names it (compared whole,
// ignoring ASCII case) and its writer.  A new format is one more row.
struct export_format {
    const char* ext;
    void (*writer)(const char* file);
};

// The PostScript picture as its extension names it: a page, or encapsulated.
void save_ps_as(const char* file, std::int16_t encapsulate) {
    const std::int16_t setting = encapsulated;
    encapsulated = encapsulate;
    save_ps(file);
    encapsulated = setting;
}
void save_ps_page(const char* file) {
    save_ps_as(file, 0);
}
void save_eps(const char* file) {
    save_ps_as(file, 1);
}

constexpr export_format export_formats[] = {
    {"net", save_pajek}, {"dl", save_dl},   {"graphml", save_graphml}, {"csv", save_csv}, {"vx", save_vexlo},
    {"cgo", save_drest}, {"nod", save_nod}, {"ps", save_ps_page},      {"eps", save_eps}, {"hgl", save_hpgl},
    {"gif", save_gif},   {"svg", save_svg}, {"pdf", save_pdf},         {"png", save_png},
};

const export_format* format_named(std::string_view file) {
    const std::size_t stem = file_stem(file).size();
    if (stem >= file.size()) return nullptr;
    const std::string_view ext = file.substr(stem + 1);
    for (const export_format& f : export_formats)
        if (same_ignoring_ascii_case(ext, f.ext)) return &f;
    return nullptr;
}

}  // namespace

void (*export_writer(std::string_view file))(const char* file) {
    const export_format* format = format_named(file);
    return format ? format->writer : nullptr;
}

std::string export_extensions() {
    std::string known;
    for (const export_format& f : export_formats)
        known += std::string(known.empty() ? "" : " ") + "." + f.ext;
    return known;
}

void do_export() {
    if (!ready_to_save()) return;
    std::optional<std::string> answer = bargets("Export to file:");
    if (!answer) return;
    if (!answer->empty() && answer->back() == '\n') answer->pop_back();
    const export_format* format = format_named(*answer);
    if (!format) {
        // The known extensions in lines that fit the notice, however many the table grows to.
        std::vector<std::string> lines = {"Unknown extension. Export writes files ending in"};
        std::string line;
        for (const export_format& f : export_formats) {
            if (line.size() > 40) {
                lines.push_back(line);
                line.clear();
            }
            line += std::string(line.empty() ? "" : " ") + "." + f.ext;
        }
        lines.push_back(line + ".");
        std::vector<const char*> msgs;
        for (const std::string& l : lines) msgs.push_back(l.c_str());
        const char* ok[] = {"Ok"};
        dialog_m_box(msgs.data(), static_cast<int>(msgs.size()), ok, 1, nullptr, 0);
        return;
    }
    format->writer(answer->c_str());
    if (format->writer == save_vexlo) display_graph(current_graph);  // as the save menu's Vexlo does
}

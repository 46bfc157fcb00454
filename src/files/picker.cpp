// The file picker "File menu": gathers the current directory's subdirectories
// and network files (gather_picker_list), shows them in a dialog, enters a
// chosen directory (which stays the current one) or loads a chosen file.
// Every file system call takes an error_code: nothing here throws.
#include "files/files.h"

#include <fnmatch.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <new>
#include <system_error>

#include "platform/platform.h"
#include "ui/dialog.h"
#include "ui/screen.h"
#include "ui/status.h"

namespace {

// A CSV file is listed unless it is the node table of another (it loads with it).
bool not_node_table(const std::filesystem::path& file) {
    return ::fnmatch("*.nodes.csv", file.filename().c_str(), FNM_CASEFOLD) != 0;
}

bool graphml_file(const std::filesystem::path& file) {
    return is_graphml_file(file.c_str());
}

// The names of network files; a new format adds its pattern here.  They match as
// shell patterns ignoring the case of ASCII letters (the program runs in the C
// locale), so NET.CGO is listed beside net.cgo.  A pattern may also ask the file.
struct picker_pattern {
    const char* glob;
    bool (*accepts)(const std::filesystem::path& file);  // null: the name is enough
};
constexpr picker_pattern picker_patterns[] = {
    {"*.vx*", nullptr},        {"*.dat", nullptr},      {"*.pic", nullptr}, {"*.cgo", nullptr},
    {"*.nod", nullptr},        {"*.net", nullptr},      {"*.dl", nullptr},  {"*.graphml", nullptr},
    {"*.csv", not_node_table}, {"*.xml", graphml_file},
};

constexpr const char* up_label = "../";

bool network_file(const std::string& name, const std::filesystem::path& file) {
    for (const picker_pattern& p : picker_patterns)
        if (::fnmatch(p.glob, name.c_str(), FNM_CASEFOLD) == 0 && (!p.accepts || p.accepts(file)))
            return true;
    return false;
}

// Whether the user may enter the directory: it can be searched.
bool enterable(const std::filesystem::path& dir) {
    return ::access(dir.c_str(), X_OK) == 0;
}

// Where text may be cut: not inside a UTF-8 sequence.
bool cut_point(std::string_view text, std::size_t i) {
    return i == 0 || i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
}

// text shortened from the left to "..." and its end, so that it is at most
// `room` pixels wide in the current text style.
std::string fit_from_left(std::string_view text, int room) {
    if (textwidth(text) <= room) return std::string(text);
    for (std::size_t from = 1; from < text.size(); ++from) {
        if (!cut_point(text, from)) continue;
        std::string shown = "..." + std::string(text.substr(from));
        if (textwidth(shown) <= room) return shown;
    }
    return "...";
}

// text shortened in the middle (its first character kept, so that typing it
// still picks the label) to at most `room` pixels wide.
std::string fit_in_middle(std::string_view text, int room) {
    if (textwidth(text) <= room) return std::string(text);
    for (std::size_t keep = text.size() - 1; keep >= 1; --keep) {
        std::size_t head = keep - keep / 2;  // the larger half, at least the first character
        while (head < text.size() && !cut_point(text, head)) ++head;
        std::size_t tail = std::max(text.size() - keep / 2, head);
        while (tail < text.size() && !cut_point(text, tail)) ++tail;
        std::string shown = std::string(text.substr(0, head)) + "..." + std::string(text.substr(tail));
        if (textwidth(shown) <= room) return shown;
    }
    return "...";
}

// The widest text a dialog line or label can show: the box is at most the viewport
// less 6 pixels wide, less its margins and the paging strip of a long list.
int dialog_room() {
    return curmaxx - 6 - 2 * menu_hmargin - 2 - 10;
}

}  // namespace

void insert(std::string newstr, std::vector<std::string>& files, std::size_t low, std::size_t high) {
    high = std::min(high, files.size());
    low = std::min(low, high);
    const auto at = std::upper_bound(files.begin() + static_cast<std::ptrdiff_t>(low),
                                     files.begin() + static_cast<std::ptrdiff_t>(high), newstr);
    files.insert(at, std::move(newstr));
}

bool gather_picker_list(const std::string& dir, picker_list& list) {
    list = picker_list{};
    try {
        list.names.emplace_back("Cancel");
        std::vector<std::string> files;
        std::error_code ec;
        std::filesystem::directory_iterator it(dir, ec);
        list.readable = !ec;
        for (const std::filesystem::directory_iterator end; !ec && it != end; it.increment(ec)) {
            std::string name = it->path().filename().string();
            if (name.empty() || name[0] == '.') continue;  // hidden by the usual convention
            std::error_code status_ec;
            const std::filesystem::file_status st = it->status(status_ec);  // links followed
            if (status_ec) continue;  // a broken link, or an entry that vanished
            if (std::filesystem::is_directory(st)) {
                if (enterable(it->path())) list.names.push_back(name + "/");
            } else if (std::filesystem::is_regular_file(st) && network_file(name, it->path())) {
                files.push_back(std::move(name));
            }
        }
        // Byte order (std::string compares as unsigned bytes); stable, so equal names keep their arrival.
        std::stable_sort(list.names.begin() + 1, list.names.end());
        insert(up_label, list.names, 1, list.names.size());
        std::stable_sort(files.begin(), files.end());
        list.first_file = list.names.size();
        list.names.reserve(list.names.size() + files.size());
        for (std::string& f : files) list.names.push_back(std::move(f));
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void spaceerror(std::vector<std::string>& files) {
    barmsg("Error: out of space reading directory");
    wait_for_key();
    std::vector<std::string>().swap(files);
}

void do_dirload() {
    for (;;) {
        std::error_code ec;
        const std::filesystem::path here = std::filesystem::current_path(ec);
        if (ec) {
            info_box("Cannot read the current directory.");
            return;
        }
        picker_list list;
        if (!gather_picker_list(".", list)) {
            spaceerror(list.names);
            return;
        }
        // Long paths and names are shortened on the screen only; the real name is entered or loaded.
        settextstyle(font, horiz_dir, size);
        const int room = dialog_room();
        const std::string message =
            "Load from " + fit_from_left(here.string(), room - textwidth("Load from :")) + ":";
        std::vector<std::string> shown;
        shown.reserve(list.names.size());
        for (const std::string& name : list.names) shown.push_back(fit_in_middle(name, room));
        std::vector<const char*> labels;
        labels.reserve(shown.size());
        for (const std::string& s : shown) labels.push_back(s.c_str());
        const int choice =
            dialog_box(message.c_str(), labels.data(), static_cast<int>(labels.size()), nullptr, 0);
        if (choice <= 0) return;  // "Cancel", or the dialog was cancelled
        const std::string& name = list.names[static_cast<std::size_t>(choice)];
        if (static_cast<std::size_t>(choice) < list.first_file) {
            const std::string target = name.substr(0, name.size() - 1);  // without its '/'; "../" is ".."
            std::filesystem::current_path(target, ec);
            if (ec) info_box(("Cannot enter directory " + target + ".").c_str());
            continue;  // the new directory's list, or the same one again
        }
        load_type = 0;
        read_file(name.c_str(), 1);
        return;
    }
}

// Saving: the file writer that replaces a file only once its new content is
// safely on disk (save_file, open_replacing), the overwrite question openok,
// the save dialog generic_save, the native save command do_save and the
// release question of a changed network (ask_to_save).
#include "files/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <utility>

#include "draw/draw.h"
#include "ui/dialog.h"
#include "ui/settings.h"
#include "ui/status.h"

save_file::save_file(std::string target, std::string temp, std::FILE* fp)
    : target_(std::move(target)), temp_(std::move(temp)), fp_(fp) {}

save_file::save_file(save_file&& other) noexcept
    : target_(std::move(other.target_)),
      temp_(std::move(other.temp_)),
      fp_(std::exchange(other.fp_, nullptr)) {}

save_file& save_file::operator=(save_file&& other) noexcept {
    if (this != &other) {
        discard();
        target_ = std::move(other.target_);
        temp_ = std::move(other.temp_);
        fp_ = std::exchange(other.fp_, nullptr);
    }
    return *this;
}

save_file::~save_file() {
    discard();
}

void save_file::discard() {
    if (!fp_) return;
    std::fclose(fp_);
    fp_ = nullptr;
    ::unlink(temp_.c_str());
}

bool save_file::finish() {
    if (!fp_) return false;
    bool ok = std::fflush(fp_) == 0 && !std::ferror(fp_);
    ok = ok && ::fsync(fileno(fp_)) == 0;
    ok = std::fclose(fp_) == 0 && ok;
    fp_ = nullptr;
    ok = ok && std::rename(temp_.c_str(), target_.c_str()) == 0;
    if (!ok) {
        ::unlink(temp_.c_str());
        return false;
    }
    // The rename itself is made durable by syncing the directory; a failure here
    // no longer endangers the old file, which is already replaced whole.
    const std::size_t slash = target_.find_last_of('/');
    const std::string dir = slash == std::string::npos ? "." : (slash == 0 ? "/" : target_.substr(0, slash));
    if (const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

save_file open_replacing(const std::string& target) {
    std::string path = target;
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists) {
        struct stat lst {};
        if (::lstat(path.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
            // Replace the file the link points at, so that the link stays a link.
            if (char* real = ::realpath(path.c_str(), nullptr)) {
                path = real;
                std::free(real);
            }
        }
        if (!S_ISREG(st.st_mode) || ::access(path.c_str(), W_OK) != 0) return {};
    }
    std::string temp = path + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return {};
    mode_t mode;
    if (exists) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    ::fchmod(fd, mode);
    std::FILE* fp = ::fdopen(fd, "w");
    if (!fp) {
        ::close(fd);
        ::unlink(temp.c_str());
        return {};
    }
    return save_file(path, std::move(temp), fp);
}

bool replace_without_asking = false;

save_file openok(const char* file) {
    if (std::FILE* f = replace_without_asking ? nullptr : std::fopen(file, "r")) {
        std::fclose(f);
        const std::string ask = "File " + std::string(file) + " exists. Do you want to overwrite it?";
        if (y_or_n_dialog(ask.c_str(), 1) != 1) return {};
    }
    save_file out = open_replacing(file);
    if (!out) info_box(("Cannot open file " + std::string(file) + " for writing.").c_str());
    return out;
}

bool close_saved(save_file& out) {
    const std::string name = out.target();
    if (out.finish()) return true;
    info_box(("Cannot write file " + name + ".").c_str());
    return false;
}

bool ready_to_save() {
    graph* g = current_graph;
    if (g->size == 0) {
        info_box("There are no nodes to save.");
        return false;
    }
    if (g->size < g->fullsize) {
        const char* msgs[] = {"Warning: Some nodes are not shown and will not be saved.", "Continue?"};
        const char* labels[] = {"Yes", "No"};
        if (dialog_m_box(msgs, 2, labels, 2, nullptr, 0) == 1) return false;
    }
    return true;
}

void generic_save(const char* fmt, const char* ext, void (*savefunc)(const char* file)) {
    graph* g = current_graph;
    if (!ready_to_save()) return;
    const std::string gname = g->name.value_or("");
    const std::string prompt = default_file[0] != '\0' ? "File to save in " + std::string(fmt) +
                                                             " format (default " + gname + "." + ext + "):"
                                                       : "File to save in " + std::string(fmt) + " format:";
    std::optional<std::string> answer = bargets(prompt);
    if (!answer) return;
    // Names are as long as the answer line allows; the default may be longer and is used whole.
    if (answer->empty()) *answer = gname + "." + ext;
    savefunc(answer->c_str());
}

void do_save() {
    generic_save("vx", "vx", save_vexlo);
    display_graph(current_graph);
}

void ask_to_save(graph*) {
    // Dismissing the question counts as not-No: the network is saved.
    if (y_or_n_dialog("Graph has changed - save it?", 0) != 0) do_save();
}

// Writing the configuration file: its text, the safe write (temporary file,
// then rename, keeping config.old) and the menu command save_config.
#include "files/files.h"

#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include "draw/draw.h"
#include "ui/dialog.h"
#include "ui/settings.h"
#include "ui/status.h"

std::string config_text(std::string_view date, bool full) {
    std::string t = "Vexlo 3 config file created ";
    t += date;
    t += "\n\n";
    t += colourp ? "colour = y\n" : "colour = n\n";
    if (colourp == 1) {
        for (const optstruct& row : opts) {
            if (row.readtype != opt_colour || !row.ival) continue;
            const int c = *row.ival;
            if (c < 0 || c > 15) continue;  // not a palette number: no line a reader could take back
            t += row.name;
            t += " = ";
            t += colormap[c];
            t += '\n';
        }
    }
    if (full) {
        t += arrows ? "\narrows = y\n" : "\narrows = n\n";
        t += shownames ? "names = y\n" : "names = n\n";
    }
    return t;
}

std::string config_date() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    char text[64];
    if (!localtime_r(&now, &local) || !std::strftime(text, sizeof text, "%a %b %e %H:%M:%S %Y", &local))
        return "(unknown date)";
    return text;
}

bool write_config_file(const std::string& path, std::string_view text, bool keep_old) {
    const std::string temporary = path + ".new";
    std::FILE* f = std::fopen(temporary.c_str(), "w");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    ok = std::fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (!ok) {
        std::remove(temporary.c_str());
        return false;
    }
    if (keep_old && path.size() >= 3) {
        const std::string old = path.substr(0, path.size() - 3) + "old";
        std::rename(path.c_str(), old.c_str());  // no previous file: nothing to keep
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

std::string config_save_path() {
    const char* home = std::getenv("VXHOME");
    // The directory separator is "/" here; an empty VXHOME counts as unset.
    if (home && *home) return std::string(home) + "/config.vx3";
    return "config.vx3";
}

void save_config() {
    std::string path = config_save_path();
    std::string question = "Change defaults in config file " + path + "?";
    if (y_or_n_dialog(question.data(), 0) != 1) return;
    std::string saving = "Saving defaults to " + path;
    barmsg(saving.data());
    // A failed write leaves the previous file in place; the user is told.
    if (!write_config_file(path, config_text(config_date(), true), true)) {
        std::string sorry = "Sorry, I can't write the config file " + path;
        info_box(sorry.data());
    }
}

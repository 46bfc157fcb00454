// The installed sample networks: where they are, found from the running
// program's own place, and the command line's fall-back on them, so that
// `vexlo karate.vx` opens the installed sample from any directory without a
// karate.vx of its own.  Writes nothing.
#include "shell/shell.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

// The build sets VEXLO_EXAMPLES_FROM_BIN to the samples' directory relative to
// the installed program's (from GNUInstallDirs, so a relocated tree still works).
#ifndef VEXLO_EXAMPLES_FROM_BIN
#error "VEXLO_EXAMPLES_FROM_BIN is set by the build (cmake/install.cmake)"
#endif

std::string installed_examples_dir() {
    std::error_code ec;
    const fs::path program = fs::read_symlink("/proc/self/exe", ec);
    if (ec || program.empty()) return "";
    return (program.parent_path() / VEXLO_EXAMPLES_FROM_BIN).lexically_normal().string();
}

std::string network_path(const std::string& name, const std::string& examples_dir) {
    // A name with a directory part means that very place; so does any entry
    // here of that name (a dangling link included), which the reader then reports on.
    if (name.empty() || examples_dir.empty() || name.find('/') != std::string::npos) return name;
    std::error_code ec;
    if (fs::symlink_status(name, ec).type() != fs::file_type::not_found) return name;
    const fs::path sample = fs::path(examples_dir) / name;
    return fs::is_regular_file(sample, ec) ? sample.string() : name;
}

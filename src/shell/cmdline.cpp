// The program's command line: `vexlo [options] [NETWORK]`.  Every option is
// one row of `options`; the first argument that is not an option names the
// network, and further ones are ignored.
#include "shell/shell.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/platform.h"

namespace {
// Turns the program's arguments into a command_line through a table whose rows pair an option's
// spelling with a function that stores its value. parse_args finds the row, works out where the
// value comes from and calls apply; build_usage prints the same rows, so a new row is parsed and
// listed in the help at once. start_session_io runs on the parsed result and opens the transcript
// before it loads the script.
struct option {
    const char* name;      // "--name"
    const char* argument;  // the value's name in the usage, or null for a switch
    // value is null for a row without an argument, so only rows that name one may read it.
    void (*apply)(command_line& c, const char* value);
    const char* help;  // one line for the usage
};

constexpr option options[] = {
    {"--script", "FILE", [](command_line& c, const char* v) { c.script = v; },
     "replay the actions in FILE with no window"},
    {"--transcript", "FILE", [](command_line& c, const char* v) { c.transcript = v; },
     "write the session transcript to FILE"},
    {"--seed", "N",
     [](command_line& c, const char* v) {
         std::uint32_t n = 0;
         const char* end = v + std::strlen(v);
         const auto [stop, ec] = std::from_chars(v, end, n);
         // The whole text must be the number: "12x" stops before the end, "-1" has no digits where
         // an unsigned number starts, and 4294967296 overflows. The seed is then left as it was,
         // and the flag carries the failure out because apply returns nothing.
         c.seed_error = ec != std::errc{} || stop != end || v == end;
         if (!c.seed_error) c.seed = n;
     },
     "start the random numbers from N (repeatable layouts)"},
    {"--desktop", nullptr, [](command_line& c, const char*) { c.desktop = true; },
     "started from the desktop: ask nothing on a terminal"},
    {"--layout", "L", [](command_line& c, const char* v) { c.layouts.emplace_back(v); },
     "batch: lay out by L (circle random anneal jiggle mds user lr ud rotate=DEG fit); repeatable"},
    {"--measures", nullptr, [](command_line& c, const char*) { c.measures = true; },
     "batch: print the measures, NAME<TAB>VALUE a line"},
    {"--export", "FILE", [](command_line& c, const char* v) { c.exports.emplace_back(v); },
     "batch: write the network or its picture, by the extension; repeatable"},
    {"--field", "NAME", [](command_line& c, const char* v) { c.field = v; },
     "batch: the field that colours and shapes the nodes"},
    {"--set", "SETTING", [](command_line& c, const char* v) { c.sets.emplace_back(v); },
     "\"NAME = VALUE\": a setting or option row, set before loading; repeatable"},
    {"--morph", "SECOND", [](command_line& c, const char* v) { c.morph = v; },
     "batch: the morph from NETWORK to SECOND; a .gif export is its film"},
    {"--png-scale", "N", [](command_line& c, const char* v) { c.png_scale = v; },
     "batch: a .png export is the vector picture at N pixels a point"},
    {"--help", nullptr, [](command_line& c, const char*) { c.help = true; }, "print this help and stop"},
    {"--version", nullptr, [](command_line& c, const char*) { c.version = true; },
     "print the version and stop"},
};

std::string build_usage() {
    std::string s =
        "usage: vexlo [options] [NETWORK]\n"
        "       vexlo [--seed N] [--set SETTING]... [--field NAME] [--layout L]... [--measures]\n"
        "             [--morph SECOND] [--export FILE]... [--png-scale N] NETWORK\n";
    for (const option& o : options) {
        std::string left = std::string("  ") + o.name + (o.argument ? std::string(" ") + o.argument : "");
        // Pads the left column to 26 characters, or to two blanks past a longer entry: "  --seed
        // N" has 10, so 16 blanks follow.
        left.resize(std::max<std::size_t>(left.size() + 2, 26), ' ');
        s += left + o.help + "\n";
    }
    return s;
}
}  // namespace

const char* usage_text() {
    // Static, so the pointer handed out stays valid after the return and the text is built only
    // once.
    static const std::string text = build_usage();
    return text.c_str();
}

bool parse_args(int argc, const char* const* argv, command_line* out, std::string* error) {
    *out = command_line{};
    bool options_end = false;  // after "--" every argument is a name
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // A lone "-" and an empty argument are shorter than two characters and so count as names.
        if (options_end || arg.size() < 2 || arg[0] != '-') {
            if (out->network.empty()) out->network = arg;
            continue;
        }
        if (arg == "--") {
            options_end = true;
            continue;
        }
        // Without '=' find gives npos and substr keeps the whole argument.
        std::string_view name = arg.substr(0, arg.find('='));
        const option* found = nullptr;
        for (const option& o : options)
            if (name == o.name) found = &o;
        if (!found) {
            *error = "unknown option " + std::string(arg);
            return false;
        }
        const char* value = nullptr;
        if (name.size() < arg.size()) {  // --name=value
            // For "--seed=5" the name has 6 characters, so the value starts at offset 7. "--seed="
            // gives an empty string, not null.
            value = argv[i] + name.size() + 1;
            if (!found->argument) {
                *error = std::string(name) + " takes no value";
                return false;
            }
        } else if (found->argument) {
            if (i + 1 >= argc) {
                *error = std::string(name) + " needs " + found->argument;
                return false;
            }
            // The next argument is taken even when it starts with '-', and the increment keeps the
            // loop from reading it again.
            value = argv[++i];
        }
        found->apply(*out, value);
        if (out->seed_error) {
            *error = "--seed needs a whole number from 0 to 4294967295";
            return false;
        }
    }
    return true;
}

bool start_session_io(const command_line& c, std::string* error) {
    if (!c.transcript.empty() && !transcript_open(c.transcript.c_str())) {
        *error = c.transcript + ": cannot write the transcript";
        return false;
    }
    // Without a script standard output gets no transcript, but a file opened above still does.
    if (c.script.empty()) return true;
    if (!script_load(c.script.c_str(), error)) return false;
    // A replayed session's transcript goes to the standard output unless a file was named.
    transcript_to_stdout(c.transcript.empty());
    return true;
}

// vexlo: draws and analyses social networks.  main reads the command line,
// opens the session's script and transcript, and hands over to the start-up
// (src/shell/startup.cpp), which ends the program through Quit, or to a
// batch run (src/shell/batch.cpp), whose status it returns.
#include <cstdio>
#include <string>

#include "shell/shell.h"

int main(int argc, char** argv) {
    command_line c;
    std::string error;
    if (!parse_args(argc, argv, &c, &error)) {
        std::fprintf(stderr, "vexlo: %s\n%s", error.c_str(), usage_text());
        return 2;
    }
    if (c.help) {
        std::fputs(usage_text(), stdout);
        return 0;
    }
    if (c.version) {
        std::printf("vexlo %s\n", VEXLO_VERSION);
        return 0;
    }
    if (is_batch(c)) {
        error = batch_usage_error(c);
        if (error.empty() && !c.script.empty()) error = "--script does not go with a batch run";
        if (!error.empty()) {
            std::fprintf(stderr, "vexlo: %s\n", error.c_str());
            return 2;
        }
        if (!c.transcript.empty() && !start_session_io(c, &error)) {
            std::fprintf(stderr, "vexlo: %s\n", error.c_str());
            return 2;
        }
        return run_batch(c);
    }
    error = window_usage_error(c);
    if (!error.empty() || !start_session_io(c, &error)) {
        std::fprintf(stderr, "vexlo: %s\n", error.c_str());
        return 2;
    }
    startup_args start;
    start.sets = &c.sets;
    if (!c.network.empty()) start.file = c.network.c_str();
    start.seed = c.seed;
    start.desktop = c.desktop;
    return vexlo_start(start);
}

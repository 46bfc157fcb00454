// Four small menu commands of the shell: Quit, the shell excursion ("Dos"),
// the about box and the "not yet implemented" notice.
#include "shell/shell.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "draw/draw.h"
#include "model/model.h"
#include "platform/platform.h"
#include "ui/dialog.h"
#include "ui/mouse.h"

extern char** environ;

namespace {

// The about box: the version line, eight lines of credits, and the key hint
// that only the standing box of the start-up shows.
const char* const about_lines[] = {
    "Vexlo 3.3, April 20, 2002",
    "",
    ("Vexlo " VEXLO_VERSION),  // one line: the name and the version
    "draws and analyses social networks:",
    "load a network, let Vexlo place its nodes,",
    "edit and style the drawing, measure its",
    "structure and print it.",
    "Please cite Vexlo and its version in your papers.",
    "",
    "(Hit any key to continue)",
};
constexpr int about_count = sizeof about_lines / sizeof about_lines[0];

// Runs the user's shell ($SHELL, else /bin/sh) in the terminal and waits for
// it.  Like the standard system call, Vexlo itself ignores SIGINT and SIGQUIT
// meanwhile, so that Ctrl+C in the shell reaches the shell only.
void run_shell() {
    const char* shell = std::getenv("SHELL");
    if (!shell || !*shell) shell = "/bin/sh";
    char* argv[] = {const_cast<char*>(shell), nullptr};

    struct sigaction ignore {
    }, old_int{}, old_quit{};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGINT, &ignore, &old_int);
    sigaction(SIGQUIT, &ignore, &old_quit);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGQUIT);
    posix_spawnattr_setsigdefault(&attr, &defaults);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    if (posix_spawn(&pid, shell, nullptr, &attr, argv, environ) == 0) {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    } else {
        std::printf("\nSorry, I can't start %s\n", shell);
    }
    posix_spawnattr_destroy(&attr);
    sigaction(SIGINT, &old_int, nullptr);
    sigaction(SIGQUIT, &old_quit, nullptr);
}

}  // namespace

void do_quit() {
    if (y_or_n_dialog("Really quit?", 0) == 1) quit_program();
}

void quit_program() {
    destroy_graph(current_graph);  // asks "Graph has changed - save it?" when it has
    current_graph = nullptr;
    cleardevice();
    closegraph();
    restorecrtmode();
    delete_mouse();
    std::fflush(nullptr);
    std::exit(0);
}

void do_dos() {
    // Without a terminal (a replayed script, or started from a desktop) there
    // is nowhere to run a shell: the command does nothing.
    if (headless() || !isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) return;
    cleardevice();
    restorecrtmode();
    std::printf("Type \"exit\" to get back to Vexlo.");
    std::fflush(stdout);
    run_shell();
    setgraphmode(getgraphmode());
    if (mouse) mouse->reset();
    display_graph(current_graph);
    if (mouse) mouse->showcursor();
}

void do_about() {
    if (mouse_ready == 0) {
        // During start-up: every line, no buttons; the box stays on the screen.
        dialog_m_box(about_lines, about_count, nullptr, 0, nullptr, -1);
        return;
    }
    static const char* const ok[] = {"ok"};
    // "ok" is the default, so Enter closes the box too.
    dialog_m_box(about_lines, about_count - 1, ok, 1, nullptr, 0);
}

void nyi() {
    info_box("Sorry, this function is not yet implemented.");
}

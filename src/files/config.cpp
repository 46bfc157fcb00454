// Reading settings: the configuration file reader (from memory, with a thin
// file wrapper; each line goes to parse_option), and the console dialogue of
// the first start when no configuration file exists.
#include "files/files.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "platform/platform.h"
#include "ui/settings.h"

namespace {

std::string_view trim(std::string_view s) {
    s = skip_blanks(s);
    while (!s.empty() && is_blank(s.back())) s.remove_suffix(1);
    return s;
}

// --------------------------------------------------------- the console phase

// The value of VXHOME, or null when it is unset; an empty value counts as unset
// (it would name the root directory).
const char* vxhome() {
    const char* home = std::getenv("VXHOME");
    return home && *home ? home : nullptr;
}

void console_say(const config_console& console, std::string_view text) {
    console_write(console.out, text);
}

// Puts a terminal back the way it was found, whatever happens while a key is read.
struct terminal_mode_guard {
    int fd;
    termios saved;
    ~terminal_mode_guard() { tcsetattr(fd, TCSANOW, &saved); }
};

// One key: from a terminal without echo and without waiting for Enter (Ctrl+C
// is a key like any other here, so the terminal is never left raw); from a
// pipe or file the next character that is not a line end.  EOF at the end.
int console_key(std::FILE* in) {
    const int fd = fileno(in);
    termios saved{};
    if (fd >= 0 && isatty(fd) && tcgetattr(fd, &saved) == 0) {
        const terminal_mode_guard guard{fd, saved};
        termios raw = saved;
        raw.c_lflag &= ~(ICANON | ECHO | ISIG);
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        if (tcsetattr(fd, TCSANOW, &raw) != 0) return EOF;
        unsigned char c = 0;
        ssize_t n;
        do n = read(fd, &c, 1);
        while (n < 0 && errno == EINTR);
        return n == 1 ? c : EOF;
    }
    // Piped answers may come one a line ("y\ny\n"): line ends are not answers.
    int c;
    do c = std::fgetc(in);
    while (c == '\n' || c == '\r');
    return c;
}

// Asks a yes/no question on the console; end of input answers no.
bool console_ask(const config_console& console, std::string_view question) {
    if (console.out) {
        std::fwrite(question.data(), 1, question.size(), console.out);
        std::fflush(console.out);
    }
    transcript("prompt: " + std::string(trim(question)));
    const int key = console_key(console.in);
    const bool yes = key == 'y' || key == 'Y';
    if (key == EOF)
        transcript("answer: n (end of input)");
    else if (key >= ' ' && key < 127)
        transcript(std::string("answer: ") + static_cast<char>(key));
    else
        transcript("answer: (key " + std::to_string(key) + ")");
    return yes;
}

// The whole file, or false when it can't be opened or read.
bool read_whole_file(const std::string& path, std::string* text) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    text->clear();
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text->append(buffer, n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

}  // namespace

std::FILE* console_out() {
    return headless() ? nullptr : stdout;
}

void console_write(std::FILE* out, std::string_view text) {
    if (out) {
        std::fwrite(text.data(), 1, text.size(), out);
        std::fflush(out);
    }
    while (!text.empty()) {
        const std::size_t nl = text.find('\n');
        const std::string_view line = text.substr(0, nl);
        if (!line.empty()) transcript("console: " + std::string(line));
        if (nl == std::string_view::npos) break;
        text.remove_prefix(nl + 1);
    }
}

void apply_config_text(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = pos;
        while (end < text.size() && end - pos < config_line_limit)
            if (text[end++] == '\n') break;
        std::string_view piece = text.substr(pos, end - pos);
        pos = end;
        piece = piece.substr(0, piece.find('\0'));  // a line is read as C text: it ends at a zero byte
        parse_option(piece);
        if (piece.starts_with("colour") || piece.starts_with("color")) set_up_colours();
    }
}

bool read_config(const config_console& console) {
    std::string text;
    const char* home = vxhome();
    if (read_whole_file("config.vx3", &text) ||
        (home && read_whole_file(std::string(home) + "/config.vx3", &text))) {
        apply_config_text(text);
        return true;
    }
    if (!console.ask) {
        // No one to answer: the answers a desktop user would most likely give (a
        // colour screen, no file yet); the start-up says how to write one.
        colourp = 1;
        set_up_colours();
        return false;
    }
    std::string notice = "I can't find the file CONFIG.VX3 here";
    if (home)
        notice += " or in " + std::string(home) + "\n";
    else
        notice += ", and you don't have\nthe environment variable VXHOME set.\n";
    console_say(console, notice);
    colourp = console_ask(console, "Do you have a colour screen? [y|n] ") ? 1 : 0;
    set_up_colours();
    const bool create = console_ask(console, "\nDo you want to create a config file? [y|n] ");
    // The keys are not echoed: end the question's line, so that later output starts on a line of its own.
    console_write(console.out, "\n");
    if (!create) return false;
    // The first-start file always goes to the current directory, even when VXHOME is set.
    if (!write_config_file("config.vx3", config_text(config_date(), false), false))
        console_say(console, "Sorry, I can't write a config file here.\n");
    return false;
}

bool read_config(bool ask) {
    return read_config(config_console{stdin, console_out(), ask});
}

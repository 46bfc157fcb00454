// The keyboard buffer behind kbhit and getch.  Backends append key codes
// (a plain key is its character, an extended key is 0 then its scan code);
// the program reads them one code at a time.
#include "platform/platform.h"
#include "platform/platform_internal.h"

#include <termios.h>
#include <unistd.h>

#include <deque>

namespace {
std::deque<unsigned char> keys;  // codes typed and not yet read, oldest first
unsigned long reads = 0;         // codes returned by getch

// A window keeps at most this many codes, like a keyboard buffer; keys typed
// beyond it while the program is busy are dropped.  Scripts are not limited.
constexpr std::size_t window_capacity = 256;

bool room_for(std::size_t n) {
    return headless() || keys.size() + n <= window_capacity;
}

// In text mode (no window on show, no script) keys come from the terminal, one
// at a time, without echo and without waiting for Enter.
int terminal_key() {
    termios old{};
    bool tty = isatty(STDIN_FILENO) && tcgetattr(STDIN_FILENO, &old) == 0;
    if (tty) {
        termios raw = old;
        raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        raw.c_cc[VMIN] = 1;
        raw.c_cc[VTIME] = 0;
        tcsetattr(STDIN_FILENO, TCSANOW, &raw);
    }
    unsigned char c = 0;
    ssize_t n = read(STDIN_FILENO, &c, 1);
    if (tty) tcsetattr(STDIN_FILENO, TCSANOW, &old);
    if (n != 1) return 27;  // no input left: Escape, the answer that changes nothing
    return c == '\n' ? 13 : c;
}
}  // namespace

void key_push(int code) {
    if (room_for(1)) keys.push_back(static_cast<unsigned char>(code));
}

bool key_push_extended(int scan) {
    if (!room_for(2)) return false;
    keys.push_back(0);
    keys.push_back(static_cast<unsigned char>(scan));
    return true;
}

bool keys_waiting() {
    return !keys.empty();
}

unsigned long key_reads() {
    return reads;
}

void reset_keyboard_state() {
    keys.clear();
    reads = 0;
}

int kbhit() {
    if (headless())
        headless_keys();
    else
        window_poll();
    return keys.empty() ? 0 : 1;
}

int getch() {
    for (;;) {
        if (kbhit()) {
            int code = keys.front();
            keys.pop_front();
            ++reads;
            return code;
        }
        if (headless())
            headless_wait_for_key();
        else if (window_showing())
            window_wait();
        else
            key_push(terminal_key());
    }
}

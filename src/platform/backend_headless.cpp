// The headless backend: replays a parsed script in script order.  Keys reach
// the keyboard buffer once every mouse action before them has been taken;
// mouse queries take one pending mouse action each; screenshot, wait and quit
// are barriers taken only when the program waits for input.  The script ends
// where the program waits with nothing left to give it.
#include "platform/platform.h"
#include "platform/platform_internal.h"

#include <cstdio>
#include <cstdlib>
#include <deque>

namespace {
bool running = false;                         // a script drives the program
std::deque<script_action> pending;            // actions not yet given to the program
bool mouse_taken = false;                     // a mouse query took an action since the last wait
bool consumed = false;                        // anything was given or read since the last wait
unsigned long reads_at_wait = 0;              // key_reads() at the last wait
int status_at_end = 0;                        // exit status where the script ends
const char* end_message = "end of script\n";  // what the standard error says there

bool is_mouse(const script_action& a) {
    return a.op == script_op::move || a.op == script_op::press || a.op == script_op::release;
}

// The keys at the head go to the keyboard buffer, as typed ahead.
void move_keys() {
    while (!pending.empty() && pending.front().op == script_op::key) {
        key_push(pending.front().code);
        pending.pop_front();
    }
}

void take_mouse() {
    const script_action& a = pending.front();
    if (a.op == script_op::move)
        mouse_driver_move(a.x, a.y);
    else
        mouse_driver_button(a.button, a.op == script_op::press);
    pending.pop_front();
    consumed = true;
    move_keys();
}

[[noreturn]] void end_script(int status) {
    std::fflush(stdout);
    std::exit(status);
}

void take_barrier() {
    script_action a = pending.front();
    pending.pop_front();
    consumed = true;
    if (a.op == script_op::screenshot && !write_png(a.file.c_str())) {
        // A screenshot the test or the user asked for must not go missing unnoticed.
        std::fprintf(stderr, "script line %d: cannot write the screenshot %s\n", a.line, a.file.c_str());
        end_script(2);
    }
    if (a.op == script_op::quit) end_script(0);
    move_keys();
}

bool head_is(bool (*test)(const script_action&)) {
    return !pending.empty() && test(pending.front());
}
bool is_barrier(const script_action& a) {
    return !is_mouse(a) && a.op != script_op::key;
}
}  // namespace

bool headless() {
    return running;
}

void headless_start(std::vector<script_action> actions, int end_status) {
    running = true;
    end_message = "end of script\n";
    status_at_end = end_status;
    pending.assign(actions.begin(), actions.end());
    mouse_taken = false;
    consumed = false;
    reads_at_wait = key_reads();
    move_keys();
}

void headless_keys() {
    move_keys();
}

std::size_t headless_pending() {
    return pending.size();
}

void headless_mouse_query() {
    if (!head_is(is_mouse)) return;
    take_mouse();
    mouse_taken = true;
}

void headless_wait() {
    if (key_reads() != reads_at_wait) consumed = true;
    if (head_is(is_barrier)) {
        take_barrier();
    } else if (head_is(is_mouse) && !mouse_taken) {
        take_mouse();  // a loop that polls only the keyboard still gets past mouse actions
    } else if (pending.empty() && !consumed) {
        // Nothing left, and the program took nothing since it last waited: it waits for good.
        std::fputs(end_message, stderr);
        end_script(status_at_end);
    }
    mouse_taken = false;
    consumed = false;
    reads_at_wait = key_reads();
}

void headless_wait_for_key() {
    if (head_is(is_barrier)) {
        take_barrier();
    } else if (head_is(is_mouse)) {
        take_mouse();
    } else if (!keys_waiting()) {
        std::fputs(end_message, stderr);
        end_script(status_at_end);
    }
}

void headless_without_input() {
    headless_start({}, 1);
    end_message = "vexlo: a batch run waited for input, which never comes\n";
}

// Tests run headless with an empty script; one that waits for input it never
// gave ends its process with status 1 instead of hanging or passing unseen.
void reset_headless_state() {
    headless_start({}, 1);
}

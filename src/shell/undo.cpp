// The undo history: the steps the event loop records around every command it
// dispatches, Ctrl+U and Ctrl+Y that walk them, the saved point the native
// writer marks, and the caps on what is kept.  Writes current_graph and the
// display settings when it puts a state back.
#include "shell/undo.h"

#include <deque>
#include <memory>
#include <new>
#include <string>

#include "draw/draw.h"
#include "shell/menus.h"
#include "ui/status.h"

std::size_t undo_memory_cap = std::size_t{256} << 20;

namespace {

// One step of either side: its name and the state to put back.
struct step {
    std::string name;                            // what the user did, as the status line says it
    std::shared_ptr<const program_state> state;  // before the step (undo side), after it (redo side)
    std::size_t bytes = 0;                       // state_bytes of state
};

std::deque<step> undo_side;                  // oldest first
std::deque<step> redo_side;                  // the step undone first at the back
std::size_t kept_bytes = 0;                  // bytes of both sides
std::uint32_t history_serial = 0;            // serial of the network the history belongs to; 0: none yet
std::shared_ptr<const program_state> saved;  // the state last loaded or saved; null: unknown
bool may_join = false;  // the last thing done was recording a view move, which the next may join

// The step being recorded.
int depth = 0;                          // begin_step calls not yet ended
std::unique_ptr<program_state> before;  // the state when the outermost began; null: none taken
std::uint32_t serial_before = 0;        // current_graph's serial then
std::string given_name;                 // name_step's name
const menu_item* given_item = nullptr;  // note_step_item's item

// View moves whose consecutive steps join into one.
constexpr const char* joining_steps[] = {"Scroll", "Shrink", "Enlarge"};

bool joins(const std::string& name) {
    for (const char* j : joining_steps)
        if (name == j) return true;
    return false;
}

void clear_side(std::deque<step>& side) {
    for (const step& s : side) kept_bytes -= s.bytes;
    side.clear();
}

// Drops the oldest steps until both caps hold: the undo side from its far
// end, then (when it is empty) the redo side from its far end.
void keep_within_caps() {
    while (!undo_side.empty() || !redo_side.empty()) {
        const std::size_t steps = undo_side.size() + redo_side.size();
        if (steps <= undo_steps_max && kept_bytes <= undo_memory_cap) return;
        std::deque<step>& side = undo_side.empty() ? redo_side : undo_side;
        kept_bytes -= side.front().bytes;
        side.pop_front();
    }
}

// A step for either side, or nothing when memory runs out.
bool make_step(std::string name, std::shared_ptr<const program_state> state, step* out) {
    try {
        out->name = std::move(name);
    } catch (const std::bad_alloc&) {
        return false;
    }
    out->bytes = state_bytes(*state);
    out->state = std::move(state);
    return true;
}

// Starts afresh when current_graph is not the network the history belongs to.
void follow_current_graph() {
    if (current_graph->serial != history_serial) fresh_history();
}

// The name a finished step gets.
std::string step_name(const char* fallback) {
    if (!given_name.empty()) return given_name;
    if (given_item) {
        follow_settings_names();  // a switch's name after the command: "Arrows: off" once it put them off
        return given_item->name;
    }
    return fallback ? fallback : "";
}

// The current state, or null when memory runs out.
std::unique_ptr<program_state> state_now() {
    std::unique_ptr<program_state> s;
    try {
        s = std::make_unique<program_state>();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    if (!take_state(s.get())) s.reset();
    return s;
}

// Records the step from *was to the current state *after.
void record(const char* fallback, std::unique_ptr<program_state> was, const program_state& after) {
    std::string name;
    try {
        name = step_name(fallback);
    } catch (const std::bad_alloc&) {
        return;
    }
    if (may_join && !undo_side.empty() && joins(name) && undo_side.back().name == name) {
        // The earlier view move's state before stays: both come off in one undo.
        if (same_state(*undo_side.back().state, after)) {
            kept_bytes -= undo_side.back().bytes;
            undo_side.pop_back();  // the moves cancel out: nothing is left to undo of them
            may_join = false;
        }
        return;
    }
    step s;
    if (!make_step(std::move(name), std::shared_ptr<const program_state>(std::move(was)), &s)) return;
    clear_side(redo_side);
    try {
        undo_side.push_back(std::move(s));
    } catch (const std::bad_alloc&) {
        return;
    }
    kept_bytes += undo_side.back().bytes;
    may_join = joins(undo_side.back().name);
    keep_within_caps();
}

// The message that ends an undo or a redo; it stands until the next key or press.
void report(const std::string& message) {
    barmsg(message);
    hold_status();
}

// Moves one step from `from` to `to`: the current state goes to `to` under the
// step's name and the step's state is put back.  Returns the step's name.
bool walk(std::deque<step>& from, std::deque<step>& to, std::string* name) {
    std::shared_ptr<const program_state> now = state_now();
    if (!now) return false;
    step back;
    if (!make_step(from.back().name, now, &back)) return false;
    step going = std::move(from.back());
    from.pop_back();
    kept_bytes -= going.bytes;
    *name = going.name;
    put_back_state(*going.state, now.get());
    // Back at the saved network the file holds what is on the screen; anywhere else it does not.
    current_graph->changed = saved && same_network(going.state->net, saved->net) ? 0 : 1;
    to.push_back(std::move(back));
    kept_bytes += to.back().bytes;
    may_join = false;
    keep_within_caps();
    display_graph(current_graph);
    return true;
}

// Ctrl+U and Ctrl+Y.
void undo_or_redo(std::deque<step>& from, std::deque<step>& to, const char* done, const char* none) {
    follow_current_graph();
    if (from.empty()) {
        report(none);
        return;
    }
    std::string name;
    bool walked = false;
    try {
        walked = walk(from, to, &name);
    } catch (const std::bad_alloc&) {
        walked = false;
    }
    if (!walked) {
        report("Not enough memory to undo or redo");
        return;
    }
    report(done + name);
}

}  // namespace

void begin_step() {
    if (depth++ > 0) return;
    follow_current_graph();
    given_name.clear();
    given_item = nullptr;
    serial_before = current_graph->serial;
    before = state_now();  // null when memory runs out: the command then runs unrecorded
}

void end_step(const char* fallback) {
    if (depth == 0 || --depth > 0) return;
    std::unique_ptr<program_state> was = std::move(before);
    if (current_graph->serial != serial_before) {
        fresh_history();  // a network was loaded: its history starts here, loading itself is no step
        return;
    }
    if (!was) return;
    const std::unique_ptr<program_state> after = state_now();
    if (!after || same_state(*was, *after)) return;  // nothing changed: no step
    record(fallback, std::move(was), *after);
}

void note_step_item(const menu_item* item) {
    given_item = item;
}

void name_step(std::string_view name) {
    try {
        given_name = name;
    } catch (const std::bad_alloc&) {
        given_name.clear();
    }
}

void do_undo() {
    undo_or_redo(undo_side, redo_side, "Undone: ", "Nothing to undo");
}

void do_redo() {
    undo_or_redo(redo_side, undo_side, "Redone: ", "Nothing to redo");
}

void fresh_history() {
    clear_side(undo_side);
    clear_side(redo_side);
    may_join = false;
    history_serial = current_graph->serial;
    saved.reset();
    if (current_graph->changed) return;
    remember_saved_point(current_graph);
}

void remember_saved_point(graph* g) {
    if (g != current_graph) return;
    saved = state_now();  // null when memory runs out: every undo then counts as a change
}

int undo_count() {
    return static_cast<int>(undo_side.size());
}

int redo_count() {
    return static_cast<int>(redo_side.size());
}

std::size_t history_bytes() {
    return kept_bytes;
}

void reset_undo_state() {
    undo_side.clear();
    redo_side.clear();
    kept_bytes = 0;
    history_serial = 0;
    saved.reset();
    may_join = false;
    depth = 0;
    before.reset();
    serial_before = 0;
    given_name.clear();
    given_item = nullptr;
    undo_memory_cap = std::size_t{256} << 20;
}

// Undo and redo: the state a step of the history keeps (undo_state.cpp) and
// the history itself with its two commands (undo.cpp).  The event loop runs
// every command it dispatches (menu item, hot key, command line, press on the
// canvas) as one step: the state is taken before and after, and a step is
// kept only when they differ, so a new command is undoable by construction.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "model/model.h"

struct menu_item;

// ------------------------------------------------- what a step keeps (undo_state.cpp)

// The program-wide settings of the picture that commands change, beside the
// network: node shapes, strength colours, the display switches, the screen
// colours and fill, the isolates switch, the zoomed flag and the palette.
struct display_state {
    std::array<std::int16_t, 16> node_shape{};               // shape of each type value
    std::array<std::int16_t, 10> line_colours{};             // colour of strengths 1 to 10
    std::int16_t shownames = 0;                              // label mode
    std::int16_t arrows = 0;                                 // arrowheads drawn
    std::int16_t linecolour = 0;                             // strengths by colour
    std::array<std::int16_t, 8> screen{};                    // colourp and the seven screen colours
    std::int16_t mainpattern = 0;                            // drawing area fill
    int isolates_hidden = 0;                                 // the isolates switch
    std::int16_t zoomed = 0;                                 // only part of the network shows
    std::array<signed char, 16> palette{};                   // hardware colour behind each palette entry
    std::array<std::array<std::uint8_t, 3>, 64> hardware{};  // components of each hardware colour
    bool operator==(const display_state&) const = default;
};

// Everything a step puts back: the current network and the display settings.
struct program_state {
    net_snapshot net;       // current_graph, less its name and changed flag
    display_state display;  // the picture's settings
};

// Records current_graph and the display settings in *out; false when memory runs out.
bool take_state(program_state* out);
// Whether a and b are the same state (the network as same_network compares it).
bool same_state(const program_state& a, const program_state& b);
// Puts s back into current_graph (its name and changed flag stay) and into
// the display settings and the palette; sets components_old.  Draws nothing.
// `now`, when given, is the state as it stands: where only what the nodes
// carry differs, the nodes stay and take their values in place.
void put_back_state(const program_state& s, const program_state* now = nullptr);
// Bytes of memory s holds.
std::size_t state_bytes(const program_state& s);

// ------------------------------------------------------------ the history (undo.cpp)
//
// The undo side holds, for each step, the state before it; the redo side, for
// each undone step, the state after it.  A new step clears the redo side.
// Consecutive steps of the view moves "Scroll", "Shrink" and "Enlarge" join
// into one.  A network that replaces the current one (loading) starts a fresh
// history; the native save marks the saved point: undoing or redoing to a
// network equal to it clears `changed`, to any other sets it.

constexpr int undo_steps_max = 64;   // steps kept on both sides together
extern std::size_t undo_memory_cap;  // bytes the kept states may hold together: 256 MiB (start)

// Starts a step: takes the state before it.  Steps nest: only the outermost
// one is recorded (a command line that runs an item is one step).
void begin_step();
// Ends the step begun last; the outermost records it when the state changed,
// named by name_step, else by the item note_step_item was given (its name as
// the bar shows it after the command), else by fallback.
void end_step(const char* fallback);
// Runs run() as one step (begin_step, run, end_step).
template <class F>
void as_step(const char* fallback, F&& run) {
    begin_step();
    run();
    end_step(fallback);
}
// The item whose command the step runs (choose and the bar call it).
void note_step_item(const menu_item* item);
// Names the step in progress in the user's words (a settings line, a canvas action).
void name_step(std::string_view name);

// Ctrl+U: puts back the state before the last step; "Undone: NAME", or
// "Nothing to undo".  The picture is redrawn once; the message stands until
// the next key or press.
void do_undo();
// Ctrl+Y: puts back the state after the last undone step; "Redone: NAME", or "Nothing to redo".
void do_redo();

// Forgets every step; the current network becomes the saved point when its
// changed flag is clear (else there is none until it is saved).
void fresh_history();
// The native writer's network_saved: g (the current graph) is now the saved point.
void remember_saved_point(graph* g);

int undo_count();             // steps that can be undone
int redo_count();             // steps that can be redone
std::size_t history_bytes();  // bytes the kept states hold

// No steps, no saved point, the cap back to 256 MiB.
void reset_undo_state();

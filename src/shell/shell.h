// The command shell: start-up, settings, menus, the event loop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Puts every program-wide variable of every module back to its start-up value,
// so that each test starts from the state the program starts in.
void reset_program_state();

// ------------------------------------------------ screen frame and top strip

extern std::int16_t font;         // status line, menu bar and dialog font: 1, the stroked font; never changed
extern std::int16_t size;         // character size of that font: 1; never changed
extern std::int16_t mainpattern;  // drawing area fill: 0-8 a user pattern, 9 solid main_bk (start 9)

constexpr std::size_t answer_limit = 80;  // most characters a typed answer holds

// Fills the top strip (y 0-20) with top_bk, up to x 540 while the overview
// is shown on a zoomed drawing, else up to 639.
void cleartop();

// Shows msg as the only content of the top strip (stroked font, top_fore,
// bottom edge at y 16 from x 1) and leaves the graphics position at its end.
// Writes "status: MSG" to the transcript.
void barmsg(std::string_view msg);

// Reads a line typed at the graphics position, echoing it in the top strip.
// Enter returns the answer, Escape returns nothing.  Backspace removes the
// last character; beyond `limit` characters further keys are refused, and
// extended keys (0 and a scan code) are refused whole.  Writes "answer: TEXT"
// or "answer: <Esc>" to the transcript.
std::optional<std::string> relgets(std::size_t limit = answer_limit);

// Shows prompt on the status line ("prompt: TEXT" in the transcript), then
// reads the answer 10 pixels to its right with relgets.
std::optional<std::string> bargets(std::string_view prompt, std::size_t limit = answer_limit);

// Selects the drawing area's fill from mainpattern; other values leave the fill as it is.
void mainfill();

// Draws the empty drawing area: the fill over (1,20)-(639,479), the frame
// (1,21)-(639,479) in main_fore and both scroll bars.  Leaves the whole-screen viewport.
void initscreen();

void reset_status_state();  // font, size and mainpattern back to their start-up values

// ------------------------------------------------------------ command line

// What the command line asked for.
struct command_line {
    std::string network;     // the first argument that is not an option; empty when none
    std::string script;      // --script FILE: replay FILE with no window
    std::string transcript;  // --transcript FILE: write the session transcript to FILE
    bool help = false;       // --help: print the usage and stop
    bool version = false;    // --version: print the version and stop
};

// Reads argv into *out; false with *error on an unknown option or a missing value.
bool parse_args(int argc, const char* const* argv, command_line* out, std::string* error);
const char* usage_text();  // the usage lines, one per option
// Opens the --transcript file and loads the --script; false with *error when either fails.
bool start_session_io(const command_line& c, std::string* error);

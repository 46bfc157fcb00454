// The top strip as the status line: one-line messages (barmsg) and answers
// typed into it (relgets, bargets), the strip's clearing, the text style the
// strip and the dialogs write in, and the drawing area's fill.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

// Waits for a key: reads one key and discards it.  An extended key is read
// whole (0 and its scan code), so its second half never reaches the next reader.
void wait_for_key();

// Selects the drawing area's fill from mainpattern; other values leave the fill as it is.
void mainfill();

void reset_status_state();  // font, size and mainpattern back to their start-up values

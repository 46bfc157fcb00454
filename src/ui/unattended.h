// Runs with no one at the keyboard: the batch runs of the command line.  The
// dialogs, prompts and key waits then answer themselves at once, and every
// notice or question a dialog would show is written to the standard error as
// one line, so that the run's caller can tell that something needed saying.
#pragma once

#include <optional>
#include <string>
#include <string_view>

extern bool unattended;    // true during a batch run; false (start) in the window and in scripted runs
extern int notices_given;  // how many dialogs spoke to the standard error since unattended was set

// Writes "vexlo: TEXT" and a line end to the standard error and counts it.
// Line breaks and other control characters in text become spaces.
void write_notice(std::string_view text);

// The answer the next prompt (bargets) takes in an unattended run, as if it
// were typed and ended with Enter.  A prompt without one is a notice and is
// cancelled, as Escape would.
void answer_next_prompt(std::string text);

// The answer waiting for the next prompt, which it takes; none when none waits.
std::optional<std::string> take_unattended_answer();

void reset_unattended_state();  // unattended off, no notices, no answer waiting

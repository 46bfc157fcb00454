// The option dialog over any settings table (rows of optstruct, ui/settings.h)
// and the four readers that ask for one value on the status line.  The
// annealing settings, the printer options and the morph options are tables
// this dialog edits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/settings.h"

// "%f" of v: six decimals, as long as the number needs (1e30 takes 38 characters).
std::string fixed_text(double v);

// The dialog "Choose an option to set" over the first n rows of table: "Cancel"
// (the default) and one button per row, its name followed by its value ("Yes"
// or "No", "%f", "%d", or the text itself).  The chosen row's value is then
// asked for with the reader of its kind, the row's name as the description.
// Cancel and Escape change nothing; one call edits at most one row.  Rows of
// other kinds, and rows without a target, show no value and read nothing.
void do_optset(const optstruct* table, unsigned n);

// Each reader shows its prompt on the status line and reads the answer there
// (at most answer_limit characters); Escape leaves the value as it was.

// Prompt "DESCRIPTION (%f): ".  Returns -1 for Escape, 0 for an empty (or
// blank) answer, 1 for an answer that does not start with a number, and 2 when
// a number was read into *var.  Infinite, NaN and out-of-range numbers count as
// no number (1), so *var stays finite.
int read_float(float* var, std::string_view description);

// Prompt "DESCRIPTION (%d): "; results as read_float.  Numbers beyond the
// 16-bit range count as no number (1).
int read_int(std::int16_t* var, std::string_view description);

// Prompt "DESCRIPTION (y)" or "(n)" after the current value.  An answer starting
// with y or Y sets 1 and returns 1, n or N sets 0 and returns 0; any other answer
// shows "Please type 'y' or 'n'. (Press any key.)", waits for a key and asks
// again.  Escape returns -1.
int read_boole(std::int16_t* var, std::string_view description);

// Prompt DESCRIPTION alone; the answer replaces the text of str, a buffer of
// maxlen characters (terminator included), so at most maxlen - 1 characters are
// typed.  Returns 1, or 0 for Escape (or a buffer without room), the text unchanged.
int read_string(char* str, std::size_t maxlen, std::string_view description);

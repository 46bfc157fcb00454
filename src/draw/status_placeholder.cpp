// A stand-in for the status line's message until the screen services land:
// weak, so the real barmsg replaces it.  Remove once src/shell/status.cpp is in.
#include "shell/shell.h"

__attribute__((weak)) void barmsg(std::string_view) {}

// The command shell: start-up, settings, menus, the event loop.
#pragma once

// Puts every program-wide variable of every module back to its start-up value,
// so that each test starts from the state the program starts in.
void reset_program_state();

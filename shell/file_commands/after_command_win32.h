// The step after every command dialog: the result window when the command
// left a result. What can be chosen next the dispatch shows after every
// command (command_state_win32.h).
#pragma once

#include <windows.h>

void afterCommandDialog();

// The step after every command dialog: the toolbar back on, and the result
// window when the command left a result.
#pragma once

#include <windows.h>

void afterCommandDialog(HWND frame);

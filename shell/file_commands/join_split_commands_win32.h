// Join (40019) in its two stages and Split (40020), with their windows.
#pragma once

#include <windows.h>

#include "win32/dialog_base_win32.h"

// First call: pick the second source; second call: `joinDialog` joins them.
void joinCommand(HWND frame, DialogEntry joinDialog);
// On a selected line below the first: `splitDialog`, then the two results.
void splitCommand(HWND frame, DialogEntry splitDialog);

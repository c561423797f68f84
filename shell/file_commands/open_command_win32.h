// The Open command (40001).
#pragma once

#include <windows.h>

// `parameter` OPEN_DROPPED_FILE opens the dropped file named in textBuffer,
// OPEN_FROM_RECENT_FOLDER opens from a recent folder.
void openCommand(HWND frame, LPARAM parameter);

// The file commands the frame carries out itself, and the step that shows a
// command's result.
#pragma once

#include <windows.h>

// Open (40001); `parameter` 99 opens the dropped file named in textBuffer,
// 100 opens from a recent folder.
void openCommand(HWND frame, LPARAM parameter);
void saveCommand(HWND frame);
void saveAsCommand(HWND frame);
void joinCommand(HWND frame);
void splitCommand(HWND frame);

// After a command dialog: the toolbar back on, and the result window when
// the command left a result.
void afterCommandDialog(HWND frame);

// The shared error box of a failed save copy (texts 0053 / 0052).
void reportSaveFailure(HWND frame);

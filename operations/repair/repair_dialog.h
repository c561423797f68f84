// The repair command's dialog: line ends, line order, and subtitles that
// disappear too quickly.
#pragma once

#include <windows.h>

// Shows the dialog over the frame and runs the repair chosen in it.
void showRepairDialog(HWND frame);

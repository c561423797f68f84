// The synchronize dialog: one line picked in each half of the file, its new
// time taken in a pane beside the list, then the two-point synchronization.
#pragma once

#include <windows.h>

void showSynchronizeDialog(HWND frame);

// The move-time command's dialog: the clock form, or the count form for
// MicroDVD and MPL2 sources.
#pragma once

#include <windows.h>

// Shows the dialog for the source's format over the frame and, after OK,
// moves every line by the chosen amount into the output.
void showMoveTimeDialog(HWND frame);

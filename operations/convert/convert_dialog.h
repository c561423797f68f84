// The convert command's dialog: the target format, the frame rate (typed or
// taken from an AVI file) and, for SSA, the settings panel.
#pragma once

#include <windows.h>

// Shows the dialog over the frame and, after OK, writes the source in the
// chosen format into the output.
void showConvertDialog(HWND frame);

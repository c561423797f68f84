// The convert command's dialog: the target format, the frame rate (typed or
// taken from an AVI file) and, for SSA, the settings panel.
#pragma once

#include <windows.h>

#include "win32/dialog_base_win32.h"

// Shows the dialog over the frame and, after OK, writes the source in the
// chosen format into the output. `aviInformation` is the AVI information
// dialog, which leaves a frame rate (or nothing) in textBuffer.
void showConvertDialog(HWND frame, DialogEntry aviInformation);

// The stamp-line command's dialog: stores the stamp-line settings and adds
// the stamp-lines to the file in hand.
#pragma once

#include <windows.h>

// Shows the dialog over the frame; "Add stamp-line(s) to current file."
// leaves the stamped file as the result.
void showStampLineDialog(HWND frame);

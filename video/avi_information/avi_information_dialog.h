// The AVI information dialog: pick an AVI file and see what the system's
// AVI library reports about it, above all its frame rate.
#pragma once

#include <windows.h>

#include <string>

// Shows the dialog over `owner` and returns the frame rate it showed when
// it ended with OK; the empty text when it was cancelled or showed none.
std::string showAviInformationDialog(HWND owner);

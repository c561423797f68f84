// The AVI information dialog: pick an AVI file and see what the system's
// AVI library reports about it, above all its frame rate.
#pragma once

#include <windows.h>

// Shows the dialog over `owner`. A file named in textBuffer is loaded at
// once. Afterwards textBuffer holds the frame rate shown when the dialog
// ended with OK, and the empty text otherwise.
void showAviInformationDialog(HWND owner);

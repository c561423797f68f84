// "Pick names for output files...": the two results of a split saved
// together.
#pragma once

#include <windows.h>

// Shows the dialog over the frame while both results wait; saves the
// results it was given names for and closes their windows.
void showSaveTwoFilesDialog(HWND frame);

// The subtitle file information dialog: the open files and the properties
// of the one selected.
#pragma once

#include <windows.h>

void showFileInformationDialog(HWND frame);

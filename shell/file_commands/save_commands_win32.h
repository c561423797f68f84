// Save (40002) and Save As (40003).
#pragma once

#include <windows.h>

#include "win32/dialog_base_win32.h"

void saveCommand(HWND frame);
// Two results are saved together by `saveTwoFilesDialog`.
void saveAsCommand(HWND frame, DialogEntry saveTwoFilesDialog);

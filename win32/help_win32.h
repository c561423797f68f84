// The help file named by HELP_FILE_PATH in the system help viewer.
#pragma once

#include <windows.h>

// Opens the help file at the topic of `keyword` (F1 in a command dialog).
void openHelpAt(HWND owner, const char* keyword);
// Opens the help file's contents (the Help menu).
void openHelpContents(HWND owner);

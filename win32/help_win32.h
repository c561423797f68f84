// The help file named by HELP_FILE_PATH in the system help viewer.
//
// The call is made on a short thread of its own: the viewer may take a while
// to start, and when the file is missing it shows its own message and waits
// for the user inside the call, which must not freeze the window that asked.
#pragma once

#include <windows.h>

// Opens the help file at the topic of `keyword` (F1 in a command dialog).
void openHelpAt(HWND owner, const char* keyword);
// Opens the help file's contents (the Help menu, F1 in the frame).
void openHelpContents(HWND owner);

// The help, where the user is: in the system help viewer on the help file
// named by HELP_FILE_PATH, or, on a system without that viewer (current
// Windows ships none), the same topic as a web page in the browser.
//
// The viewer is called on a short thread of its own: it may take a while to
// start, and when the file is missing it shows its own message and waits for
// the user inside the call, which must not freeze the window that asked.
#pragma once

#include <windows.h>

// Opens the topic of `keyword` (F1 in a command dialog): the viewer by the
// topic's context number, which every viewer acts on (some ignore a keyword
// call and show nothing), or the topic's page.
void openHelpAt(HWND owner, const char* keyword);
// Opens the help's contents (the Help menu, F1 in the frame).
void openHelpContents(HWND owner);

// True when the system has a help viewer that shows help files: winhlp32.exe
// in the Windows or system folder, and not the stand-in that later Windows
// versions keep under that name only to say the viewer is not included.
bool helpViewerInstalled();

// The toolbar strip over the frame's document area: fourteen icon buttons
// that send the frame the commands of its menu, a tool tip for each, and the
// drop target for subtitle files.
#pragma once

#include <windows.h>

// The frame's command a toolbar button sends; 0 when the button sends none.
using CommandOfButton = int (*)(int button);

// Creates the toolbar as a child of `frame` (which keeps it over the top
// strip of its client area) and lets it accept dropped files. A file
// dropped on it is opened with the open button's command and the parameter
// `droppedFileParameter`, its name in textBuffer. Null when the template is
// missing.
HWND createToolbar(HWND frame, CommandOfButton commandOf, LPARAM droppedFileParameter);
// Stops the drops and the tool tips and destroys the toolbar (at exit).
void closeToolbar();

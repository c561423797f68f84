// The frame's command dispatch: every id of the menu, the shortcuts, the
// toolbar and the document windows' context menus.
#pragma once

#include <windows.h>

// Carries out command `id`; false when the id is not one of the frame's
// commands (the frame then hands it to the active document window).
bool carryOutFrameCommand(HWND frame, int id, LPARAM parameter);

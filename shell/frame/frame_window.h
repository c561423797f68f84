// The main window: an MDI frame with the menu, the MDI client, the toolbar
// strip above it and the status bar below.
#pragma once

#include <windows.h>

#include "shell/frame/frame_placement.h"

LRESULT CALLBACK frameWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Creates the frame (caption, menu, MDI client, timers) at `placement`;
// null when the window cannot be created.
HWND createFrameWindow(HINSTANCE instance, const FramePlacement& placement);

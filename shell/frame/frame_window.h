// The main window: an MDI frame with the menu, the MDI client, the toolbar
// strip above it and the status bar below.
#pragma once

#include <windows.h>

#include "shell/frame/frame_placement.h"

constexpr int kMdiClientId = 1;
constexpr int kFirstDocumentId = 5000;
constexpr int kStatusBarId = 270;
// The toolbar strip over the client area and the room kept for the status bar.
constexpr int kToolbarStripHeight = 35;
constexpr int kStatusBarRoom = 20;

constexpr UINT_PTR kTipTimer = 1;
constexpr UINT kTipTimerMs = 8000;
constexpr UINT_PTR kIdleTimer = 2;
constexpr UINT kIdleTimerMs = 15000;

LRESULT CALLBACK frameWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Creates the frame (caption, menu, MDI client, timers) at `placement`;
// null when the window cannot be created.
HWND createFrameWindow(HINSTANCE instance, const FramePlacement& placement);

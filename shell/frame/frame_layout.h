// The frame's child windows and timers, and how its client area is shared:
// the toolbar strip on top, the status bar's room at the bottom, the
// document area between them.
#pragma once

constexpr int kMdiClientId = 1;
constexpr int kFirstDocumentId = 5000;
constexpr int kStatusBarId = 270;
// The toolbar strip over the client area and the room kept for the status bar.
constexpr int kToolbarStripHeight = 35;
constexpr int kStatusBarRoom = 20;

// The tip rotation and the idle detection of the status bar.
constexpr unsigned kTipTimer = 1;
constexpr unsigned kTipTimerMs = 8000;
constexpr unsigned kIdleTimer = 2;
constexpr unsigned kIdleTimerMs = 15000;

// Height of the document area (the MDI client) for a client area this high.
int documentAreaHeight(int clientHeight);

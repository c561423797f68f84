// The frame's status bar: rotating tips (field 0), the CPU meter (field 1)
// and the selected-line display (field 2); idle detection rides on the same
// timers.
#pragma once

#include <windows.h>

#include <string>

// Font, measured field widths and the first layout (once, at start-up).
void setUpStatusBar();
// The normal three-field layout for the frame's current client width.
void layoutStatusBar();
// Releases the status bar's font (at shutdown).
void releaseStatusBarFont();

void setStatusField(int field, const std::string& text, UINT style = 0);
// "Ln: %d" in field 2.
void showSelectedLine(int line);
void clearLineDisplay();

// The frame's timer ticks: tips on timer 1, idle detection on timer 2.
void onFrameTimer(HWND frame, UINT_PTR timer);
// Mouse activity over the frame: not idle, and the idle timer starts again.
void resetIdleDetection(HWND frame);
// Click notifications from the status bar.
void onStatusBarNotify(HWND frame, const NMHDR& notification);

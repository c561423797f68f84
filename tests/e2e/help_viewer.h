// The system help viewer (winhlp32) as the help cases see it: its windows,
// the topic it shows, and ending every viewer between cases.
#pragma once

#include <windows.h>

#include <string>

#include "tests/e2e/e2e_support.h"

namespace e2e {

constexpr const char* kViewerClass = "MS_WINHELP";

// "C:\\Program Files\\Sublira\\help.hlp", where the product's layout puts it.
std::string installedHelpFile();
// A visible viewer window of any process (the Help menu's viewer is started
// by the system's help call, not by the test); null when there is none.
HWND visibleViewerWindow();
// The text of the topic a viewer window shows.
std::string topicText(HWND viewer);
// Waits until a viewer window shows a topic whose text begins with `title`.
HWND waitForTopic(const std::string& title, DWORD timeoutMs = kDefaultTimeoutMs);
// Ends every viewer, also those the system's help call started.
void endAllViewers();
// Presses F1 in the window, which must be able to take the foreground.
bool pressF1(HWND window);
// With SUBLIRA_SCENE_PAUSE_MS set, the case holds still so that a screenshot
// can be taken from outside.
void holdForScreenshot();

}  // namespace e2e

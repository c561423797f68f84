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
// What one help call handed to the viewer's window.
struct HelpCall {
    bool arrived = false;
    UINT command = 0;
    std::string file;
    std::string data;  // the keyword of HELP_KEY
    LONG number = 0;   // the context number of HELP_CONTEXT
};

// A window of the viewer's class in the driver: the system's help call finds
// the viewer by its class and hands it the request as WM_COPYDATA, which this
// stand-in keeps, so a case sees exactly what the program asked for.
class StandInViewer {
public:
    StandInViewer();
    ~StandInViewer();
    StandInViewer(const StandInViewer&) = delete;
    StandInViewer& operator=(const StandInViewer&) = delete;

    // Serves the driver's messages until a help call has arrived.
    bool waitForCall(DWORD timeoutMs = kDefaultTimeoutMs);
    const HelpCall& lastCall() const;

private:
    HWND window_ = nullptr;
};

// With SUBLIRA_SCENE_PAUSE_MS set, the case holds still so that a screenshot
// can be taken from outside.
void holdForScreenshot();

}  // namespace e2e

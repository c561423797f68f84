// Which commands can be chosen, shown on the frame's menu and toolbar: menu
// items enabled or grayed, toolbar buttons enabled or disabled, as the
// state of the work allows (command_availability.h).
#pragma once

#include <windows.h>

// Shows what commandAvailability(appState()) allows on `frame`'s menu and
// on the toolbar; called whenever a document window comes or goes and after
// every command.
void showCommandAvailability(HWND frame);

// While one lives a command runs: the toolbar rests (is disabled as a
// whole) until the outermost one ends.
class ToolbarRest {
public:
    explicit ToolbarRest(HWND frame);
    ~ToolbarRest();
    ToolbarRest(const ToolbarRest&) = delete;
    ToolbarRest& operator=(const ToolbarRest&) = delete;

private:
    HWND frame_;
};

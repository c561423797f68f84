// Driving a command dialog of the running program as a user would: found by
// its caption, buttons clicked, scroll bars moved, controls read.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

// The process's dialog with exactly that caption; null after the time.
HWND waitForDialog(DWORD processId, const std::string& caption, DWORD timeoutMs = 10000);
// Clicks a button, check box or radio as the mouse does (without waiting, so
// a modal window it opens does not hold the driver), then lets the dialog
// handle it.
void clickControl(HWND dialog, int id);
// A scroll request as the bar sends it to its dialog.
void scrollBar(HWND dialog, int barId, int request, int thumb = 0);
int barPosition(HWND dialog, int barId);
bool isChecked(HWND dialog, int id);
bool isEnabled(HWND dialog, int id);
std::string controlText(HWND dialog, int id);
void setControlText(HWND dialog, int id, const std::string& text);
// A message sent with a time-out, so that a hung program cannot hold the
// driver; its result, or 0.
LRESULT sendMessageTo(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// The dialogs a dialog holds (its panes or pages), the upper one first.
std::vector<HWND> childDialogsTopDown(HWND dialog);
RECT screenRect(HWND window);

}  // namespace e2e

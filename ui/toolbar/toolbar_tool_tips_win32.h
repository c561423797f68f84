// The toolbar's tool tips: one tool tip control with a tool for each button,
// fed with the mouse messages of the buttons by a message hook on the
// user-interface thread.
#pragma once

#include <windows.h>

struct ToolTip {
    int button;  // control id
    int textId;  // language text
};

// Creates the tool tip control owned by `toolbar` and registers `count`
// tools. When the message hook cannot be installed the user is told and the
// toolbar works without tips. False when there are no tips.
bool startToolTips(HWND toolbar, const ToolTip* tips, int count);
// Removes the hook and destroys the control.
void stopToolTips();

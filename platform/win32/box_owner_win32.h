// Which window a message box belongs to.
#pragma once

#include <windows.h>

// The window the user is looking at on this thread, which the box is to be
// owned by and stand in front of: the root of `given` (when it is a
// window), else the active window, else the thread's own visible top-level
// window (the program's frame). An enabled window that owns it (the frame
// behind its toolbar) takes its place; a window that a modal window of its
// own has disabled hands the box on to that window. Null when the thread
// shows no window at all.
HWND boxOwner(HWND given);

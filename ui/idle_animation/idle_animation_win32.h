// Where idle detection hands over to the desktop animation.
#pragma once

#include <windows.h>

// Called when the frame has seen no mouse activity for a whole idle-timer
// period, the animation is switched on and none is running. The scene runs
// on a thread of its own; nothing starts while the previous one still runs.
void startIdleAnimation(HWND frame);
// Ends a running scene within a step and waits for its thread (at exit).
void stopIdleAnimation();

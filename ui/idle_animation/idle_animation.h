// Where idle detection hands over to the desktop animation.
#pragma once

#include <windows.h>

// Called when the frame has seen no mouse activity for a whole idle-timer
// period, the animation is switched on and none is running.
void startIdleAnimation(HWND frame);

#include "ui/idle_animation/idle_animation.h"

// The desktop animation is not part of the program yet: an idle frame
// starts nothing. Its thread will be started from here.
void startIdleAnimation(HWND)
{
}

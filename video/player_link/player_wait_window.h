// The wait for the AVI player's answer.
#pragma once

#include <windows.h>

// Waits modally over `syncDialog` until the player answers, falls silent
// (20 seconds for the first contact, 15 after each keep-alive), has ended
// without an answer, or the user presses Escape; then brings `syncDialog` to
// the top. `player` is the started player's process, null when it is not
// known (the wait then watches for the player's running claim alone).
void waitForPlayer(HWND syncDialog, HANDLE player);

// The wait for the AVI player's answer.
#pragma once

#include <windows.h>

// Waits modally over `syncDialog` until the player answers, falls silent
// (20 seconds for the first contact, 15 after each keep-alive) or the user
// presses Escape; then brings `syncDialog` to the top.
void waitForPlayer(HWND syncDialog);

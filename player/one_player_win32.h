// One player at a time: a second start brings the running player's window
// forward (it sees the new wait and its line by itself) and ends.
#pragma once

#include <windows.h>

// True when another player runs; its window is brought forward. The first
// caller keeps the claim for the life of its process.
bool anotherPlayerRuns();
// Marks the player's window so that a second start can find it.
void markPlayerWindow(HWND window);
// Before the window goes (a property must not outlive it).
void unmarkPlayerWindow(HWND window);

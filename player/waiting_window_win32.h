// Sublira's window that waits for the player's answer, found by its caption.
#pragma once

#include <windows.h>

#include "player/film_position.h"

// The waiting window, null when Sublira is not waiting.
HWND findWaitingWindow();
// Tells the waiting window the player is still at work; false when nothing waits.
bool keepWaitingWindowAlive();
// Stores the answer and then tells the waiting window; false (and nothing
// stored) when nothing waits.
bool answerWaitingWindow(long frame, FilmRate rate);

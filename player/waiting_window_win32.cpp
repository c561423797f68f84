#include "player/waiting_window_win32.h"

#include "player/sublira_exchange.h"

// Both messages are posted: a Sublira that has stopped answering must never
// hold up the player.
HWND findWaitingWindow()
{
    return FindWindowA(nullptr, kPlayerWaitCaption);
}

bool keepWaitingWindowAlive()
{
    HWND waiting = findWaitingWindow();
    return waiting && PostMessageA(waiting, kPlayerKeepAliveMessage, 0, 0);
}

bool answerWaitingWindow(long frame, FilmRate rate)
{
    HWND waiting = findWaitingWindow();
    if (!waiting) return false;
    storeAnswer(frame, rate);
    return PostMessageA(waiting, kPlayerAnsweredMessage, 0, 0) != FALSE;
}

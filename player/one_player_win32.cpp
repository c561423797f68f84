/*
 * Detects a second start by a named mutex and finds the running player's window by a property set
 * on it.
 */
#include "player/one_player_win32.h"

#include "video/player_link/player_protocol.h"

namespace {

constexpr const char* kWindowMark = "Korvane.Cinevue.PlayerWindow";

BOOL CALLBACK bringMarkedForward(HWND window, LPARAM)
{
    if (!GetPropA(window, kWindowMark)) return TRUE;
    if (IsIconic(window)) ShowWindow(window, SW_RESTORE);
    SetForegroundWindow(window);
    return FALSE;
}

}  // namespace

bool anotherPlayerRuns()
{
    // Held until the process ends.
    HANDLE claim = CreateMutexA(nullptr, FALSE, kPlayerRunningClaim);
    // The error code tells a new mutex from an existing one. If none can be created, the player
    // starts anyway.
    if (!claim || GetLastError() != ERROR_ALREADY_EXISTS) return false;
    CloseHandle(claim);
    EnumWindows(bringMarkedForward, 0);
    return true;
}

void markPlayerWindow(HWND window)
{
    SetPropA(window, kWindowMark, reinterpret_cast<HANDLE>(1));
}

void unmarkPlayerWindow(HWND window)
{
    RemovePropA(window, kWindowMark);
}

/*
 * Finds a starting window through successive fallbacks, then moves along owner and popup links
 * towards an enabled one.
 */
#include "platform/win32/box_owner_win32.h"

namespace {

bool onThisThread(HWND window)
{
    return GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId();
}

BOOL CALLBACK takeUnownedVisible(HWND window, LPARAM found)
{
    if (!IsWindowVisible(window) || GetWindow(window, GW_OWNER)) return TRUE;
    *reinterpret_cast<HWND*>(found) = window;
    // FALSE ends the enumeration at the first match.
    return FALSE;
}

HWND unownedVisibleWindowOfThisThread()
{
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), takeUnownedVisible, reinterpret_cast<LPARAM>(&found));
    return found;
}

}  // namespace

HWND boxOwner(HWND given)
{
    HWND owner = given && IsWindow(given) ? GetAncestor(given, GA_ROOT) : nullptr;
    if (!owner) owner = GetActiveWindow();
    if (!owner) owner = unownedVisibleWindowOfThisThread();
    if (!owner) return nullptr;
    // A modal dialog's disabled frame stops the climb, so the box stays with the dialog.
    for (HWND up = GetWindow(owner, GW_OWNER); up && IsWindowEnabled(up); up = GetWindow(owner, GW_OWNER)) owner = up;
    if (!IsWindowEnabled(owner)) {
        // Without a popup this returns `owner` itself; an unsuitable popup also leaves the
        // disabled owner in place.
        HWND front = GetLastActivePopup(owner);
        if (front && front != owner && IsWindowVisible(front) && IsWindowEnabled(front) && onThisThread(front))
            owner = front;
    }
    return owner;
}

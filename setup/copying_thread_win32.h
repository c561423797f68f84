// The copying thread: writes the payload, then the registry, and reports to
// the progress page by synchronous messages, so the page paces it.
#pragma once

#include <windows.h>

#include "setup/install_plan.h"

constexpr UINT kCopyProgress = WM_USER + 1;        // lParam: the position, 0 to 100
constexpr UINT kCopyDone = WM_USER + 2;            // the progress page closes
constexpr UINT kCopyStatus = WM_USER + 3;          // lParam: the status text (system code page)
constexpr UINT kCopyFileFailed = WM_USER + 4;      // lParam: the path that could not be written
constexpr UINT kCopyRegistryFailed = WM_USER + 5;  // the product key could not be created
constexpr UINT kCopyRegistryStatus = WM_USER + 6;  // the status line tells of the registry, as kCopyStatus

// Starts the thread for `page`; `choice` must outlive it. Null when the
// thread cannot start.
HANDLE startCopying(HWND page, const InstallChoice& choice);

// The pane in which the synchronize dialog takes the new time of one line:
// typed as a count (TPOS or frames) or as hours, minutes and seconds, or
// pointed at in the AVI player.
#pragma once

#include <windows.h>

#include <memory>

#include "win32/dialog_base_win32.h"

// Creates pane `paneNumber` (1 for the first list, 2 for the second) as a
// child of `dialog`. The object owns the pane; the window ends with the
// dialog.
std::unique_ptr<Dialog> createSyncPointPane(HWND dialog, int paneNumber);

// The synchronize dialog: one line picked in each half of the file, its new
// time taken in a pane beside the list, then the two-point synchronization.
#pragma once

#include <windows.h>

#include <memory>

#include "win32/dialog_base_win32.h"

// Makes time pane `paneNumber` (1 or 2) as a child of the dialog; the
// dialog talks to it through the messages of synchronize_rules.h.
using SyncPaneMaker = std::unique_ptr<Dialog> (*)(HWND dialog, int paneNumber);

void showSynchronizeDialog(HWND frame, SyncPaneMaker makePane);

// The frame's dispatch: one action for each command of the rows
// (command_rows.h), carried out with the row's gate, toolbar rest and
// after-command step.
#pragma once

#include <windows.h>

// Carries out command `id`; false when the id is not one of the frame's
// commands (the frame then hands it to the active document window).
bool carryOutFrameCommand(HWND frame, int id, LPARAM parameter);

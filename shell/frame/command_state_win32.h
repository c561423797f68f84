// Which commands can be chosen: the source-side and the output-side group of
// the frame's menu and of the toolbar, switched together.
#pragma once

#include "platform/platform.h"

// Each state is 1 (enable), 0 (disable) or kLeaveUnchanged. The source side
// is move time, convert, synchronize, repair, split and join; the output side
// is Save and Save As. Menu items are grayed, toolbar buttons disabled.
void enableCommands(WindowHandle frame, int sourceState, int outputState);
// Enables or disables the whole toolbar window (while a dialog is open).
void enableToolbar(int flag);
// One toolbar button alone (the join button of a join's first stage).
void enableToolbarButton(int button, int flag);
// Save alone (menu item and toolbar button): off while two results wait.
void enableSaveCommand(WindowHandle frame, int flag);

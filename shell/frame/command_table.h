// The frame's commands, one row each: what the menu shows, which toolbar
// button sends it, which side of the work it belongs to, what must hold for
// it to run, what it runs and what follows. The menu, the toolbar, the
// enable states and the dispatch all read these rows.
#pragma once

#include <windows.h>

#include <cstddef>

#include "win32/dialog_base_win32.h"

// Which group of enableCommands switches the command: the source-side
// commands (first argument) or the output-side ones (second).
enum class Side { None, Source, Output };
// What must hold for the command to do anything.
enum class Gate { None, SourceFormat, SelectedLine };
// What follows the dialog: the after-command step that shows a result.
enum class After { Nothing, ShowResult };

struct FrameCommand;
// A command the frame carries out itself; it may show the row's dialog.
using CommandHandler = void (*)(HWND frame, const FrameCommand& command, LPARAM parameter);

struct FrameCommand {
    int id;               // IDM_*
    int menuText;         // language text of its menu item; 0 for none
    int button;           // IDC_TOOLBAR_*; 0 for none
    Side side;
    Gate gate;
    bool wrapped;         // the toolbar disabled while it runs
    DialogEntry dialog;   // the dialog it shows; null while it has none
    CommandHandler handler;  // null: the row shows its dialog
    After after;
};

// The row of command `id`, null when the frame has none.
const FrameCommand* findFrameCommand(int id);
const FrameCommand* frameCommandsBegin();
const FrameCommand* frameCommandsEnd();

// Carries out command `id`; false when the id is not one of the frame's
// commands (the frame then hands it to the active document window).
bool carryOutFrameCommand(HWND frame, int id, LPARAM parameter);

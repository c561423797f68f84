// The frame's commands, one row each: what the menu shows, which toolbar
// button sends it, which side of the work it belongs to, what must hold for
// it to run, whether the toolbar rests while it runs and what follows. The
// menu, the toolbar and the command state read these rows; the dispatch
// (command_dispatch_win32.h) gives each command its action.
#pragma once

struct AppState;

// Which group of commands the row belongs to, switched together by the
// state of the work (command_availability.h).
enum class Side {
    None,    // always on
    Source,  // the source-side commands
    Join,    // a source-side command whose button stays on while two sources wait
    Save,    // on while exactly one result waits
    Output,  // on while a result waits
};
// What must hold for the command to do anything.
enum class Gate { None, SourceFormat, SelectedLine };
// What follows the action: the after-command step that shows a result.
enum class After { Nothing, ShowResult };

struct FrameCommand {
    int id;        // IDM_*
    int menuText;  // language text of its menu item; 0 for none
    int button;    // IDC_TOOLBAR_*; 0 for none
    Side side;
    Gate gate;
    bool wrapped;  // the toolbar disabled while it runs
    After after;
};

// The row of command `id`, null when the frame has none.
const FrameCommand* findFrameCommand(int id);
// The command whose row names toolbar button `button`; 0 for none.
int commandOfButton(int button);
const FrameCommand* frameCommandsBegin();
const FrameCommand* frameCommandsEnd();

// Whether `gate` lets its command run in `state`.
bool gatePasses(Gate gate, const AppState& state);

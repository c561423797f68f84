#include "shell/command_dialogs.h"

#include "shell/command_state.h"

namespace {

// A dialog's entry function: runs the dialog of that resource modally.
using DialogEntry = void (*)(HWND owner, int resourceId);

struct CommandDialog {
    int resourceId;
    DialogEntry entry;
};

// A dialog joins the table with its entry function when its file is added.
constexpr CommandDialog kCommandDialogs[] = {
    {0, nullptr},
};

DialogEntry entryOf(int resourceId)
{
    for (const CommandDialog& dialog : kCommandDialogs)
        if (dialog.entry && dialog.resourceId == resourceId) return dialog.entry;
    return nullptr;
}

}  // namespace

bool showCommandDialog(HWND frame, int resourceId)
{
    DialogEntry entry = entryOf(resourceId);
    if (!entry) return false;
    entry(frame, resourceId);
    return true;
}

bool showWrappedCommandDialog(HWND frame, int resourceId)
{
    enableToolbar(0);
    const bool shown = showCommandDialog(frame, resourceId);
    enableToolbar(1);
    return shown;
}

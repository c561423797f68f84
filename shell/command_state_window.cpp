/*
 * Keeps menu items and their toolbar buttons enabled or grayed together. Commands are grouped into
 * a source side and an output side that are switched as a whole, and the toolbar is found through
 * the shared application state; a missing window is passed over.
 */
#include "shell/command_state.h"

#include <windows.h>

#include "core/app_state.h"
#include "shell/command_ids.h"

namespace {

struct CommandControl {
    int menuItem;
    int toolbarButton;
};

constexpr CommandControl kSourceSide[] = {
    {kCommandMoveTime, kButtonMoveTime},   {kCommandConvert, kButtonConvert},
    {kCommandSynchronize, kButtonSynchronize}, {kCommandRepair, kButtonRepair},
    {kCommandSplit, kButtonSplit},         {kCommandJoin, kButtonJoin},
};

constexpr CommandControl kOutputSide[] = {
    {kCommandSave, kButtonSave},
    {kCommandSaveAs, kButtonSaveAs},
};

void setControl(HWND frame, const CommandControl& control, int flag)
{
    // With a null frame or no menu, just the toolbar button changes.
    if (HMENU menu = frame ? GetMenu(frame) : nullptr)
        EnableMenuItem(menu, control.menuItem, MF_BYCOMMAND | (flag ? MF_ENABLED : MF_GRAYED));
    enableToolbarButton(control.toolbarButton, flag);
}

template <std::size_t N>
void setGroup(HWND frame, const CommandControl (&group)[N], int state)
{
    // Other values leave the group as it is: states 0 and 2 gray the source side and keep the
    // output side.
    if (state != 0 && state != 1) return;
    for (const CommandControl& control : group) setControl(frame, control, state);
}

}  // namespace

void enableToolbarButton(int button, int flag)
{
    if (HWND toolbar = appState().toolbarWindow)
        if (HWND control = GetDlgItem(toolbar, button)) EnableWindow(control, flag ? TRUE : FALSE);
}

void enableSaveCommand(WindowHandle frame, int flag)
{
    setControl(frame, {kCommandSave, kButtonSave}, flag);
}

void enableCommands(WindowHandle frame, int sourceState, int outputState)
{
    setGroup(frame, kSourceSide, sourceState);
    setGroup(frame, kOutputSide, outputState);
}

void enableToolbar(int flag)
{
    // Disabling the parent blocks its buttons without changing their own states, so these reappear
    // unchanged afterwards.
    if (HWND toolbar = appState().toolbarWindow) EnableWindow(toolbar, flag ? TRUE : FALSE);
}

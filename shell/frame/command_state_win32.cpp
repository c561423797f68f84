#include "shell/frame/command_state_win32.h"

#include <windows.h>

#include "core/app_state.h"
#include "shell/frame/command_ids.h"
#include "shell/frame/command_rows.h"

namespace {

void setControl(HWND frame, const FrameCommand& command, int flag)
{
    if (HMENU menu = frame ? GetMenu(frame) : nullptr)
        EnableMenuItem(menu, command.id, MF_BYCOMMAND | (flag ? MF_ENABLED : MF_GRAYED));
    if (command.button) enableToolbarButton(command.button, flag);
}

void setSide(HWND frame, Side side, int state)
{
    if (state != 0 && state != 1) return;
    for (const FrameCommand* command = frameCommandsBegin(); command != frameCommandsEnd(); ++command)
        if (command->side == side) setControl(frame, *command, state);
}

}  // namespace

void enableToolbarButton(int button, int flag)
{
    if (HWND toolbar = appState().toolbarWindow)
        if (HWND control = GetDlgItem(toolbar, button)) EnableWindow(control, flag ? TRUE : FALSE);
}

void enableSaveCommand(WindowHandle frame, int flag)
{
    setControl(frame, *findFrameCommand(IDM_SAVE), flag);
}

void enableCommands(WindowHandle frame, int sourceState, int outputState)
{
    setSide(frame, Side::Source, sourceState);
    setSide(frame, Side::Output, outputState);
}

void enableToolbar(int flag)
{
    if (HWND toolbar = appState().toolbarWindow) EnableWindow(toolbar, flag ? TRUE : FALSE);
}

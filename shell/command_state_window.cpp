#include "shell/command_state.h"

#include <windows.h>

#include "shell/app_state.h"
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

template <std::size_t N>
void setGroup(HWND frame, const CommandControl (&group)[N], int state)
{
    if (state != 0 && state != 1) return;
    HMENU menu = frame ? GetMenu(frame) : nullptr;
    HWND toolbar = appState().toolbarWindow;
    for (const CommandControl& control : group) {
        if (menu)
            EnableMenuItem(menu, control.menuItem,
                           MF_BYCOMMAND | (state ? MF_ENABLED : MF_GRAYED));
        if (toolbar) {
            HWND button = GetDlgItem(toolbar, control.toolbarButton);
            if (button) EnableWindow(button, state ? TRUE : FALSE);
        }
    }
}

}  // namespace

void enableCommands(WindowHandle frame, int sourceState, int outputState)
{
    setGroup(frame, kSourceSide, sourceState);
    setGroup(frame, kOutputSide, outputState);
}

void enableToolbar(int flag)
{
    if (HWND toolbar = appState().toolbarWindow) EnableWindow(toolbar, flag ? TRUE : FALSE);
}

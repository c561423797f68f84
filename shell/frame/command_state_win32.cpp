/*
 * Grays menu items and disables toolbar buttons to match what the work state allows, by walking
 * the command rows once per refresh. ToolbarRest keeps a count of running commands in the shared
 * AppState and refreshes on both ends of its life. Because it is a count, nested commands leave
 * the toolbar resting until the last one ends.
 */
#include "shell/frame/command_state_win32.h"

#include "core/app_state.h"
#include "shell/frame/command_availability.h"
#include "shell/frame/command_rows.h"

void showCommandAvailability(HWND frame)
{
    const AppState& state = appState();
    const CommandAvailability availability = commandAvailability(state);
    HMENU menu = frame ? GetMenu(frame) : nullptr;
    HWND toolbar = state.toolbarWindow;
    for (const FrameCommand* command = frameCommandsBegin(); command != frameCommandsEnd(); ++command) {
        // These rows belong to no group, so their items and buttons are left as they are.
        if (command->side == Side::None) continue;
        if (menu) {
            const bool on = commandEnabled(availability, command->side, Control::MenuItem);
            EnableMenuItem(menu, command->id, MF_BYCOMMAND | (on ? MF_ENABLED : MF_GRAYED));
        }
        if (HWND button = toolbar && command->button ? GetDlgItem(toolbar, command->button) : nullptr) {
            const bool on = commandEnabled(availability, command->side, Control::ToolbarButton);
            EnableWindow(button, on ? TRUE : FALSE);
        }
    }
    if (toolbar) EnableWindow(toolbar, availability.toolbar ? TRUE : FALSE);
}

ToolbarRest::ToolbarRest(HWND frame) : frame_(frame)
{
    // Counted before the refresh, which reads the same state.
    ++appState().commandsRunning;
    showCommandAvailability(frame_);
}

ToolbarRest::~ToolbarRest()
{
    --appState().commandsRunning;
    showCommandAvailability(frame_);
}

/*
 * Works out from the open windows, the modified flags and the count of running commands which
 * controls are on. commandAvailability computes the flags from the state alone; commandEnabled
 * then picks the flag that fits a command's side and kind of control.
 */
#include "shell/frame/command_availability.h"

#include "core/app_state.h"

CommandAvailability commandAvailability(const AppState& state)
{
    const bool resultShown = state.outputOpen || state.output2Open;
    // With both results waiting the sum is 2, which turns Save off but leaves Save As on.
    const int waitingResults = (state.outputOpen && state.outputModified == 1 ? 1 : 0) +
                               (state.output2Open && state.output2Modified == 1 ? 1 : 0);
    CommandAvailability availability;
    availability.sourceSide = state.sourceOpen && !state.source2Open && !resultShown;
    availability.joinButton = state.sourceOpen && !resultShown;
    availability.save = waitingResults == 1;
    availability.saveAs = waitingResults >= 1;
    availability.toolbar = state.commandsRunning == 0;
    return availability;
}

bool commandEnabled(const CommandAvailability& availability, Side side, Control control)
{
    switch (side) {
    case Side::None: return true;
    case Side::Source: return availability.sourceSide;
    case Side::Join: return control == Control::ToolbarButton ? availability.joinButton : availability.sourceSide;
    case Side::Save: return availability.save;
    case Side::Output: return availability.saveAs;
    }
    return false;
}

// The states of the work the probes show the frame's commands in: the
// document windows open, the results waiting and a command running, as a
// user reaches them by opening, running commands, joining and saving.
#pragma once

#include "core/app_state.h"

struct WorkState {
    const char* name;
    int sourceOpen;
    int source2Open;
    int outputOpen;  // each result's window with its flag set
    int output2Open;
    int commandsRunning;
};

constexpr WorkState kWorkStates[] = {
    {"source-open", 1, 0, 0, 0, 0},  {"result-waiting", 1, 0, 1, 0, 0},        {"two-results", 1, 0, 1, 1, 0},
    {"two-sources", 1, 1, 0, 0, 0},  {"result-without-source", 0, 0, 1, 0, 0}, {"command-running", 1, 0, 0, 0, 1},
    {"nothing-open", 0, 0, 0, 0, 0},
};

inline void enterWorkState(const WorkState& work)
{
    AppState& state = appState();
    state.sourceOpen = work.sourceOpen;
    state.source2Open = work.source2Open;
    state.outputOpen = state.outputModified = work.outputOpen;
    state.output2Open = state.output2Modified = work.output2Open;
    state.commandsRunning = work.commandsRunning;
}

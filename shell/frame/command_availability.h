// Which of the frame's commands can be chosen, as one function of the state
// of the work: which document windows are open, which results wait to be
// saved, and whether a command is running.
#pragma once

#include "shell/frame/command_rows.h"

struct AppState;

struct CommandAvailability {
    // Move time, convert, synchronize, repair, split and join: the first
    // source is open alone and no result window is shown.
    bool sourceSide = false;
    // The join button: as the source side, and also while the second source
    // waits beside the first for the join's second stage.
    bool joinButton = false;
    // Save: exactly one result waits (two cannot both go over one source).
    bool save = false;
    // Save As: a result waits (two are saved together).
    bool saveAs = false;
    // The toolbar as a whole: it rests while a command or file dialog runs.
    bool toolbar = true;
};

// A result waits while its window is open and its flag is set.
CommandAvailability commandAvailability(const AppState& state);

enum class Control { MenuItem, ToolbarButton };
// Whether the menu item or toolbar button of a command of `side` is on.
bool commandEnabled(const CommandAvailability& availability, Side side, Control control);

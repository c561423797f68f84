// The command dialogs the frame opens, by dialog resource number. Each
// dialog's file exports one entry function; the table in
// command_dialogs_window.cpp names it beside its resource numbers.
#pragma once

#include <windows.h>

// Dialog resource numbers of the frame's commands.
enum CommandDialogId : int {
    kDialogMoveTimeClock = 104,
    kDialogMoveTimeFrames = 106,
    kDialogAbout = 109,
    kDialogConvert = 113,
    kDialogSynchronize = 114,
    kDialogRepair = 115,
    kDialogCredits = 117,
    kDialogSplit = 141,
    kDialogSaveTwoFiles = 142,
    kDialogAviInformation = 147,
    kDialogConfiguration = 151,
    kDialogSubtitleInformation = 154,
    kDialogJoin = 177,
    kDialogTipOfTheDay = 188,
    kDialogDonateOther = 196,
    kDialogDonate = 198,
    kDialogStampLine = 203,
};

// Shows dialog `resourceId` modally with the frame as owner; false when the
// program has no such dialog.
bool showCommandDialog(HWND frame, int resourceId);
// The same between enableToolbar(0) and enableToolbar(1).
bool showWrappedCommandDialog(HWND frame, int resourceId);

#include "shell/frame_commands.h"

#include "shell/command_ids.h"
#include "shell/config_store.h"

namespace {

// The frame's own commands. Those the frame does not carry out here are
// answered by the dialogs and file commands that own them.
bool isFrameCommand(int id)
{
    switch (id) {
    case kCommandOpen: case kCommandSave: case kCommandSaveAs: case kCommandAbout:
    case kCommandExit: case kCommandMoveTime: case kCommandCheckUpgrade:
    case kCommandReadme: case kCommandConvert: case kCommandRepair:
    case kCommandSynchronize: case kCommandJoin: case kCommandSplit:
    case kCommandAviInformation: case kCommandConfiguration:
    case kCommandSubtitleInformation: case kCommandFaq: case kCommandForum:
    case kCommandRecentFolder1: case kCommandRecentFolder2: case kCommandRecentFolder3:
    case kCommandRecentFolder4: case kCommandCredits: case kCommandTipOfTheDay:
    case kCommandHelpFile: case kCommandDonate: case kCommandAddStampLine:
        return true;
    default:
        return false;
    }
}

}  // namespace

void openHelpFile(HWND frame)
{
    const std::string helpFile = configGet("HELP_FILE_PATH");
    WinHelpA(frame, helpFile.c_str(), HELP_FINDER, 0);
}

bool carryOutFrameCommand(HWND frame, int id, LPARAM)
{
    switch (id) {
    case kCommandExit:
        PostMessageA(frame, WM_CLOSE, 0, 0);
        return true;
    case kCommandHelpFile:
        openHelpFile(frame);
        return true;
    default:
        return isFrameCommand(id);
    }
}

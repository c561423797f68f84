/*
 * Maps a command id to its action in one switch: a file operation, a dialog, or something opened
 * through the shell. Commands that go through runResultCommand show their dialog and then call
 * afterCommandDialog, which brings the toolbar, the command states and the output window into line
 * with the result. An id listed here returns true even when its action was skipped, so only
 * unknown ids are left to the caller.
 */
#include "shell/frame_commands.h"

#include <string>

#include "platform/platform.h"
#include "core/app_state.h"
#include "shell/command_dialogs.h"
#include "shell/command_ids.h"
#include "shell/command_state.h"
#include "shell/compile_line.h"
#include "core/config_store.h"
#include "shell/document_window.h"
#include "shell/file_commands.h"
#include "core/language_texts.h"
#include "shell/recent_folder_menu.h"
#include "win32/help_win32.h"

namespace {

constexpr int kFaqDocumentText = 332;

// The two formats that count in frames or tenths of a second instead of
// clock time have their own move-time dialog.
bool countsInFramesOrTenths(int format)
{
    return format == 3 || format == 4;
}

void openInShell(const std::string& file)
{
    platform().shellOpen(file, "");
}

void showAbout(HWND frame)
{
    // The buffer must be filled before the dialog opens, since the dialog takes the line from
    // there.
    setTextBuffer(compileLine());
    showWrappedCommandDialog(frame, kDialogAbout);
}

void runResultCommand(HWND frame, int dialog)
{
    showWrappedCommandDialog(frame, dialog);
    afterCommandDialog(frame);
}

int donateDialog()
{
    return configGet("SELECTED_LAN") == "2" ? kDialogDonateOther : kDialogDonate;
}

}  // namespace

bool carryOutFrameCommand(HWND frame, int id, LPARAM parameter)
{
    const AppState& state = appState();
    switch (id) {
    case kCommandOpen: openCommand(frame, parameter); return true;
    case kCommandSave: saveCommand(frame); return true;
    case kCommandSaveAs: saveAsCommand(frame); return true;
    case kCommandAbout: showAbout(frame); return true;
    // Posting WM_CLOSE sends the exit through the frame's own close handling, including its
    // question about modified output, after this command has returned.
    case kCommandExit: PostMessageA(frame, WM_CLOSE, 0, 0); return true;
    case kCommandMoveTime:
        // A source format of 0 skips the dialog but still returns true, so the id does not travel
        // on to a document window. Formats 3 and 4 get the frames dialog, other non-zero ones the
        // clock dialog.
        if (state.sourceFormat != 0)
            runResultCommand(frame, countsInFramesOrTenths(state.sourceFormat)
                                        ? kDialogMoveTimeFrames
                                        : kDialogMoveTimeClock);
        return true;
    case kCommandCheckUpgrade: openInShell(state.installFolder + "\\upgrade.exe"); return true;
    case kCommandReadme: openInShell(state.installFolder + "\\readme.txt"); return true;
    case kCommandConvert:
        if (state.sourceFormat != 0) runResultCommand(frame, kDialogConvert);
        return true;
    case kCommandRepair: runResultCommand(frame, kDialogRepair); return true;
    case kCommandSynchronize:
        if (state.sourceFormat != 0) runResultCommand(frame, kDialogSynchronize);
        return true;
    case kCommandJoin: joinCommand(frame); return true;
    case kCommandSplit: splitCommand(frame); return true;
    case kCommandAviInformation:
        setTextBuffer("");
        showWrappedCommandDialog(frame, kDialogAviInformation);
        return true;
    case kCommandConfiguration: showWrappedCommandDialog(frame, kDialogConfiguration); return true;
    case kCommandSubtitleInformation:
        showWrappedCommandDialog(frame, kDialogSubtitleInformation);
        return true;
    case kCommandFaq:
        // The document's file name is itself a language text, so it follows the loaded language.
        openInShell(state.installFolder + "\\" + text(kFaqDocumentText));
        return true;
    case kCommandForum: openInShell(kForumPage); return true;
    case kCommandRecentFolder1: case kCommandRecentFolder2:
    case kCommandRecentFolder3: case kCommandRecentFolder4:
        // The four entries share this case; the id passed on tells which of them was chosen.
        openFromRecentFolder(frame, id);
        return true;
    case kCommandCredits: showWrappedCommandDialog(frame, kDialogCredits); return true;
    case kCommandTipOfTheDay: showCommandDialog(frame, kDialogTipOfTheDay); return true;
    case kCommandHelpFile: openHelpContents(frame); return true;
    case kCommandDonate: showCommandDialog(frame, donateDialog()); return true;
    case kCommandAddStampLine: runResultCommand(frame, kDialogStampLine); return true;
    default: return false;
    }
}

void afterCommandDialog(HWND frame)
{
    AppState& state = appState();
    enableToolbar(1);
    // The flag is shared state, not the answer of the dialog just closed. Output still marked as
    // modified by an earlier command therefore also goes on to the output window, while any value
    // other than 1 returns without opening one.
    if (state.outputModified != 1) {
        enableCommands(frame, kLeaveUnchanged, 0);
        return;
    }
    enableCommands(frame, 0, 1);
    // A new result replaces the one a window may still show.
    showDocumentWindow(DocumentKind::Output);
}

void reportSaveFailure(HWND frame)
{
    // The caption is copied because a looked-up text does not outlast many further lookups. The
    // message text is looked up in the call itself and used at once.
    const std::string caption = text(52);
    platform().messageBox(frame, text(53), caption, Icon::Error, Buttons::Ok);
}

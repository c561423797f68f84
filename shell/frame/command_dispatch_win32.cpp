/*
 * Carries out a frame command by bringing two tables together: the row from findFrameCommand says
 * when and how the command runs, and the action table here says which function it calls.
 * carryOutFrameCommand looks up both, tests the gate, rests the toolbar if the row asks for it,
 * runs the action, takes the after-command step and refreshes the availability of the commands.
 * The actions share one signature so that they fit the table.
 */
#include "shell/frame/command_dispatch_win32.h"

#include <string>

#include "core/app_state.h"
#include "core/product.h"
#include "operations/convert/convert_dialog.h"
#include "operations/file_information/file_information_dialog.h"
#include "operations/join_split/join_split_dialog.h"
#include "operations/join_split/save_two_files_dialog.h"
#include "operations/move_time/move_time_dialog.h"
#include "operations/repair/repair_dialog.h"
#include "operations/stamp_line/stamp_line_dialog.h"
#include "operations/synchronize/synchronize_dialog.h"
#include "platform/platform.h"
#include "shell/file_commands/after_command_win32.h"
#include "shell/file_commands/join_split_commands_win32.h"
#include "shell/file_commands/open_command_win32.h"
#include "shell/file_commands/recent_folder_menu_win32.h"
#include "shell/file_commands/save_commands_win32.h"
#include "shell/frame/command_ids.h"
#include "shell/frame/command_rows.h"
#include "shell/frame/command_state_win32.h"
#include "shell/frame/compile_line.h"
#include "shell/frame/document_commands.h"
#include "ui/configuration/configuration_dialog.h"
#include "ui/small_dialogs/about/about_dialog.h"
#include "ui/small_dialogs/credits/credits_dialog.h"
#include "ui/small_dialogs/donation/donation_dialog.h"
#include "ui/small_dialogs/tip_of_the_day/tip_of_the_day_dialog.h"
#include "video/avi_information/avi_information_dialog.h"
#include "win32/help_win32.h"

namespace {

// What a command does: `parameter` is the command message's second one.
using CommandAction = void (*)(HWND frame, LPARAM parameter);

// A command that shows its dialog and nothing else.
template <DialogEntry show>
void showDialog(HWND frame, LPARAM)
{
    // The dialog is a template argument, so each instance is a plain function that fits
    // CommandAction.
    show(frame);
}

void openInShell(const std::string& file)
{
    platform().shellOpen(file, "");
}

void open(HWND frame, LPARAM parameter)
{
    // The one action that uses the message parameter: it tells a dropped file and a recent folder
    // from a plain open.
    openCommand(frame, parameter);
}
void save(HWND frame, LPARAM)
{
    saveCommand(frame);
}
void saveAs(HWND frame, LPARAM)
{
    // The dialog is passed as a function pointer and is called only when both results are open.
    saveAsCommand(frame, showSaveTwoFilesDialog);
}
void join(HWND frame, LPARAM)
{
    // The join dialog is used only in the second stage, when a second source is already open.
    joinCommand(frame, showJoinDialog);
}
void split(HWND frame, LPARAM)
{
    splitCommand(frame, showSplitDialog);
}
void exitProgram(HWND frame, LPARAM)
{
    // Posted, not sent, so the dispatch finishes its work before the frame handles WM_CLOSE.
    PostMessageA(frame, WM_CLOSE, 0, 0);
}
void helpFile(HWND frame, LPARAM)
{
    openHelpContents(frame);
}
void forum(HWND, LPARAM)
{
    openInShell(kForumPage);
}

template <int command>
void recentFolder(HWND frame, LPARAM)
{
    // The id is a template argument because an action is not told which command called it. The
    // folder's open is posted as IDM_OPEN, so it comes through the dispatch again as a command of
    // its own.
    openFromRecentFolder(frame, command);
}

void checkUpgrade(HWND, LPARAM)
{
    openInShell(appState().installFolder + "\\upgrade.exe");
}

void readme(HWND frame, LPARAM)
{
    openReadme(frame);
}
void faq(HWND frame, LPARAM)
{
    openFaq(frame);
}

// The about box shows the compile line from textBuffer.
void about(HWND frame, LPARAM)
{
    setTextBuffer(compileLine());
    showAboutDialog(frame);
}

// From the File menu the AVI information dialog only shows what it reads.
void aviInformation(HWND frame, LPARAM)
{
    showAviInformationDialog(frame);
}

// A command needs an entry here and a row in command_rows.cpp; with only one of the two,
// carryOutFrameCommand returns false for it.
struct CommandDispatch {
    int id;
    CommandAction action;
};

// clang-format off
constexpr CommandDispatch kActions[] = {
    {IDM_OPEN,                 open},
    {IDM_SAVE,                 save},
    {IDM_SAVE_AS,              saveAs},
    {IDM_MOVE_TIME,            showDialog<showMoveTimeDialog>},
    {IDM_CONVERT,              showDialog<showConvertDialog>},
    {IDM_REPAIR,               showDialog<showRepairDialog>},
    {IDM_SYNCHRONIZE,          showDialog<showSynchronizeDialog>},
    {IDM_ADD_STAMP_LINE,       showDialog<showStampLineDialog>},
    {IDM_JOIN,                 join},
    {IDM_SPLIT,                split},
    {IDM_AVI_INFORMATION,      aviInformation},
    {IDM_SUBTITLE_INFORMATION, showDialog<showFileInformationDialog>},
    {IDM_EXIT,                 exitProgram},
    {IDM_CONFIGURATION,        showDialog<showConfigurationDialog>},
    {IDM_CHECK_UPGRADE,        checkUpgrade},
    {IDM_TIP_OF_THE_DAY,       showDialog<showTipOfTheDayDialog>},
    {IDM_HELP_FILE,            helpFile},
    {IDM_README,               readme},
    {IDM_FAQ,                  faq},
    {IDM_FORUM,                forum},
    {IDM_ABOUT,                about},
    {IDM_CREDITS,              showDialog<showCreditsDialog>},
    {IDM_DONATE,               showDialog<showDonationDialog>},
    {IDM_RECENT_FOLDER1,       recentFolder<IDM_RECENT_FOLDER1>},
    {IDM_RECENT_FOLDER2,       recentFolder<IDM_RECENT_FOLDER2>},
    {IDM_RECENT_FOLDER3,       recentFolder<IDM_RECENT_FOLDER3>},
    {IDM_RECENT_FOLDER4,       recentFolder<IDM_RECENT_FOLDER4>},
};
// clang-format on

CommandAction actionOf(int id)
{
    for (const CommandDispatch& entry : kActions)
        if (entry.id == id) return entry.action;
    return nullptr;
}

}  // namespace

bool carryOutFrameCommand(HWND frame, int id, LPARAM parameter)
{
    const FrameCommand* command = findFrameCommand(id);
    const CommandAction action = actionOf(id);
    if (!command || !action) return false;
    // A shut gate still returns true, because the id is the frame's own and must not go on to the
    // document window. Split with selectedLine 0 ends here without a message.
    if (!gatePasses(command->gate, appState())) return true;
    // The block ends the life of the rest object with the action, before the after-command step
    // and the refresh. Unwrapped commands that show a file dialog, such as Open, create their own
    // rest around it.
    if (command->wrapped) {
        const ToolbarRest rest(frame);
        action(frame, parameter);
    } else {
        action(frame, parameter);
    }
    // Actions return nothing, so this step runs for a ShowResult row whatever the user did in the
    // dialog.
    if (command->after == After::ShowResult) afterCommandDialog();
    // Whatever the command opened, closed or left waiting decides what comes next.
    showCommandAvailability(frame);
    return true;
}

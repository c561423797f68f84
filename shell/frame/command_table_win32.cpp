/*
 * Holds the table of frame commands and carries them out. A command id is looked up in the table,
 * checked against its gate, then run either by the row's handler or by showing the row's dialog.
 * Wrapped rows have the toolbar disabled around that step, and rows marked ShowResult are followed
 * by the after-command step. The menu and the command state read the same rows through the begin
 * and end pointers, and the toolbar maps its buttons to ids with commandOfButton. The gates read
 * the shared AppState at the moment the command is run.
 */
#include "shell/frame/command_table.h"

#include <string>

#include "core/app_state.h"
#include "core/config_store.h"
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
#include "shell/file_commands/after_command.h"
#include "shell/file_commands/join_split_commands.h"
#include "shell/file_commands/open_command.h"
#include "shell/file_commands/save_commands.h"
#include "shell/frame/command_ids.h"
#include "shell/frame/command_state.h"
#include "shell/frame/compile_line.h"
#include "shell/frame/document_commands.h"
#include "shell/status_bar/recent_folder_menu.h"
#include "ui/configuration/configuration_dialog.h"
#include "ui/small_dialogs/about/about_dialog.h"
#include "ui/small_dialogs/credits/credits_dialog.h"
#include "ui/small_dialogs/donation/donation_dialog.h"
#include "ui/small_dialogs/tip_of_the_day/tip_of_the_day_dialog.h"
#include "ui/toolbar/toolbar_ids.h"
#include "video/avi_information/avi_information_dialog.h"
#include "win32/help_win32.h"

namespace {


void openInShell(const std::string& file)
{
    platform().shellOpen(file, "");
}

// A row with neither handler nor dialog ends here and does nothing.
void showDialog(HWND frame, const FrameCommand& command)
{
    if (command.dialog) command.dialog(frame);
}

// ---- the commands the frame carries out itself ------------------------------

void open(HWND frame, const FrameCommand&, LPARAM parameter) { openCommand(frame, parameter); }
void save(HWND frame, const FrameCommand&, LPARAM) { saveCommand(frame); }
// This row has both a dialog and a handler. The handler wins in carryOutFrameCommand, so the
// dialog is shown only if saveAsCommand decides to use it; join and split work the same way.
void saveAs(HWND frame, const FrameCommand& command, LPARAM) { saveAsCommand(frame, command.dialog); }
void join(HWND frame, const FrameCommand& command, LPARAM) { joinCommand(frame, command.dialog); }
void split(HWND frame, const FrameCommand& command, LPARAM) { splitCommand(frame, command.dialog); }
// Posted rather than sent, so the close is handled after this command has returned. It takes the
// same way as the window's close box, including the question about unsaved output.
void exitProgram(HWND frame, const FrameCommand&, LPARAM) { PostMessageA(frame, WM_CLOSE, 0, 0); }
// The four recent-folder rows share this handler; the row's id tells it which entry was chosen.
void recentFolder(HWND frame, const FrameCommand& command, LPARAM) { openFromRecentFolder(frame, command.id); }
void helpFile(HWND frame, const FrameCommand&, LPARAM) { openHelpContents(frame); }
void forum(HWND, const FrameCommand&, LPARAM) { openInShell(kForumPage); }

void checkUpgrade(HWND, const FrameCommand&, LPARAM)
{
    openInShell(appState().installFolder + "\\upgrade.exe");
}

void readme(HWND frame, const FrameCommand&, LPARAM) { openReadme(frame); }
void faq(HWND frame, const FrameCommand&, LPARAM) { openFaq(frame); }

// The about box shows the compile line from textBuffer.
void about(HWND frame, const FrameCommand& command, LPARAM)
{
    // Must come before the dialog, which reads the buffer while it is shown.
    setTextBuffer(compileLine());
    showDialog(frame, command);
}

// From the File menu the AVI information dialog only shows what it reads.
void aviInformation(HWND frame, const FrameCommand&, LPARAM)
{
    // Called directly because the row's dialog is null; the toolbar is still disabled around it,
    // as the row is wrapped.
    showAviInformationDialog(frame);
}

// clang-format off
const FrameCommand kCommands[] = {
    // id                        menu  button                            side          gate               wrapped dialog   handler         after
    {IDM_OPEN,                   85,  IDC_TOOLBAR_OPEN,                 Side::None,   Gate::None,         false, nullptr, open,           After::Nothing},
    {IDM_SAVE,                   86,  IDC_TOOLBAR_SAVE,                 Side::Output, Gate::None,         false, nullptr, save,           After::Nothing},
    {IDM_SAVE_AS,                87,  IDC_TOOLBAR_SAVE_AS,              Side::Output, Gate::None,         false, showSaveTwoFilesDialog, saveAs, After::Nothing},
    {IDM_MOVE_TIME,              88,  IDC_TOOLBAR_MOVE_TIME,            Side::Source, Gate::SourceFormat, true,  showMoveTimeDialog, nullptr, After::ShowResult},
    {IDM_CONVERT,                89,  IDC_TOOLBAR_CONVERT,              Side::Source, Gate::SourceFormat, true,  showConvertDialog, nullptr, After::ShowResult},
    {IDM_REPAIR,                 90,  IDC_TOOLBAR_REPAIR,               Side::Source, Gate::None,         true,  showRepairDialog, nullptr,   After::ShowResult},
    {IDM_SYNCHRONIZE,            91,  IDC_TOOLBAR_SYNCHRONIZE,          Side::Source, Gate::SourceFormat, true,  showSynchronizeDialog, nullptr, After::ShowResult},
    {IDM_ADD_STAMP_LINE,         382, IDC_TOOLBAR_ADD_STAMP_LINE,       Side::None,   Gate::None,         true,  showStampLineDialog, nullptr, After::ShowResult},
    {IDM_JOIN,                   93,  IDC_TOOLBAR_JOIN,                 Side::Source, Gate::None,         false, showJoinDialog, join,    After::Nothing},
    {IDM_SPLIT,                  94,  IDC_TOOLBAR_SPLIT,                Side::Source, Gate::SelectedLine, false, showSplitDialog, split,  After::Nothing},
    {IDM_AVI_INFORMATION,        256, IDC_TOOLBAR_AVI_INFORMATION,      Side::None,   Gate::None,         true,  nullptr, aviInformation, After::Nothing},
    {IDM_SUBTITLE_INFORMATION,   307, IDC_TOOLBAR_SUBTITLE_INFORMATION, Side::None,   Gate::None,         true,  showFileInformationDialog, nullptr, After::Nothing},
    {IDM_EXIT,                   92,  0,                                Side::None,   Gate::None,         false, nullptr, exitProgram,    After::Nothing},
    {IDM_CONFIGURATION,          285, IDC_TOOLBAR_CONFIGURATION,        Side::None,   Gate::None,         true, showConfigurationDialog, nullptr,        After::Nothing},
    {IDM_CHECK_UPGRADE,          98,  0,                                Side::None,   Gate::None,         false, nullptr, checkUpgrade,   After::Nothing},
    {IDM_TIP_OF_THE_DAY,         361, 0,                                Side::None,   Gate::None,         false, showTipOfTheDayDialog, nullptr,        After::Nothing},
    {IDM_HELP_FILE,              60,  0,                                Side::None,   Gate::None,         false, nullptr, helpFile,       After::Nothing},
    {IDM_README,                 99,  0,                                Side::None,   Gate::None,         false, nullptr, readme,         After::Nothing},
    {IDM_FAQ,                    330, 0,                                Side::None,   Gate::None,         false, nullptr, faq,            After::Nothing},
    {IDM_FORUM,                  351, IDC_TOOLBAR_FORUM,                Side::None,   Gate::None,         false, nullptr, forum,          After::Nothing},
    {IDM_ABOUT,                  100, 0,                                Side::None,   Gate::None,         true, showAboutDialog, about,          After::Nothing},
    {IDM_CREDITS,                101, 0,                                Side::None,   Gate::None,         true, showCreditsDialog, nullptr,        After::Nothing},
    {IDM_DONATE,                 0,   0,                                Side::None,   Gate::None,         false, showDonationDialog, nullptr,        After::Nothing},
    {IDM_RECENT_FOLDER1,         0,   0,                                Side::None,   Gate::None,         false, nullptr, recentFolder,   After::Nothing},
    {IDM_RECENT_FOLDER2,         0,   0,                                Side::None,   Gate::None,         false, nullptr, recentFolder,   After::Nothing},
    {IDM_RECENT_FOLDER3,         0,   0,                                Side::None,   Gate::None,         false, nullptr, recentFolder,   After::Nothing},
    {IDM_RECENT_FOLDER4,         0,   0,                                Side::None,   Gate::None,         false, nullptr, recentFolder,   After::Nothing},
};
// clang-format on

bool gatePasses(Gate gate)
{
    // Read afresh on each call, so a gate follows the state at the time of the command and not the
    // state when the menu was last refreshed.
    const AppState& state = appState();
    switch (gate) {
    case Gate::None: return true;
    // Zero stands for no recognised source, so the command is held back.
    case Gate::SourceFormat: return state.sourceFormat != 0;
    // Lines count from 1 here: with selectedLine 0 or negative the split does not start, with 1 it
    // does.
    case Gate::SelectedLine: return state.selectedLine >= 1;
    }
    // Reached only by a value outside the enum; such a gate keeps its command from running.
    return false;
}

}  // namespace

// Searches the rows in order and returns the first match. The pointer goes into the constant
// table, so it stays valid for the whole run and must not be freed. An id that stands in two rows
// would only ever reach the first.
const FrameCommand* findFrameCommand(int id)
{
    for (const FrameCommand& command : kCommands)
        if (command.id == id) return &command;
    return nullptr;
}

// Works the other way round from findFrameCommand: from a toolbar control to the command it sends.
// The frame hands this function to createToolbar.
int commandOfButton(int button)
{
    // Zero marks a row without a button. Without the first test, button 0 would match the first
    // such row, IDM_EXIT, and a lookup for no button would return the exit command.
    for (const FrameCommand& command : kCommands)
        if (button && command.button == button) return command.id;
    return 0;
}

const FrameCommand* frameCommandsBegin()
{
    return std::begin(kCommands);
}

// Points one past the last row, so callers loop until they reach it and must not read through it.
// New rows are picked up without a count to update.
const FrameCommand* frameCommandsEnd()
{
    return std::end(kCommands);
}

// The return value says whether the id belongs to the frame, not whether the command did anything.
bool carryOutFrameCommand(HWND frame, int id, LPARAM parameter)
{
    const FrameCommand* command = findFrameCommand(id);
    // Nothing has been touched yet, so the caller can pass the id on to the active document
    // window.
    if (!command) return false;
    // A blocked command still counts as handled. With false here the frame would send the id on to
    // the document window; for example IDM_SPLIT with selectedLine 0 ends quietly at this point.
    if (!gatePasses(command->gate)) return true;
    if (command->wrapped) enableToolbar(0);
    // The handler comes first because some rows carry both: IDM_ABOUT has to fill the text buffer
    // before its dialog opens. Rows with a null handler, such as IDM_REPAIR, go straight to the
    // dialog.
    if (command->handler)
        command->handler(frame, *command, parameter);
    else
        showDialog(frame, *command);
    // The toolbar is back on before the result step runs, so that step does not work under the
    // disabled toolbar.
    if (command->wrapped) enableToolbar(1);
    // Nothing reports how the dialog ended, so this step follows a cancelled dialog as well as a
    // completed one.
    if (command->after == After::ShowResult) afterCommandDialog(frame);
    return true;
}

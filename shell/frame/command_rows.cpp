/*
 * Holds the constant table of the frame's commands, each row giving an id with its menu text,
 * toolbar button, side, gate and way of running. findFrameCommand looks up a row by id,
 * commandOfButton goes from a button to its command, and the begin and end functions let callers
 * walk the rows in table order. The side decides whether a control is on, while gatePasses tests
 * the gate when the command is carried out, so a command that comes without its control, such as
 * by a shortcut, still meets that test.
 */
#include "shell/frame/command_rows.h"

#include <iterator>

#include "core/app_state.h"
#include "core/text_ids.h"
#include "shell/frame/command_ids.h"
#include "ui/toolbar/toolbar_ids.h"

namespace {

// clang-format off
constexpr FrameCommand kCommands[] = {
    // id                       menu text                      button                            side          gate                wrapped after
    {IDM_OPEN,                  kTextMenuOpen,                 IDC_TOOLBAR_OPEN,                 Side::None,   Gate::None,         false, After::Nothing},
    {IDM_SAVE,                  kTextMenuSave,                 IDC_TOOLBAR_SAVE,                 Side::Save,   Gate::None,         false, After::Nothing},
    {IDM_SAVE_AS,               kTextMenuSaveAs,               IDC_TOOLBAR_SAVE_AS,              Side::Output, Gate::None,         false, After::Nothing},
    {IDM_MOVE_TIME,             kTextMenuMoveTime,             IDC_TOOLBAR_MOVE_TIME,            Side::Source, Gate::SourceFormat, true,  After::ShowResult},
    {IDM_CONVERT,               kTextMenuConvert,              IDC_TOOLBAR_CONVERT,              Side::Source, Gate::SourceFormat, true,  After::ShowResult},
    {IDM_REPAIR,                kTextMenuRepair,               IDC_TOOLBAR_REPAIR,               Side::Source, Gate::None,         true,  After::ShowResult},
    {IDM_SYNCHRONIZE,           kTextMenuSynchronize,          IDC_TOOLBAR_SYNCHRONIZE,          Side::Source, Gate::SourceFormat, true,  After::ShowResult},
    {IDM_ADD_STAMP_LINE,        kTextMenuAddStampLine,         IDC_TOOLBAR_ADD_STAMP_LINE,       Side::None,   Gate::None,         true,  After::ShowResult},
    {IDM_JOIN,                  kTextMenuJoin,                 IDC_TOOLBAR_JOIN,                 Side::Join,   Gate::None,         false, After::Nothing},
    {IDM_SPLIT,                 kTextMenuSplit,                IDC_TOOLBAR_SPLIT,                Side::Source, Gate::SelectedLine, false, After::Nothing},
    {IDM_AVI_INFORMATION,       kTextMenuAviInformation,       IDC_TOOLBAR_AVI_INFORMATION,      Side::None,   Gate::None,         true,  After::Nothing},
    {IDM_SUBTITLE_INFORMATION,  kTextMenuSubtitleInformation,  IDC_TOOLBAR_SUBTITLE_INFORMATION, Side::None,   Gate::None,         true,  After::Nothing},
    {IDM_EXIT,                  kTextMenuExit,                 0,                                Side::None,   Gate::None,         false, After::Nothing},
    {IDM_CONFIGURATION,         kTextMenuConfiguration,        IDC_TOOLBAR_CONFIGURATION,        Side::None,   Gate::None,         true,  After::Nothing},
    {IDM_CHECK_UPGRADE,         kTextMenuCheckUpgrade,         0,                                Side::None,   Gate::None,         false, After::Nothing},
    {IDM_TIP_OF_THE_DAY,        kTextTipCaption,               0,                                Side::None,   Gate::None,         false, After::Nothing},
    {IDM_HELP_FILE,             kTextMenuHelpFile,             0,                                Side::None,   Gate::None,         false, After::Nothing},
    {IDM_README,                kTextMenuReadme,               0,                                Side::None,   Gate::None,         false, After::Nothing},
    {IDM_FAQ,                   kTextMenuFaq,                  0,                                Side::None,   Gate::None,         false, After::Nothing},
    {IDM_FORUM,                 kTextMenuForum,                IDC_TOOLBAR_FORUM,                Side::None,   Gate::None,         false, After::Nothing},
    {IDM_ABOUT,                 kTextMenuAbout,                0,                                Side::None,   Gate::None,         true,  After::Nothing},
    {IDM_CREDITS,               kTextMenuCredits,              0,                                Side::None,   Gate::None,         true,  After::Nothing},
    {IDM_DONATE,                0,                             0,                                Side::None,   Gate::None,         false, After::Nothing},
    {IDM_RECENT_FOLDER1,        0,                             0,                                Side::None,   Gate::None,         false, After::Nothing},
    {IDM_RECENT_FOLDER2,        0,                             0,                                Side::None,   Gate::None,         false, After::Nothing},
    {IDM_RECENT_FOLDER3,        0,                             0,                                Side::None,   Gate::None,         false, After::Nothing},
    {IDM_RECENT_FOLDER4,        0,                             0,                                Side::None,   Gate::None,         false, After::Nothing},
};
// clang-format on

}  // namespace

// Each id has one row, so the first match is the only one. The pointer leads into the constant
// table: it stays valid while the program runs and is not to be freed. Null means that the id is
// not a frame command, and the dispatch then returns false.
const FrameCommand* findFrameCommand(int id)
{
    for (const FrameCommand& command : kCommands)
        if (command.id == id) return &command;
    return nullptr;
}

int commandOfButton(int button)
{
    // Rows without a toolbar button hold 0 in that field. Without the test of button itself, a
    // call with 0 would match such a row, for example that of IDM_EXIT, and return its command.
    for (const FrameCommand& command : kCommands)
        if (button && command.button == button) return command.id;
    // 0 can mean "no command" because the ids start at 40001.
    return 0;
}

// Together with frameCommandsEnd this gives a range to loop over, while the array and its length
// stay private here. A new row is picked up by such loops without further change.
const FrameCommand* frameCommandsBegin()
{
    return std::begin(kCommands);
}

// Points one past the last row, so it may be compared with but not read.
const FrameCommand* frameCommandsEnd()
{
    return std::end(kCommands);
}

// Looks at the state at the moment the command runs, apart from what the controls show. Convert
// needs a source format, for example, while Repair has Gate::None and is let through with
// sourceFormat 0.
bool gatePasses(Gate gate, const AppState& state)
{
    switch (gate) {
    case Gate::None: return true;
    // 0 means that no format was recognised: the open command stores the result of detectFormat in
    // this field, and sets it to 0 when the line-end scan takes over the file.
    case Gate::SourceFormat: return state.sourceFormat != 0;
    // The same limit as in splitCommand: 1 is the lowest selected line that passes, and 0 or less
    // stops the split.
    case Gate::SelectedLine: return state.selectedLine >= 1;
    }
    // Reached only by a value that has no case above; such a gate stays shut.
    return false;
}

// F1 in each command dialog: the dialog sends the help viewer the keyword
// call with HELP_FILE_PATH and its own keyword, spelled as the help file's
// index holds it (core/help_keywords.h, checked against the compiled file
// when it is built), and keeps answering.
#include "core/help_keywords.h"
#include "tests/e2e/command_dialog_fixture.h"
#include "tests/e2e/help_viewer.h"

using namespace e2e;

struct DialogHelp {
    const char* name;
    int command;
    const char* keyword;
};

inline std::ostream& operator<<(std::ostream& out, const DialogHelp& dialog) { return out << dialog.name; }

class CommandDialogHelpTest : public CommandDialogTest, public ::testing::WithParamInterface<DialogHelp> {};

TEST_P(CommandDialogHelpTest, F1SendsTheDialogsKeywordToTheViewer)
{
    const DialogHelp& wanted = GetParam();
    endAllViewers();
    StandInViewer viewer;
    launch();
    if (commandDialog(wanted.command).needsSource)
        ASSERT_NE(openSource("film.srt", documents::kSrtFile), nullptr);
    HWND dialog = openCommandDialog(wanted.command);
    ASSERT_NE(dialog, nullptr);

    ASSERT_TRUE(pressF1(dialog));
    ASSERT_TRUE(viewer.waitForCall()) << "F1 sent the viewer nothing";
    EXPECT_EQ(viewer.lastCall().command, static_cast<UINT>(HELP_KEY));
    EXPECT_EQ(viewer.lastCall().file, installedHelpFile());
    EXPECT_EQ(viewer.lastCall().data, wanted.keyword);
    ASSERT_TRUE(roundTrip(dialog)) << "the dialog stopped answering after F1";

    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_TRUE(waitUntilGone(dialog));
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, CommandDialogHelpTest,
    ::testing::Values(DialogHelp{"MoveTime", IDM_MOVE_TIME, kHelpKeywordMoveTime},
                      DialogHelp{"Convert", IDM_CONVERT, kHelpKeywordConvert},
                      DialogHelp{"Synchronize", IDM_SYNCHRONIZE, kHelpKeywordSynchronize},
                      DialogHelp{"AviInformation", IDM_AVI_INFORMATION, kHelpKeywordAviInformation},
                      DialogHelp{"StampLine", IDM_ADD_STAMP_LINE, kHelpKeywordStampLine},
                      DialogHelp{"SubtitleInformation", IDM_SUBTITLE_INFORMATION, kHelpKeywordSubtitleInformation}),
    [](const ::testing::TestParamInfo<DialogHelp>& info) { return std::string(info.param.name); });

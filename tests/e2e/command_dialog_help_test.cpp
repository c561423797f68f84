// F1 in each command dialog: the dialog sends the help viewer the keyword
// call with HELP_FILE_PATH and its own keyword, spelled as the help file's
// index holds it (core/help_keywords.h, checked against the compiled file
// when it is built), and keeps answering.
#include "core/help_keywords.h"
#include "tests/e2e/command_dialog_support.h"
#include "tests/e2e/document_fixture.h"
#include "tests/e2e/help_viewer.h"

using namespace e2e;

// One row of the table below: the menu command that opens a dialog, the caption to find it by and
// the keyword F1 must send. needsSource marks the dialogs that are opened on a loaded subtitle
// file.
struct DialogHelp {
    const char* name;
    int command;
    const char* caption;
    const char* keyword;
    bool needsSource;
};

// GoogleTest prints a parameter through this operator; without it a failure would show the raw
// bytes of the struct.
inline std::ostream& operator<<(std::ostream& out, const DialogHelp& dialog) { return out << dialog.name; }

class CommandDialogHelpTest : public DocumentTest, public ::testing::WithParamInterface<DialogHelp> {};

TEST_P(CommandDialogHelpTest, F1SendsTheDialogsKeywordToTheViewer)
{
    const DialogHelp& wanted = GetParam();
    endAllViewers();
    StandInViewer viewer;
    launch();
    if (wanted.needsSource)
        ASSERT_NE(openSource(fileIn("help_source", "film.srt", documents::kSrtFile)), nullptr);
    postCommand(frame(), wanted.command);
    HWND dialog = waitForDialog(processId(), wanted.caption);
    ASSERT_NE(dialog, nullptr) << "no dialog \"" << wanted.caption << "\"";

    ASSERT_TRUE(pressF1(dialog));
    ASSERT_TRUE(viewer.waitForCall()) << "F1 sent the viewer nothing";
    EXPECT_EQ(viewer.lastCall().command, static_cast<UINT>(HELP_KEY));
    EXPECT_EQ(viewer.lastCall().file, installedHelpFile());
    EXPECT_EQ(viewer.lastCall().data, wanted.keyword);
    // The help call must not leave the dialog blocked.
    ASSERT_TRUE(roundTrip(dialog)) << "the dialog stopped answering after F1";

    // Closes the dialog through its Cancel command, posted so the driver does not wait for the
    // handler.
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_TRUE(waitUntilGone(dialog));
}

// The lambda ends each test's name with the row's name, as in ".../MoveTime", so names must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Dialogs, CommandDialogHelpTest,
    ::testing::Values(
        DialogHelp{"MoveTime", 40006, "Making text to appear earlier or later...", kHelpKeywordMoveTime, true},
        DialogHelp{"Convert", 40009, "File converting...", kHelpKeywordConvert, true},
        DialogHelp{"Synchronize", 40013, "Synchronizing text with video...", kHelpKeywordSynchronize, true},
        DialogHelp{"AviInformation", 40021, "Extracting AVI file information:", kHelpKeywordAviInformation, false},
        DialogHelp{"StampLine", 40036, "Add stamp-line to output file...", kHelpKeywordStampLine, false},
        DialogHelp{"SubtitleInformation", 40023, "Information about subtitle files...",
                   kHelpKeywordSubtitleInformation, false}),
    [](const ::testing::TestParamInfo<DialogHelp>& info) { return std::string(info.param.name); });

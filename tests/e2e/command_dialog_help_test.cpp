// F1 in each command dialog: the dialog asks the help viewer for its own
// topic by the topic's context number (HELP_CONTEXT with HELP_FILE_PATH),
// which the help file maps to the topic that also holds the dialog's keyword
// (core/help_keywords.h, checked against the compiled file when it is
// built). A stand-in viewer shows the call itself; Wine's own viewer shows
// that the call brings the topic up, which the keyword call never did there.
#include "core/help_keywords.h"
#include "tests/e2e/command_dialog_fixture.h"
#include "tests/e2e/help_viewer.h"

using namespace e2e;

struct DialogHelp {
    const char* name;
    int command;
    const HelpTopicLink* topic;
    const char* title;  // of the topic, as the viewer shows it first
};

inline std::ostream& operator<<(std::ostream& out, const DialogHelp& dialog)
{
    return out << dialog.name;
}

namespace {

const DialogHelp kDialogs[] = {
    {"MoveTime", IDM_MOVE_TIME, &kHelpMoveTime, "Move time"},
    {"Convert", IDM_CONVERT, &kHelpConvert, "Convert"},
    {"Synchronize", IDM_SYNCHRONIZE, &kHelpSynchronize, "Synchronize"},
    {"Repair", IDM_REPAIR, &kHelpRepair, "Repair"},
    {"Join", IDM_JOIN, &kHelpJoin, "Join two files"},
    {"Split", IDM_SPLIT, &kHelpSplit, "Split file"},
    {"AviInformation", IDM_AVI_INFORMATION, &kHelpAviInformation, "AVI information"},
    {"StampLine", IDM_ADD_STAMP_LINE, &kHelpStampLine, "Add stamp-line"},
    {"SubtitleInformation", IDM_SUBTITLE_INFORMATION, &kHelpSubtitleInformation, "Information about subtitle files"},
    {"Configuration", IDM_CONFIGURATION, &kHelpConfiguration, "Configuration"},
};

}  // namespace

class CommandDialogHelpTest : public CommandDialogTest, public ::testing::WithParamInterface<DialogHelp> {
protected:
    void SetUp() override
    {
        CommandDialogTest::SetUp();
        endAllViewers();
    }
    void TearDown() override
    {
        CommandDialogTest::TearDown();
        endAllViewers();
    }

    // Starts Sublira and opens the dialog the way a user reaches it: over a
    // source when its command needs one, a second one for a join, a list
    // line selected for a split.
    HWND openDialog(const DialogHelp& wanted)
    {
        launch();
        if (commandDialog(wanted.command).needsSource) {
            // Split takes a list line as a record's start: one line a record in MicroDVD.
            HWND window = wanted.command == IDM_SPLIT ? openSource("film.sub", documents::kMicroDvdFile)
                                                      : openSource("film.srt", documents::kSrtFile);
            if (!window) return nullptr;
            if (wanted.command == IDM_JOIN && !openSecondSource(caseFile("second.srt", documents::kSrtFile)))
                return nullptr;
            if (wanted.command == IDM_SPLIT) {
                EXPECT_TRUE(waitUntil([&] { return lines(window).size() > 1; }));
                EXPECT_TRUE(clickListLine(GetDlgItem(window, 1), 1));
                EXPECT_TRUE(waitUntil([&] { return statusBarText(statusBar(), 2) == "Ln: 1"; }));
            }
        }
        return openCommandDialog(wanted.command);
    }

    static void closeDialog(HWND dialog)
    {
        PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        EXPECT_TRUE(waitUntilGone(dialog));
    }
};

TEST_P(CommandDialogHelpTest, F1AsksTheViewerForTheDialogsTopicByItsNumber)
{
    const DialogHelp& wanted = GetParam();
    StandInViewer viewer;
    HWND dialog = openDialog(wanted);
    ASSERT_NE(dialog, nullptr);

    ASSERT_TRUE(pressF1(dialog));
    ASSERT_TRUE(viewer.waitForCall()) << "F1 sent the viewer nothing";
    EXPECT_EQ(viewer.lastCall().command, static_cast<UINT>(HELP_CONTEXT));
    EXPECT_EQ(viewer.lastCall().file, installedHelpFile());
    EXPECT_EQ(viewer.lastCall().number, wanted.topic->context);
    ASSERT_TRUE(roundTrip(dialog)) << "the dialog stopped answering after F1";
    closeDialog(dialog);
}

TEST_P(CommandDialogHelpTest, F1ShowsTheDialogsTopicInTheSystemViewer)
{
    const DialogHelp& wanted = GetParam();
    HWND dialog = openDialog(wanted);
    ASSERT_NE(dialog, nullptr);

    ASSERT_TRUE(pressF1(dialog));
    HWND topic = waitForTopic(wanted.title);
    ASSERT_NE(topic, nullptr) << "the viewer did not show \"" << wanted.title << "\"";
    if (wanted.topic == &kHelpMoveTime) holdForScreenshot();
    ASSERT_TRUE(roundTrip(dialog)) << "the dialog stopped answering after F1";
    closeDialog(dialog);
}

INSTANTIATE_TEST_SUITE_P(Dialogs, CommandDialogHelpTest, ::testing::ValuesIn(kDialogs),
                         [](const ::testing::TestParamInfo<DialogHelp>& info) { return std::string(info.param.name); });

// F1 in each command dialog: the dialog asks the help viewer for its own
// topic by the topic's context number (HELP_CONTEXT with HELP_FILE_PATH),
// which the help file maps to the topic that also holds the dialog's keyword
// (core/help_keywords.h, checked against the compiled file when it is
// built). A stand-in viewer shows the call itself; Wine's own viewer shows
// that the call brings the topic up, which the keyword call never did there.
#include "core/help_keywords.h"
#include "tests/e2e/command_dialog_support.h"
#include "tests/e2e/document_fixture.h"
#include "tests/e2e/help_viewer.h"

using namespace e2e;

enum class Road { Plain, WithSource, Join, Split };

struct DialogHelp {
    const char* name;
    int command;
    const char* caption;
    const HelpTopicLink* topic;
    const char* title;  // of the topic, as the viewer shows it first
    Road road;
};

inline std::ostream& operator<<(std::ostream& out, const DialogHelp& dialog) { return out << dialog.name; }

namespace {

const DialogHelp kDialogs[] = {
    {"MoveTime", 40006, "Making text to appear earlier or later...", &kHelpMoveTime, "Move time", Road::WithSource},
    {"Convert", 40009, "File converting...", &kHelpConvert, "Convert", Road::WithSource},
    {"Synchronize", 40013, "Synchronizing text with video...", &kHelpSynchronize, "Synchronize", Road::WithSource},
    {"Repair", 40010, "What to repair ?", &kHelpRepair, "Repair", Road::WithSource},
    {"Join", 40019, "Joining two files...", &kHelpJoin, "Join two files", Road::Join},
    {"Split", 40020, "Splitting file...", &kHelpSplit, "Split file", Road::Split},
    {"AviInformation", 40021, "Extracting AVI file information:", &kHelpAviInformation, "AVI information",
     Road::Plain},
    {"StampLine", 40036, "Add stamp-line to output file...", &kHelpStampLine, "Add stamp-line", Road::Plain},
    {"SubtitleInformation", 40023, "Information about subtitle files...", &kHelpSubtitleInformation,
     "Information about subtitle files", Road::Plain},
    {"Configuration", 40022, "Sublira CONFIGURATION...", &kHelpConfiguration, "Configuration", Road::Plain},
};

}  // namespace

class CommandDialogHelpTest : public DocumentTest, public ::testing::WithParamInterface<DialogHelp> {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        endAllViewers();
    }
    void TearDown() override
    {
        DocumentTest::TearDown();
        endAllViewers();
    }

    // Starts Sublira and opens the dialog the way a user reaches it.
    HWND openDialog(const DialogHelp& wanted)
    {
        launch();
        if (wanted.road != Road::Plain) {
            // Split takes a list line as a record's start: one line a record in MicroDVD.
            const std::string source = wanted.road == Road::Split
                                           ? fileIn("help_source", "film.sub", documents::kMicroDvdFile)
                                           : fileIn("help_source", "film.srt", documents::kSrtFile);
            HWND window = openSource(source);
            EXPECT_NE(window, nullptr);
            if (!window) return nullptr;
            if (wanted.road == Road::Join) {
                const std::string second = source.substr(0, source.rfind('\\') + 1) + "second.srt";
                writeTextFile(second, documents::kSrtFile);
                chooseThroughDialog(documents::IDM_JOIN, second);
                EXPECT_NE(waitForDocument(documents::kSource2Class), nullptr);
            }
            if (wanted.road == Road::Split) {
                EXPECT_TRUE(waitUntil([&] { return lines(window).size() > 1; }));
                EXPECT_TRUE(clickListLine(GetDlgItem(window, 1), 1));
                EXPECT_TRUE(waitUntil([&] { return statusBarText(statusBar(), 2) == "Ln: 1"; }));
            }
        }
        postCommand(frame(), wanted.command);
        HWND dialog = waitForDialog(processId(), wanted.caption);
        EXPECT_NE(dialog, nullptr) << "no dialog \"" << wanted.caption << "\"";
        return dialog;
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

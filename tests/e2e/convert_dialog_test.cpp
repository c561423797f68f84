// The convert dialog driven as a user does: the two format columns, the
// frame-rate box and its refusals, the end-times question, the SSA panel
// beside the dialog, and results held byte for byte against sublira-cli.
#include <vector>

#include "tests/e2e/cli_runner.h"
#include "tests/e2e/command_dialog_support.h"
#include "tests/e2e/document_fixture.h"

using namespace e2e;
using namespace documents;

namespace {

constexpr int IDM_CONVERT = 40009;

// Controls of the convert dialog and its SSA panel.
constexpr int kSourceSrt = 1009;
constexpr int kSourceMicroDvd = 1003;
constexpr int kTargetClock2 = 1004;
constexpr int kTargetMicroDvd = 1006;
constexpr int kTargetMpl2 = 1008;
constexpr int kTargetSrt = 1010;
constexpr int kTargetSsa = 1016;
constexpr int kFrameRate = 1023;
constexpr int kFileName = 1000;
constexpr int kPanelFontName = 1027;
constexpr int kPanelFontSize = 1028;
constexpr int kPanelOutline = 1029;
constexpr int kPanelRestoreDefaults = 1;

constexpr int kSourceRadios[] = {1001, 1002, 1003, 1007, 1009, 1011, 1015, 1017};
constexpr int kTargetRadios[] = {1004, 1005, 1006, 1008, 1010, 1012, 1016, 1018};

constexpr const char* kCaption = "File converting...";
constexpr const char* kOutputWorkFile = "\\_LSv1_0__TEMP_FILE.tmp";

RECT screenRect(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

}  // namespace

class ConvertDialogTest : public DocumentTest {
protected:
    // Opens `bytes` as the source and the convert dialog over it.
    HWND openDialogOn(const std::string& name, const std::string& bytes)
    {
        sourcePath_ = fileIn(::testing::UnitTest::GetInstance()->current_test_info()->name(), name, bytes);
        if (!openSource(sourcePath_)) return nullptr;
        return openDialog();
    }

    HWND openDialog()
    {
        postCommand(frame(), IDM_CONVERT);
        return waitForDialog(processId(), kCaption);
    }

    // OK with a conversion that needs no question: the progress window
    // finishes and the output window shows the result.
    void convertAndExpectResult(HWND dialog)
    {
        ASSERT_TRUE(pressButton(dialog, IDOK));
        closeFinishedProgressWindow();
        ASSERT_NE(waitForDocument(kOutputClass), nullptr);
    }

    std::string result() const { return fileBytes(temp() + kOutputWorkFile); }

    // What sublira-cli writes for the source with these options.
    std::string cliResult(std::vector<std::string> options)
    {
        const std::string out = e2e::freshFolder("cli_output") + "\\converted";
        std::vector<std::string> arguments = {"convert", sourcePath_};
        arguments.insert(arguments.end(), options.begin(), options.end());
        arguments.push_back("-o");
        arguments.push_back(out);
        EXPECT_EQ(runCli(arguments), 0) << "sublira-cli convert failed";
        return fileBytes(out);
    }

    // The panel once shown: it is visible only after its fields are filled.
    static HWND ssaPanel(HWND dialog)
    {
        HWND panel = FindWindowExA(dialog, nullptr, "#32770", nullptr);
        return panel && IsWindowVisible(panel) ? panel : nullptr;
    }

    std::string sourcePath_;
};

TEST_F(ConvertDialogTest, SrtSourceEnablesOnlyItsOwnSourceRadioAndEveryOtherTarget)
{
    launch();
    HWND dialog = openDialogOn("four.srt", kSrtFile);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(windowText(GetDlgItem(dialog, kFileName)), "four.srt");
    for (int id : kSourceRadios) {
        EXPECT_EQ(isEnabled(dialog, id), id == kSourceSrt) << id;
        EXPECT_EQ(isChecked(dialog, id), id == kSourceSrt) << id;
    }
    for (int id : kTargetRadios) {
        EXPECT_EQ(isEnabled(dialog, id), id != kTargetSrt) << "a file cannot become its own format: " << id;
        EXPECT_FALSE(isChecked(dialog, id)) << id;
    }
    EXPECT_EQ(windowText(GetDlgItem(dialog, kTargetSrt)), "00:00:00 --> 00:00:00");
    EXPECT_EQ(windowText(GetDlgItem(dialog, kTargetMicroDvd)), "{xxx}{xxx}    (mDVD)");
    EXPECT_EQ(windowText(GetDlgItem(dialog, kFrameRate)), "25.00000");
    EXPECT_FALSE(isEnabled(dialog, kFrameRate));
    EXPECT_FALSE(isEnabled(dialog, IDOK)) << "no target chosen yet";
    holdForScreenshot();

    clickControl(dialog, kTargetMpl2);
    EXPECT_TRUE(isEnabled(dialog, IDOK));
    EXPECT_FALSE(isEnabled(dialog, kFrameRate)) << "neither side counts frames";
    clickControl(dialog, kTargetMicroDvd);
    EXPECT_TRUE(isEnabled(dialog, kFrameRate));
    EXPECT_TRUE(isChecked(dialog, kTargetMicroDvd));
    EXPECT_FALSE(isChecked(dialog, kTargetMpl2)) << "exactly one target is checked";

    setControlText(dialog, kFrameRate, "23.976");
    convertAndExpectResult(dialog);
    const std::string converted = result();
    EXPECT_EQ(converted, cliResult({"--to", "3", "--fps", "23.976"}));
    EXPECT_EQ(converted.rfind("{35}{95}Line one|Line two\r\n", 0), 0u) << converted;
    EXPECT_EQ(fileBytes(sourcePath_), kSrtFile) << "the source is left as it was";
    holdForScreenshot();

    // Save As puts the result where the user names it.
    const std::string saved = sourcePath_.substr(0, sourcePath_.rfind('\\')) + "\\four.sub";
    chooseThroughDialog(IDM_SAVE_AS, saved);
    EXPECT_TRUE(waitUntil([&] { return fileBytes(saved) == converted; }));
}

TEST_F(ConvertDialogTest, FrameRatesThatAreNoPositiveNumberAreRefusedAndTheDialogStays)
{
    launch();
    HWND dialog = openDialogOn("four.srt", kSrtFile);
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, kTargetMicroDvd);
    // Text 0074 asks for "." in place of ",": a comma is refused like letters.
    for (const char* typed : {"abc", "0", "-5", "inf", "1e39", "23,976", "25,5", "24fps"}) {
        setControlText(dialog, kFrameRate, typed);
        ASSERT_TRUE(pressButton(dialog, IDOK, false));
        MessageBoxSeen refusal = waitForMessageBox(processId(), "Invalid value");
        ASSERT_TRUE(refusal) << typed;
        if (typed[0] == 'a') holdForScreenshot();
        EXPECT_EQ(refusal.body.rfind("Invalid \"Frames Per Second\" (FPS) value.", 0), 0u) << refusal.body;
        ASSERT_TRUE(pressButton(refusal.window, IDOK));
        EXPECT_TRUE(IsWindow(dialog)) << typed;
        EXPECT_EQ(windowText(GetDlgItem(dialog, kFrameRate)), typed) << "the user's text stays";
    }
    EXPECT_EQ(document(kOutputClass), nullptr);

    setControlText(dialog, kFrameRate, "23.976");
    convertAndExpectResult(dialog);
    EXPECT_EQ(result(), cliResult({"--to", "3", "--fps", "23.976"}));
}

TEST_F(ConvertDialogTest, TimesBeyondTheTargetAreAskedAboutAndCancelLeavesNoResult)
{
    launch();
    HWND dialog = openDialogOn("three.sub", kMicroDvdFile);
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, kTargetSrt);
    // Frame 300 at 0.0001 frames a second is over 800 hours: more than SRT holds.
    setControlText(dialog, kFrameRate, "0.0001");
    ASSERT_TRUE(pressButton(dialog, IDOK));
    MessageBoxSeen question = waitForMessageBox(processId(), "WARNING !");
    ASSERT_TRUE(question);
    EXPECT_EQ(question.body.rfind("Using YOUR parameters program was forced", 0), 0u) << question.body;
    ASSERT_TRUE(pressButton(question.window, IDCANCEL));
    EXPECT_TRUE(waitUntil([&] { return dialogs(processId()).empty(); })) << "the progress window stays";
    ASSERT_TRUE(roundTrip(frame()));
    EXPECT_EQ(document(kOutputClass), nullptr);
    EXPECT_EQ(fileBytes(sourcePath_), kMicroDvdFile);
}

TEST_F(ConvertDialogTest, MicroDvdSourceKeepsTheFrameRateBoxForEveryTarget)
{
    launch();
    HWND dialog = openDialogOn("three.sub", kMicroDvdFile);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(isChecked(dialog, kSourceMicroDvd));
    EXPECT_FALSE(isEnabled(dialog, kTargetMicroDvd));
    EXPECT_TRUE(isEnabled(dialog, kFrameRate));
    for (int target : {kTargetSrt, kTargetMpl2, kTargetClock2}) {
        clickControl(dialog, target);
        EXPECT_TRUE(isEnabled(dialog, kFrameRate)) << target;
    }
    clickControl(dialog, kTargetSrt);
    setControlText(dialog, kFrameRate, "abc");
    ASSERT_TRUE(pressButton(dialog, IDOK, false));
    MessageBoxSeen refusal = waitForMessageBox(processId(), "Invalid value");
    ASSERT_TRUE(refusal);
    ASSERT_TRUE(pressButton(refusal.window, IDOK));

    setControlText(dialog, kFrameRate, "30");
    convertAndExpectResult(dialog);
    EXPECT_EQ(result(), cliResult({"--to", "5", "--fps", "30"}));
    EXPECT_NE(result().find("00:00:00,800 --> 00:00:03,300"), std::string::npos) << result();
}

TEST_F(ConvertDialogTest, LosingEndTimesIsAskedFirstUnlessSwitchedOff)
{
    launch();
    HWND dialog = openDialogOn("four.srt", kSrtFile);
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, kTargetClock2);
    ASSERT_TRUE(pressButton(dialog, IDOK, false));
    MessageBoxSeen question = waitForMessageBox(processId(), "Conversion can lose some data...");
    ASSERT_TRUE(question);
    EXPECT_NE(question.body.find("Do you still want to make a conversion ?"), std::string::npos) << question.body;
    holdForScreenshot();
    ASSERT_TRUE(pressButton(question.window, IDNO));
    ASSERT_TRUE(roundTrip(dialog));
    EXPECT_TRUE(IsWindow(dialog)) << "No leaves the dialog open";

    ASSERT_TRUE(pressButton(dialog, IDOK, false));
    question = waitForMessageBox(processId(), "Conversion can lose some data...");
    ASSERT_TRUE(question);
    ASSERT_TRUE(pressButton(question.window, IDYES));
    ASSERT_TRUE(waitUntilGone(dialog));
    closeFinishedProgressWindow();
    ASSERT_NE(waitForDocument(kOutputClass), nullptr);
    const std::string asked = result();
    EXPECT_EQ(asked, cliResult({"--to", "1", "--yes"}));
    EXPECT_EQ(asked.rfind("00:00:01:Line one|Line two\r\n", 0), 0u) << asked;

    // Switched off, the same conversion asks nothing.
    setProductValue("_CNF_ASK_5", "1");
    dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, kTargetClock2);
    ASSERT_TRUE(pressButton(dialog, IDOK));
    closeFinishedProgressWindow();
    EXPECT_EQ(result(), asked);
}

TEST_F(ConvertDialogTest, SsaPanelWidensTheDialogKeepsItsSettingsAndWritesTheHeader)
{
    launch();
    HWND dialog = openDialogOn("four.srt", kSrtFile);
    ASSERT_NE(dialog, nullptr);
    const RECT opened = screenRect(dialog);

    clickControl(dialog, kTargetSsa);
    HWND panel = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (panel = ssaPanel(dialog)) != nullptr; }));
    const RECT widened = screenRect(dialog);
    EXPECT_EQ(widened.left, opened.left - 135);
    EXPECT_EQ(widened.right, opened.right + 135);
    EXPECT_EQ(widened.top, opened.top);
    EXPECT_EQ(widened.bottom, opened.bottom);
    RECT place = screenRect(panel);
    EXPECT_EQ(place.left, widened.right - 270);
    EXPECT_EQ(place.top, widened.top + 30);
    EXPECT_EQ(place.right - place.left, 255);
    EXPECT_EQ(place.bottom - place.top, (widened.bottom - widened.top) - 40);
    // First use: the defaults.
    EXPECT_EQ(windowText(GetDlgItem(panel, kPanelFontName)), "Times New Roman CE");
    EXPECT_EQ(windowText(GetDlgItem(panel, kPanelFontSize)), "28");
    EXPECT_EQ(windowText(GetDlgItem(panel, kPanelOutline)), "3");
    EXPECT_EQ(windowText(GetDlgItem(panel, 1031)), "304");
    EXPECT_EQ(windowText(GetDlgItem(panel, kPanelRestoreDefaults)), "Restore default settings.");
    holdForScreenshot();

    // Moved, the dialog takes the panel along.
    SetWindowPos(dialog, nullptr, widened.left + 40, widened.top + 20, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(waitUntil([&] {
        place = screenRect(panel);
        return place.left == widened.right + 40 - 270 && place.top == widened.top + 20 + 30;
    })) << place.left << ", " << place.top;

    // Another target closes the panel, stores its fields and gives the dialog
    // back its first place.
    setControlText(panel, kPanelFontSize, "32");
    setControlText(panel, kPanelOutline, "2");
    clickControl(dialog, kTargetMpl2);
    EXPECT_TRUE(waitUntil([&] {
        const RECT restored = screenRect(dialog);
        return ssaPanel(dialog) == nullptr && restored.left == opened.left && restored.right == opened.right;
    }));
    EXPECT_EQ(productValue("_SSA_CONVERT__FONT_SIZE"), "32");
    EXPECT_EQ(productValue("_SSA_CONVERT__OUTLINE"), "2");
    EXPECT_EQ(productValue("_SSA_CONVERT__FONT_NAME"), "Times New Roman CE");

    // Back to SSA: the stored values return, and OK writes them as the header.
    clickControl(dialog, kTargetSsa);
    ASSERT_TRUE(waitUntil([&] { return (panel = ssaPanel(dialog)) != nullptr; }));
    EXPECT_EQ(windowText(GetDlgItem(panel, kPanelFontSize)), "32");
    EXPECT_EQ(windowText(GetDlgItem(panel, kPanelOutline)), "2");
    convertAndExpectResult(dialog);
    const std::string converted = result();
    EXPECT_EQ(converted, cliResult({"--to", "7", "--ssa-size", "32", "--ssa-outline", "2"}));
    EXPECT_NE(converted.find("Style: NORMAL,Times New Roman CE,32,16777215,65535,65535,0,1,0,1,2,0,2,30,30,10,0,238\r\n"),
              std::string::npos)
        << converted;
    EXPECT_NE(converted.find("Style: ITALIC,Times New Roman CE,32,16777215,65535,65535,0,1,1,1,2,0,2,30,30,10,0,238\r\n"),
              std::string::npos)
        << converted;
}

TEST_F(ConvertDialogTest, CancelStoresThePanelsSettingsAndConvertsNothing)
{
    // A stored font name of two characters counts as no setting at all.
    setProductValue("_SSA_CONVERT__FONT_NAME", "Ab");
    setProductValue("_SSA_CONVERT__FONT_SIZE", "40");
    launch();
    HWND dialog = openDialogOn("four.srt", kSrtFile);
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, kTargetSsa);
    HWND panel = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (panel = ssaPanel(dialog)) != nullptr; }));
    EXPECT_EQ(windowText(GetDlgItem(panel, kPanelFontName)), "Times New Roman CE");
    EXPECT_EQ(windowText(GetDlgItem(panel, kPanelFontSize)), "28");
    setControlText(panel, kPanelFontName, "Arial");
    setControlText(panel, kPanelFontSize, "40");
    ASSERT_TRUE(pressButton(dialog, IDCANCEL));
    EXPECT_EQ(productValue("_SSA_CONVERT__FONT_NAME"), "Arial");
    EXPECT_EQ(productValue("_SSA_CONVERT__FONT_SIZE"), "40");
    ASSERT_TRUE(roundTrip(frame()));
    EXPECT_EQ(document(kOutputClass), nullptr);
    EXPECT_EQ(GetFileAttributesA((temp() + kOutputWorkFile).c_str()), INVALID_FILE_ATTRIBUTES);

    // The restore button puts the defaults back into the fields.
    dialog = openDialog();
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, kTargetSsa);
    ASSERT_TRUE(waitUntil([&] { return (panel = ssaPanel(dialog)) != nullptr; }));
    EXPECT_EQ(windowText(GetDlgItem(panel, kPanelFontName)), "Arial");
    clickControl(panel, kPanelRestoreDefaults);
    EXPECT_EQ(windowText(GetDlgItem(panel, kPanelFontName)), "Times New Roman CE");
    EXPECT_EQ(windowText(GetDlgItem(panel, kPanelFontSize)), "28");
    EXPECT_TRUE(IsWindow(dialog)) << "the panel's button is not the dialog's OK";
    ASSERT_TRUE(pressButton(dialog, IDCANCEL));
}

TEST_F(ConvertDialogTest, ARealSrtFileConvertsToMicroDvdAsTheCommandLineDoes)
{
    const std::string srt = fileBytes(realWorldFile("010__pysrt__windows-1252.srt"));
    if (srt.empty()) GTEST_SKIP() << "the collection of real subtitle files is not beside the work tree";
    launch();
    HWND dialog = openDialogOn("windows-1252.srt", srt);
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, kTargetMicroDvd);
    convertAndExpectResult(dialog);
    EXPECT_EQ(result(), cliResult({"--to", "3", "--fps", "25.00000"}));
    EXPECT_GT(lines(document(kOutputClass)).size(), 100u);
}

TEST_F(ConvertDialogTest, ARealSsaFileConvertsToSrtAsTheCommandLineDoes)
{
    const std::string ssa = fileBytes(realWorldFile("104__jdaren__ASS_test.ssa"));
    if (ssa.empty()) GTEST_SKIP() << "the collection of real subtitle files is not beside the work tree";
    launch();
    HWND dialog = openDialogOn("ass_test.ssa", ssa);
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, kTargetSrt);
    convertAndExpectResult(dialog);
    const std::string converted = result();
    EXPECT_EQ(converted, cliResult({"--to", "5"}));
    EXPECT_EQ(converted.rfind("1\r\n00:02:40,600 --> 00:02:41,700\r\n", 0), 0u) << converted;
}

TEST_F(ConvertDialogTest, HelpWithoutAHelpFileLeavesTheDialogWorking)
{
    launch();
    setProductValue("HELP_FILE_PATH", productFolder() + "\\no_such_help.hlp");
    HWND dialog = openDialogOn("four.srt", kSrtFile);
    ASSERT_NE(dialog, nullptr);
    // F1: the dialog answers at once although there is no help file.
    HELPINFO help{};
    help.cbSize = sizeof help;
    help.iContextType = HELPINFO_WINDOW;
    help.hItemHandle = dialog;
    DWORD_PTR result = 0;
    ASSERT_NE(SendMessageTimeoutA(dialog, WM_HELP, 0, reinterpret_cast<LPARAM>(&help), SMTO_ABORTIFHUNG,
                                  5000, &result),
              0)
        << GetLastError();
    clickControl(dialog, kTargetMpl2);
    EXPECT_TRUE(isEnabled(dialog, IDOK));
    ASSERT_TRUE(pressButton(dialog, IDCANCEL));
    EXPECT_TRUE(program_->running());
}

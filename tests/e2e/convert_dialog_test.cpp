// The convert dialog driven as a user does: the two format columns, the
// frame-rate box and its refusals, the end-times question, the SSA panel
// beside the dialog, and results held byte for byte against sublira-cli.
#include <vector>

#include "operations/convert/convert_dialog_ids.h"
#include "operations/convert/ssa_panel_dialog_ids.h"
#include "tests/e2e/cli_runner.h"
#include "tests/e2e/command_dialog_fixture.h"
#include "tests/e2e/command_dialog_support.h"

using namespace e2e;
using namespace documents;

namespace {

// Both arrays keep the same order of formats. For the formats converted here, the place counted
// from 1 is also the number given to sublira-cli as --to: the first is 1, MicroDVD 3, SRT 5 and
// SSA 7.
constexpr int kSourceRadios[] = {IDC_CONVERT_SOURCE_CLOCK2, IDC_CONVERT_SOURCE_CLOCK1,    IDC_CONVERT_SOURCE_MICRODVD,
                                 IDC_CONVERT_SOURCE_MPL2,   IDC_CONVERT_SOURCE_SRT,       IDC_CONVERT_SOURCE_SUBVIEWER1,
                                 IDC_CONVERT_SOURCE_SSA,    IDC_CONVERT_SOURCE_SUBVIEWER2};
constexpr int kTargetRadios[] = {IDC_CONVERT_TARGET_CLOCK2, IDC_CONVERT_TARGET_CLOCK1,    IDC_CONVERT_TARGET_MICRODVD,
                                 IDC_CONVERT_TARGET_MPL2,   IDC_CONVERT_TARGET_SRT,       IDC_CONVERT_TARGET_SUBVIEWER1,
                                 IDC_CONVERT_TARGET_SSA,    IDC_CONVERT_TARGET_SUBVIEWER2};

}  // namespace

// Most tests here share one road: a source opened with the dialog over it, a target clicked, OK,
// and the result compared with what the command line writes for the same source and settings. A
// fixed piece of text is often checked as well, since two equal outputs could still both be wrong.
class ConvertDialogTest : public CommandDialogTest {
protected:
    // The panel once shown: it is visible only after its fields are filled.
    static HWND ssaPanel(HWND dialog)
    {
        // A hidden panel counts as none, so null serves for "not ready yet" while a test waits for
        // the panel and for "closed" after another target is chosen.
        HWND panel = FindWindowExA(dialog, nullptr, "#32770", nullptr);
        return panel && IsWindowVisible(panel) ? panel : nullptr;
    }
};

// The detected format fixes the source column: one radio enabled and checked. The target column is
// its mirror, everything enabled but that format and nothing checked, which is why OK starts out
// gray.
TEST_F(ConvertDialogTest, SrtSourceEnablesOnlyItsOwnSourceRadioAndEveryOtherTarget)
{
    launch();
    HWND dialog = openCommandDialogOn(IDM_CONVERT, "four.srt", kSrtFile);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(windowText(GetDlgItem(dialog, IDC_CONVERT_FILE_NAME)), "four.srt");
    for (int id : kSourceRadios) {
        // The comparison on the right is true for one id only, so a single line covers both the
        // enabled radio and the disabled rest.
        EXPECT_EQ(isEnabled(dialog, id), id == IDC_CONVERT_SOURCE_SRT) << id;
        EXPECT_EQ(isChecked(dialog, id), id == IDC_CONVERT_SOURCE_SRT) << id;
    }
    for (int id : kTargetRadios) {
        EXPECT_EQ(isEnabled(dialog, id), id != IDC_CONVERT_TARGET_SRT) << "a file cannot become its own format: " << id;
        EXPECT_FALSE(isChecked(dialog, id)) << id;
    }
    EXPECT_EQ(windowText(GetDlgItem(dialog, IDC_CONVERT_TARGET_SRT)), "00:00:00 --> 00:00:00");
    EXPECT_EQ(windowText(GetDlgItem(dialog, IDC_CONVERT_TARGET_MICRODVD)), "{xxx}{xxx}    (mDVD)");
    EXPECT_EQ(windowText(GetDlgItem(dialog, IDC_CONVERT_FRAME_RATE)), "25.00000");
    EXPECT_FALSE(isEnabled(dialog, IDC_CONVERT_FRAME_RATE));
    EXPECT_FALSE(isEnabled(dialog, IDOK)) << "no target chosen yet";
    holdForScreenshot();

    // MPL2 and SRT both count time, so this choice enables OK but leaves the rate box gray;
    // MicroDVD counts frames and brings the rate into play.
    clickControl(dialog, IDC_CONVERT_TARGET_MPL2);
    EXPECT_TRUE(isEnabled(dialog, IDOK));
    EXPECT_FALSE(isEnabled(dialog, IDC_CONVERT_FRAME_RATE)) << "neither side counts frames";
    clickControl(dialog, IDC_CONVERT_TARGET_MICRODVD);
    EXPECT_TRUE(isEnabled(dialog, IDC_CONVERT_FRAME_RATE));
    EXPECT_TRUE(isChecked(dialog, IDC_CONVERT_TARGET_MICRODVD));
    EXPECT_FALSE(isChecked(dialog, IDC_CONVERT_TARGET_MPL2)) << "exactly one target is checked";

    // A rate other than the default 25 shows that the typed text reaches the conversion.
    setControlText(dialog, IDC_CONVERT_FRAME_RATE, "23.976");
    ASSERT_NE(okAndWaitForResult(dialog), nullptr);
    const std::string converted = shownResult();
    EXPECT_EQ(converted, commandLineResult({"convert", source(), "--to", "3", "--fps", "23.976"}));
    // The frames fit the rate: 35 / 23.976 is about 1.46 s and 95 / 23.976 about 3.96 s. At 25
    // frames a second the same moments would have higher numbers.
    EXPECT_EQ(converted.rfind("{35}{95}Line one|Line two\r\n", 0), 0u) << converted;
    EXPECT_EQ(fileBytes(source()), kSrtFile) << "the source is left as it was";
    holdForScreenshot();

    // Save As puts the result where the user names it.
    EXPECT_EQ(saveResultAs("four.sub"), converted);
}

// Each text is refused in turn in the same dialog, and a good rate at the end shows that the
// refusals left it able to convert.
TEST_F(ConvertDialogTest, FrameRatesThatAreNoPositiveNumberAreRefusedAndTheDialogStays)
{
    launch();
    HWND dialog = openCommandDialogOn(IDM_CONVERT, "four.srt", kSrtFile);
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, IDC_CONVERT_TARGET_MICRODVD);
    // Text 0074 asks for "." in place of ",": a comma is refused like letters.
    for (const char* typed : {"abc", "0", "-5", "inf", "1e39", "23,976", "25,5", "24fps"}) {
        // The texts fail in different ways: "1e39" is well formed but larger than a float can hold
        // (about 3.4e38), and "24fps" begins with a good number, so reading only the leading
        // digits would let it through.
        setControlText(dialog, IDC_CONVERT_FRAME_RATE, typed);
        // Pressed with false because a refused OK leaves the dialog open.
        ASSERT_TRUE(pressButton(dialog, IDOK, false));
        MessageBoxSeen refusal = waitForMessageBox(processId(), "Invalid value");
        ASSERT_TRUE(refusal) << typed;
        // One picture is enough: only "abc" begins with an "a".
        if (typed[0] == 'a') holdForScreenshot();
        EXPECT_EQ(refusal.body.rfind("Invalid \"Frames Per Second\" (FPS) value.", 0), 0u) << refusal.body;
        ASSERT_TRUE(pressButton(refusal.window, IDOK));
        EXPECT_TRUE(IsWindow(dialog)) << typed;
        EXPECT_EQ(windowText(GetDlgItem(dialog, IDC_CONVERT_FRAME_RATE)), typed) << "the user's text stays";
    }
    // No output window after all the refusals means that none of them started a conversion.
    EXPECT_EQ(document(kOutputClass), nullptr);

    setControlText(dialog, IDC_CONVERT_FRAME_RATE, "23.976");
    ASSERT_NE(okAndWaitForResult(dialog), nullptr);
    EXPECT_EQ(shownResult(), commandLineResult({"convert", source(), "--to", "3", "--fps", "23.976"}));
}

// The range can only be judged while converting, so here the dialog closes first and the warning
// comes afterwards, over the progress window.
TEST_F(ConvertDialogTest, TimesBeyondTheTargetAreAskedAboutAndCancelLeavesNoResult)
{
    launch();
    HWND dialog = openCommandDialogOn(IDM_CONVERT, "three.sub", kMicroDvdFile);
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, IDC_CONVERT_TARGET_SRT);
    // Frame 300 at 0.0001 frames a second is over 800 hours: more than SRT holds.
    setControlText(dialog, IDC_CONVERT_FRAME_RATE, "0.0001");
    // 300 / 0.0001 is 3,000,000 seconds, about 833 hours. The rate itself is positive and passes
    // the dialog's check, so OK closes it.
    ASSERT_TRUE(pressButton(dialog, IDOK));
    MessageBoxSeen question = waitForMessageBox(processId(), "WARNING !");
    ASSERT_TRUE(question);
    EXPECT_EQ(question.body.rfind("Using YOUR parameters program was forced", 0), 0u) << question.body;
    ASSERT_TRUE(pressButton(question.window, IDCANCEL));
    // Waiting for the process to have no dialog at all covers both the warning and the progress
    // window.
    EXPECT_TRUE(waitUntil([&] { return dialogs(processId()).empty(); })) << "the progress window stays";
    // The frame has to answer once before the check for a result, so that a window it was about to
    // open would be there to be seen.
    ASSERT_TRUE(roundTrip(frame()));
    EXPECT_EQ(document(kOutputClass), nullptr);
    EXPECT_EQ(fileBytes(source()), kMicroDvdFile);
}

// A source that counts frames needs the rate whatever the target is, unlike an SRT source, where
// it depends on the target.
TEST_F(ConvertDialogTest, MicroDvdSourceKeepsTheFrameRateBoxForEveryTarget)
{
    launch();
    HWND dialog = openCommandDialogOn(IDM_CONVERT, "three.sub", kMicroDvdFile);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(isChecked(dialog, IDC_CONVERT_SOURCE_MICRODVD));
    EXPECT_FALSE(isEnabled(dialog, IDC_CONVERT_TARGET_MICRODVD));
    EXPECT_TRUE(isEnabled(dialog, IDC_CONVERT_FRAME_RATE));
    for (int target : {IDC_CONVERT_TARGET_SRT, IDC_CONVERT_TARGET_MPL2, IDC_CONVERT_TARGET_CLOCK2}) {
        clickControl(dialog, target);
        EXPECT_TRUE(isEnabled(dialog, IDC_CONVERT_FRAME_RATE)) << target;
    }
    clickControl(dialog, IDC_CONVERT_TARGET_SRT);
    // The rate is checked for a frame-counting source as well, though the target is SRT.
    setControlText(dialog, IDC_CONVERT_FRAME_RATE, "abc");
    ASSERT_TRUE(pressButton(dialog, IDOK, false));
    MessageBoxSeen refusal = waitForMessageBox(processId(), "Invalid value");
    ASSERT_TRUE(refusal);
    ASSERT_TRUE(pressButton(refusal.window, IDOK));

    setControlText(dialog, IDC_CONVERT_FRAME_RATE, "30");
    ASSERT_NE(okAndWaitForResult(dialog), nullptr);
    EXPECT_EQ(shownResult(), commandLineResult({"convert", source(), "--to", "5", "--fps", "30"}));
    // The comparison above ties the result to the command line; this fixed line ties it to the
    // rate of 30.
    EXPECT_NE(shownResult().find("00:00:00,800 --> 00:00:03,300"), std::string::npos) << shownResult();
}

// The target keeps a start time but no end, as the expected line "00:00:01:Line one|Line two"
// shows. The test goes through No, Yes and the switched-off question in one run of the program.
TEST_F(ConvertDialogTest, LosingEndTimesIsAskedFirstUnlessSwitchedOff)
{
    launch();
    HWND dialog = openCommandDialogOn(IDM_CONVERT, "four.srt", kSrtFile);
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, IDC_CONVERT_TARGET_CLOCK2);
    ASSERT_TRUE(pressButton(dialog, IDOK, false));
    MessageBoxSeen question = waitForMessageBox(processId(), "Conversion can lose some data...");
    ASSERT_TRUE(question);
    EXPECT_NE(question.body.find("Do you still want to make a conversion ?"), std::string::npos) << question.body;
    holdForScreenshot();
    ASSERT_TRUE(pressButton(question.window, IDNO));
    ASSERT_TRUE(roundTrip(dialog));
    EXPECT_TRUE(IsWindow(dialog)) << "No leaves the dialog open";

    // OK is pressed afresh, since No ended the first attempt and the question has to be asked
    // again.
    ASSERT_TRUE(pressButton(dialog, IDOK, false));
    question = waitForMessageBox(processId(), "Conversion can lose some data...");
    ASSERT_TRUE(question);
    ASSERT_TRUE(pressButton(question.window, IDYES));
    // The steps of okAndWaitForResult are spelled out here because the question comes between OK
    // and the dialog's end: first the dialog goes, then the progress window is closed, then the
    // result shows.
    ASSERT_TRUE(waitUntilGone(dialog));
    closeFinishedProgressWindow();
    ASSERT_NE(waitForDocument(kOutputClass), nullptr);
    const std::string asked = shownResult();
    // The --yes given here stands beside the Yes pressed in the dialog.
    EXPECT_EQ(asked, commandLineResult({"convert", source(), "--to", "1", "--yes"}));
    EXPECT_EQ(asked.rfind("00:00:01:Line one|Line two\r\n", 0), 0u) << asked;

    // Switched off, the same conversion asks nothing.
    setProductValue("_CNF_ASK_5", "1");
    // The switch was changed while the program ran, so it has to be read again for this conversion
    // and not just at the start.
    dialog = openCommandDialog(IDM_CONVERT);
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, IDC_CONVERT_TARGET_CLOCK2);
    ASSERT_TRUE(pressButton(dialog, IDOK));
    closeFinishedProgressWindow();
    EXPECT_EQ(shownResult(), asked);
}

// Follows the panel through its whole life: opened at the right of the widened dialog, moved with
// it, closed by another target with its fields stored, and opened again with those fields for the
// conversion.
TEST_F(ConvertDialogTest, SsaPanelWidensTheDialogKeepsItsSettingsAndWritesTheHeader)
{
    launch();
    HWND dialog = openCommandDialogOn(IDM_CONVERT, "four.srt", kSrtFile);
    ASSERT_NE(dialog, nullptr);
    // Taken before the panel opens; the widening and the return to the first place are both
    // measured against it.
    const RECT opened = screenRect(dialog);

    clickControl(dialog, IDC_CONVERT_TARGET_SSA);
    HWND panel = nullptr;
    // The handle is assigned inside the condition, so it is set once the wait succeeds.
    ASSERT_TRUE(waitUntil([&] { return (panel = ssaPanel(dialog)) != nullptr; }));
    const RECT widened = screenRect(dialog);
    // The dialog grows by 135 pixels on each side and so keeps its centre. The 270 gained hold the
    // panel: it starts 270 from the right edge and is 255 wide, which leaves 15 beside it. It
    // begins 30 below the top and is 40 shorter than the dialog, which leaves 10 under it.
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
    EXPECT_EQ(windowText(GetDlgItem(panel, IDC_SSA_FONT_NAME)), "Times New Roman CE");
    EXPECT_EQ(windowText(GetDlgItem(panel, IDC_SSA_FONT_SIZE)), "28");
    EXPECT_EQ(windowText(GetDlgItem(panel, IDC_SSA_OUTLINE)), "3");
    EXPECT_EQ(windowText(GetDlgItem(panel, IDC_SSA_PLAY_RES_Y)), "304");
    EXPECT_EQ(windowText(GetDlgItem(panel, IDC_SSA_RESTORE_DEFAULTS)), "Restore default settings.");
    holdForScreenshot();

    // Moved, the dialog takes the panel along.
    SetWindowPos(dialog, nullptr, widened.left + 40, widened.top + 20, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The rectangle in widened is still the old one, so the move of 40 and 20 is added to the
    // offsets checked before. Polled because the panel follows only when the dialog handles its
    // move.
    EXPECT_TRUE(waitUntil([&] {
        place = screenRect(panel);
        return place.left == widened.right + 40 - 270 && place.top == widened.top + 20 + 30;
    }))
        << place.left << ", " << place.top;

    // Another target closes the panel, stores its fields and gives the dialog
    // back its first place.
    setControlText(panel, IDC_SSA_FONT_SIZE, "32");
    setControlText(panel, IDC_SSA_OUTLINE, "2");
    clickControl(dialog, IDC_CONVERT_TARGET_MPL2);
    // Closing the panel and narrowing the dialog are awaited together, so the stored values are
    // read only after both.
    EXPECT_TRUE(waitUntil([&] {
        const RECT restored = screenRect(dialog);
        return ssaPanel(dialog) == nullptr && restored.left == opened.left && restored.right == opened.right;
    }));
    EXPECT_EQ(productValue("_SSA_CONVERT__FONT_SIZE"), "32");
    EXPECT_EQ(productValue("_SSA_CONVERT__OUTLINE"), "2");
    // The font name was never touched, yet it is stored too: closing the panel writes its fields,
    // not just the changed ones.
    EXPECT_EQ(productValue("_SSA_CONVERT__FONT_NAME"), "Times New Roman CE");

    // Back to SSA: the stored values return, and OK writes them as the header.
    clickControl(dialog, IDC_CONVERT_TARGET_SSA);
    // The panel is looked up anew, as the earlier handle belongs to the panel that was closed.
    ASSERT_TRUE(waitUntil([&] { return (panel = ssaPanel(dialog)) != nullptr; }));
    EXPECT_EQ(windowText(GetDlgItem(panel, IDC_SSA_FONT_SIZE)), "32");
    EXPECT_EQ(windowText(GetDlgItem(panel, IDC_SSA_OUTLINE)), "2");
    ASSERT_NE(okAndWaitForResult(dialog), nullptr);
    const std::string converted = shownResult();
    // Only the two changed settings are passed, so equality also shows that the panel's defaults
    // and the command line's agree.
    EXPECT_EQ(converted,
              commandLineResult({"convert", source(), "--to", "7", "--ssa-size", "32", "--ssa-outline", "2"}));
    // The typed values are the third field, size 32, and the eleventh, outline 2.
    EXPECT_NE(converted.find(
                  "Style: NORMAL,Times New Roman CE,32,16777215,65535,65535,0,1,0,1,2,0,2,30,30,10,0,238\r\n"),
              std::string::npos)
        << converted;
    // The italic style differs from the normal one in its name and in the ninth field, 1 in place
    // of 0.
    EXPECT_NE(converted.find(
                  "Style: ITALIC,Times New Roman CE,32,16777215,65535,65535,0,1,1,1,2,0,2,30,30,10,0,238\r\n"),
              std::string::npos)
        << converted;
}

// Cancel gives up the conversion but not the panel's fields, which are stored as they are when
// another target closes it.
TEST_F(ConvertDialogTest, CancelStoresThePanelsSettingsAndConvertsNothing)
{
    // A stored font name of two characters counts as no setting at all.
    setProductValue("_SSA_CONVERT__FONT_NAME", "Ab");
    // A proper size, but it falls with the font name: the panel below shows 28 and not 40, so an
    // unusable name sets the stored size aside too.
    setProductValue("_SSA_CONVERT__FONT_SIZE", "40");
    launch();
    HWND dialog = openCommandDialogOn(IDM_CONVERT, "four.srt", kSrtFile);
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, IDC_CONVERT_TARGET_SSA);
    HWND panel = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (panel = ssaPanel(dialog)) != nullptr; }));
    EXPECT_EQ(windowText(GetDlgItem(panel, IDC_SSA_FONT_NAME)), "Times New Roman CE");
    EXPECT_EQ(windowText(GetDlgItem(panel, IDC_SSA_FONT_SIZE)), "28");
    // With a usable name beside it, the same size of 40 is now a setting that can be kept.
    setControlText(panel, IDC_SSA_FONT_NAME, "Arial");
    setControlText(panel, IDC_SSA_FONT_SIZE, "40");
    ASSERT_TRUE(pressButton(dialog, IDCANCEL));
    EXPECT_EQ(productValue("_SSA_CONVERT__FONT_NAME"), "Arial");
    EXPECT_EQ(productValue("_SSA_CONVERT__FONT_SIZE"), "40");
    // A round trip through the frame before the check lets it finish what it had to do, so a late
    // result window would be seen.
    ASSERT_TRUE(roundTrip(frame()));
    EXPECT_EQ(document(kOutputClass), nullptr);
    EXPECT_FALSE(fileExists(resultWorkFile())) << "a result was written";

    // The restore button puts the defaults back into the fields.
    dialog = openCommandDialog(IDM_CONVERT);
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, IDC_CONVERT_TARGET_SSA);
    ASSERT_TRUE(waitUntil([&] { return (panel = ssaPanel(dialog)) != nullptr; }));
    // The name stored by Cancel comes back, which also gives the restore button something to
    // change.
    EXPECT_EQ(windowText(GetDlgItem(panel, IDC_SSA_FONT_NAME)), "Arial");
    clickControl(panel, IDC_SSA_RESTORE_DEFAULTS);
    EXPECT_EQ(windowText(GetDlgItem(panel, IDC_SSA_FONT_NAME)), "Times New Roman CE");
    EXPECT_EQ(windowText(GetDlgItem(panel, IDC_SSA_FONT_SIZE)), "28");
    EXPECT_TRUE(IsWindow(dialog)) << "the panel's button is not the dialog's OK";
    ASSERT_TRUE(pressButton(dialog, IDCANCEL));
}

// Holds the conversion against a real file. An empty read means the collection is absent, and the
// test is skipped before the program is started.
TEST_F(ConvertDialogTest, ARealSrtFileConvertsToMicroDvdAsTheCommandLineDoes)
{
    const std::string srt = fileBytes(realWorldFile("010__pysrt__windows-1252.srt"));
    if (srt.empty()) GTEST_SKIP() << "the collection of real subtitle files is not beside the work tree";
    launch();
    HWND dialog = openCommandDialogOn(IDM_CONVERT, "windows-1252.srt", srt);
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, IDC_CONVERT_TARGET_MICRODVD);
    ASSERT_NE(okAndWaitForResult(dialog), nullptr);
    // The box was left alone, so its default text is passed as it is shown.
    EXPECT_EQ(shownResult(), commandLineResult({"convert", source(), "--to", "3", "--fps", "25.00000"}));
    // Guards against two results that agree only because both are nearly empty.
    EXPECT_GT(lines(document(kOutputClass)).size(), 100u);
}

// No rate is passed here: neither SSA nor SRT counts frames.
TEST_F(ConvertDialogTest, ARealSsaFileConvertsToSrtAsTheCommandLineDoes)
{
    const std::string ssa = fileBytes(realWorldFile("104__jdaren__ASS_test.ssa"));
    if (ssa.empty()) GTEST_SKIP() << "the collection of real subtitle files is not beside the work tree";
    launch();
    HWND dialog = openCommandDialogOn(IDM_CONVERT, "ass_test.ssa", ssa);
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, IDC_CONVERT_TARGET_SRT);
    ASSERT_NE(okAndWaitForResult(dialog), nullptr);
    const std::string converted = shownResult();
    EXPECT_EQ(converted, commandLineResult({"convert", source(), "--to", "5"}));
    // The first record is checked by its text as well, from the number to the end time.
    EXPECT_EQ(converted.rfind("1\r\n00:02:40,600 --> 00:02:41,700\r\n", 0), 0u) << converted;
}

TEST_F(ConvertDialogTest, HelpWithoutAHelpFileLeavesTheDialogWorking)
{
    launch();
    // Set after the start, so the path has to be looked up when help is asked for.
    setProductValue("HELP_FILE_PATH", productFolder() + "\\no_such_help.hlp");
    HWND dialog = openCommandDialogOn(IDM_CONVERT, "four.srt", kSrtFile);
    ASSERT_NE(dialog, nullptr);
    // F1: the dialog answers at once although there is no help file.
    HELPINFO help{};
    // WM_HELP is what Windows sends for F1. It is built by hand here and names the dialog itself
    // as the window that help is wanted for.
    help.cbSize = sizeof help;
    help.iContextType = HELPINFO_WINDOW;
    help.hItemHandle = dialog;
    DWORD_PTR result = 0;
    // The value checked is the one from SendMessageTimeoutA, which is 0 when the dialog fails to
    // answer within 5 seconds; what the dialog returned, in result, does not matter.
    ASSERT_NE(SendMessageTimeoutA(dialog, WM_HELP, 0, reinterpret_cast<LPARAM>(&help), SMTO_ABORTIFHUNG, 5000, &result),
              0)
        << GetLastError();
    // Answering once is not enough: the dialog must still take a click and act on it, and the
    // program must outlive the dialog.
    clickControl(dialog, IDC_CONVERT_TARGET_MPL2);
    EXPECT_TRUE(isEnabled(dialog, IDOK));
    ASSERT_TRUE(pressButton(dialog, IDCANCEL));
    EXPECT_TRUE(program_->running());
}

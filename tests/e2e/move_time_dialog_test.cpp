// Move time, driven as a user: the clock form for an SRT file, the count
// form for MicroDVD and MPL2, the result beside the source, Save As, and the
// work file that cannot be written.
#include "operations/move_time/move_time_dialog_ids.h"
#include "tests/e2e/cli_runner.h"
#include "tests/e2e/command_dialog_fixture.h"
#include "tests/e2e/command_dialog_support.h"

using namespace e2e;
using namespace documents;

namespace {

// Every start at 2 seconds or later, so a shift of 2 seconds earlier drops nothing.
const std::string kShiftableSrt =
    "1\r\n00:00:03,500 --> 00:00:06,000\r\nLine one\r\nLine two\r\n\r\n"
    "2\r\n00:00:07,200 --> 00:00:09,000\r\nSecond\r\n\r\n"
    "3\r\n01:02:03,000 --> 01:02:05,500\r\nThird\r\n\r\n";
// MPL2 counts in tenths of a second, so [30][60] runs from 3.0 to 6.0 seconds, and the bar in the
// dialog bar cuts the text into two shown lines.
const std::string kMpl2File = "[30][60]One\r\n[100][140]Two|lines\r\n";

// The radios of the clock form, the one the dialog opens for an SRT source. The order has no
// meaning, because each radio is looked up by its own id.
const int kFormatRadios[] = {IDC_MOVE_FORMAT_CLOCK2, IDC_MOVE_FORMAT_CLOCK1,    IDC_MOVE_FORMAT_MICRODVD,
                             IDC_MOVE_FORMAT_MPL2,   IDC_MOVE_FORMAT_SRT,       IDC_MOVE_FORMAT_SUBVIEWER1,
                             IDC_MOVE_FORMAT_SSA,    IDC_MOVE_FORMAT_SUBVIEWER2};
// The count form shares these ids with the clock form except the last: its second SubViewer radio
// has an id of its own, so one table cannot serve both forms.
const int kCountFormatRadios[] = {IDC_MOVE_FORMAT_CLOCK2,   IDC_MOVE_FORMAT_CLOCK1,
                                  IDC_MOVE_FORMAT_MICRODVD, IDC_MOVE_FORMAT_MPL2,
                                  IDC_MOVE_FORMAT_SRT,      IDC_MOVE_FORMAT_SUBVIEWER1,
                                  IDC_MOVE_FORMAT_SSA,      IDC_MOVE_COUNT_FORMAT_SUBVIEWER2};

// Adds one check to the shared command dialog fixture. The array is taken by reference so that its
// length is deduced and either radio table can be passed as it is.
class MoveTimeTest : public CommandDialogTest {
protected:
    // Only the source's format radio is enabled and checked.
    template <std::size_t N>
    void expectOnlyFormat(HWND dialog, const int (&radios)[N], int sourceRadio)
    {
        // The source's radio has to be in the table. If it were not, the loop would merely demand
        // that all the listed radios be disabled and unchecked.
        for (int radio : radios) {
            EXPECT_EQ(isEnabled(dialog, radio), radio == sourceRadio) << "radio " << radio;
            EXPECT_EQ(isChecked(dialog, radio), radio == sourceRadio) << "radio " << radio;
        }
    }
};

// Drives the clock form from its untouched state through paging, clamping and a change of
// direction to a shift of 2 seconds earlier. The saved result must then equal what the command
// line writes for the same source and shift.
TEST_F(MoveTimeTest, ClockFormFollowsItsBarsAndWritesWhatTheCommandLineWrites)
{
    launch();
    HWND dialog = openCommandDialogOn(IDM_MOVE_TIME, "shift.srt", kShiftableSrt);
    ASSERT_NE(dialog, nullptr);

    EXPECT_EQ(controlText(dialog, IDC_MOVE_FILE_NAME), "shift.srt");
    expectOnlyFormat(dialog, kFormatRadios, IDC_MOVE_FORMAT_SRT);
    EXPECT_TRUE(isChecked(dialog, IDC_MOVE_LATER));
    EXPECT_FALSE(isChecked(dialog, IDC_MOVE_EARLIER));
    EXPECT_EQ(controlText(dialog, IDC_MOVE_SUMMARY), "+ 00:00:00");
    // The form opens with a shift of zero, which OK refuses until a bar has moved.
    EXPECT_FALSE(isEnabled(dialog, IDOK));

    // The hours bar pages by 2 and stops at 5 for SRT.
    const int expectedHours[] = {2, 4, 5};
    // Starting from 0, the pages give 2 and 4; a third would give 6 and is cut to 5.
    for (int hours : expectedHours) {
        scrollBar(dialog, IDC_MOVE_HOURS_BAR, SB_PAGERIGHT);
        EXPECT_EQ(barPosition(dialog, IDC_MOVE_HOURS_BAR), hours);
    }
    EXPECT_EQ(controlText(dialog, IDC_MOVE_HOURS_VALUE), "5");
    // A thumb position past the range must not get through either: 9 leaves the bar at 5.
    scrollBar(dialog, IDC_MOVE_HOURS_BAR, SB_THUMBTRACK, 9);
    EXPECT_EQ(barPosition(dialog, IDC_MOVE_HOURS_BAR), 5);
    scrollBar(dialog, IDC_MOVE_HOURS_BAR, SB_PAGELEFT);
    EXPECT_EQ(controlText(dialog, IDC_MOVE_SUMMARY), "+ 03:00:00");
    EXPECT_TRUE(isEnabled(dialog, IDOK));
    // Hours go back to zero here, also so that the later summaries hold seconds alone.
    scrollBar(dialog, IDC_MOVE_HOURS_BAR, SB_THUMBPOSITION, 0);
    EXPECT_FALSE(isEnabled(dialog, IDOK)) << "a zero shift cannot be confirmed";

    scrollBar(dialog, IDC_MOVE_MINUTES_BAR, SB_PAGERIGHT);
    EXPECT_EQ(controlText(dialog, IDC_MOVE_MINUTES_VALUE), "10");
    // Takes back the page of ten minutes, leaving only the seconds bar to contribute to the shift.
    scrollBar(dialog, IDC_MOVE_MINUTES_BAR, SB_PAGELEFT);
    scrollBar(dialog, IDC_MOVE_SECONDS_BAR, SB_LINERIGHT);
    scrollBar(dialog, IDC_MOVE_SECONDS_BAR, SB_LINERIGHT);
    // Windows sends this code when a scroll ends, with no movement of its own, so the count must
    // stay at 2.
    scrollBar(dialog, IDC_MOVE_SECONDS_BAR, SB_ENDSCROLL);
    EXPECT_EQ(controlText(dialog, IDC_MOVE_SECONDS_VALUE), "2");
    EXPECT_EQ(controlText(dialog, IDC_MOVE_SUMMARY), "+ 00:00:02");
    // Changing direction flips the sign and keeps the amount.
    clickControl(dialog, IDC_MOVE_EARLIER);
    EXPECT_TRUE(isChecked(dialog, IDC_MOVE_EARLIER));
    EXPECT_FALSE(isChecked(dialog, IDC_MOVE_LATER));
    EXPECT_EQ(controlText(dialog, IDC_MOVE_SUMMARY), "- 00:00:02");
    EXPECT_TRUE(isEnabled(dialog, IDOK));
    holdForScreenshot();

    HWND output = okAndWaitForResult(dialog);
    ASSERT_NE(output, nullptr);
    ASSERT_NE(document(kSourceClass), nullptr) << "the source stays beside its result";
    const std::vector<std::string> shown = lines(output);
    // Stops the test before the next line indexes the list.
    ASSERT_GE(shown.size(), 2u);
    // Entry 1 is the first subtitle's time line: 3.5 - 2 = 1.5 seconds and 6 - 2 = 4 seconds.
    EXPECT_EQ(shown[1], "00:00:01,500 --> 00:00:04,000");
    holdForScreenshot();

    EXPECT_EQ(saveResultAs("earlier.srt"), commandLineResult({"shift", source(), "--by", "-0:00:02"}));
    // The shift goes into the result alone; the source on disk keeps its bytes.
    EXPECT_EQ(fileBytes(source()), kShiftableSrt);
}

// For MicroDVD the shift is a number of frames on a single bar, so the command line is given a
// plain count and not a clock time.
TEST_F(MoveTimeTest, CountFormNamesFramesForMicroDvdAndItsResultMatchesTheCommandLine)
{
    launch();
    HWND dialog = openCommandDialogOn(IDM_MOVE_TIME, "count.sub", kMicroDvdFile);
    ASSERT_NE(dialog, nullptr);

    expectOnlyFormat(dialog, kCountFormatRadios, IDC_MOVE_FORMAT_MICRODVD);
    EXPECT_EQ(controlText(dialog, IDC_MOVE_UNIT_GROUP), "Frames:");
    // Zero is written without a space after the sign, unlike "+ 25 frames" below.
    EXPECT_EQ(controlText(dialog, IDC_MOVE_SUMMARY), "+0 frames");
    EXPECT_FALSE(isEnabled(dialog, IDOK));
    scrollBar(dialog, IDC_MOVE_COUNT_BAR, SB_THUMBTRACK, 25);
    EXPECT_EQ(barPosition(dialog, IDC_MOVE_COUNT_BAR), 25);
    EXPECT_EQ(controlText(dialog, IDC_MOVE_COUNT_VALUE), "25");
    EXPECT_EQ(controlText(dialog, IDC_MOVE_SUMMARY), "+ 25 frames");
    EXPECT_TRUE(isEnabled(dialog, IDOK));
    // A page is 10 frames: 25 falls to 15, then 5, and the third page would pass below zero and is
    // stopped there.
    scrollBar(dialog, IDC_MOVE_COUNT_BAR, SB_PAGELEFT);
    scrollBar(dialog, IDC_MOVE_COUNT_BAR, SB_PAGELEFT);
    scrollBar(dialog, IDC_MOVE_COUNT_BAR, SB_PAGELEFT);
    EXPECT_EQ(controlText(dialog, IDC_MOVE_COUNT_VALUE), "0") << "the count stops at 0";
    EXPECT_FALSE(isEnabled(dialog, IDOK));
    // One page and one line from zero make 10 + 1 = 11 frames.
    scrollBar(dialog, IDC_MOVE_COUNT_BAR, SB_PAGERIGHT);
    scrollBar(dialog, IDC_MOVE_COUNT_BAR, SB_LINERIGHT);
    clickControl(dialog, IDC_MOVE_EARLIER);
    EXPECT_EQ(controlText(dialog, IDC_MOVE_SUMMARY), "- 11 frames");
    holdForScreenshot();

    EXPECT_EQ(okAndSaveResult(dialog), commandLineResult({"shift", source(), "--by", "-11"}));
}

// The box and the bar are two views of one count. Typing must move the bar, and dragging the bar
// must rewrite the box.
TEST_F(MoveTimeTest, CountTypedIntoTheBoxMovesTheBarWithinItsRange)
{
    launch();
    HWND dialog = openCommandDialogOn(IDM_MOVE_TIME, "typed.sub", kMicroDvdFile);
    ASSERT_NE(dialog, nullptr);

    setControlText(dialog, IDC_MOVE_COUNT_VALUE, "250");
    EXPECT_EQ(barPosition(dialog, IDC_MOVE_COUNT_BAR), 250);
    EXPECT_EQ(controlText(dialog, IDC_MOVE_SUMMARY), "+ 250 frames");
    EXPECT_TRUE(isEnabled(dialog, IDOK));

    // Past the bar's range the box holds the limit.
    setControlText(dialog, IDC_MOVE_COUNT_VALUE, "40000");
    // The box itself is rewritten to the limit, so it never disagrees with the bar and the
    // summary.
    EXPECT_EQ(controlText(dialog, IDC_MOVE_COUNT_VALUE), "30000");
    EXPECT_EQ(barPosition(dialog, IDC_MOVE_COUNT_BAR), 30000);
    EXPECT_EQ(controlText(dialog, IDC_MOVE_SUMMARY), "+ 30000 frames");

    // What is no count leaves the count as it was; an empty box is 0.
    setControlText(dialog, IDC_MOVE_COUNT_VALUE, "-7");
    // The refused "-7" is replaced by the last valid count, here the limit of 30000.
    EXPECT_EQ(controlText(dialog, IDC_MOVE_COUNT_VALUE), "30000");
    setControlText(dialog, IDC_MOVE_COUNT_VALUE, "");
    // The bar is read here because the emptied box has no number to compare.
    EXPECT_EQ(barPosition(dialog, IDC_MOVE_COUNT_BAR), 0);
    EXPECT_FALSE(isEnabled(dialog, IDOK));

    // The bar writes into the box, and the box and the bar end in one count.
    scrollBar(dialog, IDC_MOVE_COUNT_BAR, SB_THUMBTRACK, 40);
    EXPECT_EQ(controlText(dialog, IDC_MOVE_COUNT_VALUE), "40");
    setControlText(dialog, IDC_MOVE_COUNT_VALUE, "12");
    clickControl(dialog, IDC_MOVE_EARLIER);
    EXPECT_EQ(controlText(dialog, IDC_MOVE_SUMMARY), "- 12 frames");
    EXPECT_EQ(okAndSaveResult(dialog), commandLineResult({"shift", source(), "--by", "-12"}));
}

TEST_F(MoveTimeTest, CountFormSaysTposForMpl2AndCancelLeavesNoResult)
{
    launch();
    HWND dialog = openCommandDialogOn(IDM_MOVE_TIME, "count.txt", kMpl2File);
    ASSERT_NE(dialog, nullptr);

    expectOnlyFormat(dialog, kCountFormatRadios, IDC_MOVE_FORMAT_MPL2);
    EXPECT_EQ(controlText(dialog, IDC_MOVE_UNIT_GROUP), "TPOS ( 1/10 second ) :");
    EXPECT_EQ(controlText(dialog, IDC_MOVE_SUMMARY), "+0 TPOS");
    scrollBar(dialog, IDC_MOVE_COUNT_BAR, SB_LINERIGHT);
    EXPECT_EQ(controlText(dialog, IDC_MOVE_SUMMARY), "+ 1 TPOS");

    ASSERT_TRUE(pressButton(dialog, IDCANCEL));
    ASSERT_TRUE(roundTrip(frame()));
    // The source is the one document left, as Cancel opens no result.
    EXPECT_EQ(documentCount(), 1);
    EXPECT_EQ(dialogs(processId()).size(), 0u) << "no progress window after Cancel";
}

TEST_F(MoveTimeTest, RealFileMovedEarlierDropsItsFirstLineAfterTheQuestion)
{
    // An empty path means that the file is not there; the test is then skipped, not failed.
    const std::string real = realWorldFile("010__pysrt__windows-1252.srt");
    if (real.empty()) GTEST_SKIP() << "the shared real-world files are not beside the work tree";
    launch();
    HWND dialog = openCommandDialogOn(IDM_MOVE_TIME, "film.srt", fileBytes(real));
    ASSERT_NE(dialog, nullptr);
    scrollBar(dialog, IDC_MOVE_SECONDS_BAR, SB_THUMBPOSITION, 2);
    clickControl(dialog, IDC_MOVE_EARLIER);
    ASSERT_TRUE(pressButton(dialog, IDOK));

    MessageBoxSeen question = waitForMessageBox(processId(), "WARNING !");
    ASSERT_TRUE(question);
    EXPECT_NE(question.body.find("You're trying to show text too early."), std::string::npos);
    ASSERT_TRUE(pressButton(question.window, IDOK));
    // The progress window is closed first, and only then is the result window waited for.
    closeFinishedProgressWindow();
    ASSERT_NE(waitForDocument(kOutputClass), nullptr);
    // The question was answered with OK in the dialog, so the command line run is given --yes.
    EXPECT_EQ(saveResultAs("earlier.srt"), commandLineResult({"shift", source(), "--by", "-0:00:02", "--yes"}));
}

TEST_F(MoveTimeTest, MovingEverySubtitleBeforeTheStartMakesNoResultAndSaysWhy)
{
    const std::string reproducer = reproducerFile("n5_srt_shift_all_dropped.srt");
    if (reproducer.empty()) GTEST_SKIP() << "the shared reproducers are not beside the work tree";
    launch();
    HWND dialog = openCommandDialogOn(IDM_MOVE_TIME, "film.srt", fileBytes(reproducer));
    ASSERT_NE(dialog, nullptr);
    // Three pages reach the bar's end at 5 hours, as in the clock form test.
    for (int page = 0; page < 3; ++page) scrollBar(dialog, IDC_MOVE_HOURS_BAR, SB_PAGERIGHT);
    clickControl(dialog, IDC_MOVE_EARLIER);
    ASSERT_EQ(controlText(dialog, IDC_MOVE_SUMMARY), "- 05:00:00");
    ASSERT_TRUE(pressButton(dialog, IDOK));

    MessageBoxSeen question = waitForMessageBox(processId(), "WARNING !");
    ASSERT_TRUE(question);
    EXPECT_NE(question.body.find("You're trying to show text too early."), std::string::npos) << question.body;
    ASSERT_TRUE(pressButton(question.window, IDOK));
    // Both boxes carry the same caption. The question has to be dismissed before this wait, and
    // the body tells which one came.
    MessageBoxSeen refusal = waitForMessageBox(processId(), "WARNING !");
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal.body,
              "No result was made: all 2 subtitles would have been dropped, their new times falling "
              "before 0:00:00 or past the largest time the file can hold.");
    holdForScreenshot();
    ASSERT_TRUE(pressButton(refusal.window, IDOK));
    ASSERT_TRUE(roundTrip(frame()));
    EXPECT_EQ(document(kOutputClass), nullptr) << "an empty result window was opened";
    EXPECT_EQ(dialogs(processId()).size(), 0u) << "the progress window stayed";
    // Nothing to save: Save's shortcut does nothing, and the source is as it was.
    ASSERT_TRUE(pressControlShortcut(frame(), 'S'));
    // No box is expected, so a passing run waits out the whole 1500 ms.
    EXPECT_FALSE(waitForMessageBox(processId(), "Overwrite ?", 1500));
    EXPECT_EQ(fileBytes(source()), fileBytes(reproducer));
    // The source stays open for another command.
    EXPECT_NE(openCommandDialog(IDM_MOVE_TIME), nullptr);
}

TEST_F(MoveTimeTest, WorkFileThatCannotBeWrittenIsReportedAndLeavesNoResult)
{
    launch();
    ASSERT_NE(openSource("shift.srt", kShiftableSrt), nullptr);
    // Another program holds the result's work file and lets nobody open it.
    const std::string workFile = temp() + "\\_SL_TMP_STANDATD_OUTPUT_FILE_1.tmp";
    // Share mode 0 denies other opens while this handle lives, and OPEN_ALWAYS creates the file if
    // it is absent. The name must match the program's work file exactly, or nothing is blocked.
    HANDLE holder = CreateFileA(workFile.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS, 0, nullptr);
    // CreateFileA reports failure with this value, not with null.
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);

    HWND dialog = openCommandDialog(IDM_MOVE_TIME);
    ASSERT_NE(dialog, nullptr);
    scrollBar(dialog, IDC_MOVE_SECONDS_BAR, SB_LINERIGHT);
    ASSERT_TRUE(pressButton(dialog, IDOK));
    MessageBoxSeen failure = waitForMessageBox(processId(), "WARNING !");
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure.body, "There was a problem during TEMP file creation!");
    ASSERT_TRUE(pressButton(failure.window, IDOK));
    // The file is held until the failure has been reported; released earlier, it could let the
    // write succeed.
    CloseHandle(holder);
    ASSERT_TRUE(roundTrip(frame()));
    EXPECT_EQ(document(kOutputClass), nullptr);
    EXPECT_EQ(fileBytes(source()), kShiftableSrt);
}

TEST_F(MoveTimeTest, F1WithoutAHelpFileLeavesTheDialogWorking)
{
    launch();
    HWND dialog = openCommandDialogOn(IDM_MOVE_TIME, "shift.srt", kShiftableSrt);
    ASSERT_NE(dialog, nullptr);
    // Posted, not sent, so the test goes on at once even if the handler is slow to return.
    PostMessageA(dialog, WM_HELP, 0, 0);
    holdForScreenshot();
    ASSERT_TRUE(roundTrip(dialog)) << "the dialog stopped answering after F1";
    scrollBar(dialog, IDC_MOVE_SECONDS_BAR, SB_LINERIGHT);
    EXPECT_EQ(controlText(dialog, IDC_MOVE_SUMMARY), "+ 00:00:01");
    ASSERT_TRUE(pressButton(dialog, IDCANCEL));
}

}  // namespace

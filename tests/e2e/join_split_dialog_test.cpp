// Join, split and the saving of two results, driven as a user: the second
// file picked and joined by a clock amount at a typed frame rate, a file
// split at a selected line, and both parts saved through "Pick names for
// output files..."; each written file held against sublira-cli.
#include "core/help_keywords.h"
#include "operations/join_split/join_split_dialog_ids.h"
#include "operations/join_split/save_two_files_dialog_ids.h"
#include "tests/e2e/cli_runner.h"
#include "tests/e2e/command_dialog_fixture.h"
#include "tests/e2e/command_dialog_support.h"
#include "tests/e2e/help_viewer.h"

using namespace e2e;
using namespace documents;

namespace {

constexpr const char* kSaveTwoCaption = "Pick names for output files...";

// The last record of the first disc starts at 1000, which is the amount the join dialog proposes.
// The second disc starts at 50 and 400, so an amount of 1500 must show as 1550 and 1900, and one
// of 1000 as 1050 and 1400.
const std::string kFirstDisc = "{25}{100}Disc one begins\r\n{1000}{1100}Disc one ends\r\n";
const std::string kSecondDisc = "{50}{150}Disc two begins\r\n{400}{500}Disc two ends\r\n";

// Twelve MicroDVD records, one a line: record k starts at 100 × (k + 1).
std::string twelveRecords()
{
    std::string file;
    for (int k = 0; k < 12; ++k)
        file += "{" + std::to_string(100 * (k + 1)) + "}{" + std::to_string(100 * (k + 1) + 50) + "}Line " +
                std::to_string(k + 1) + "\r\n";
    return file;
}

// These fields belong to the clock way of giving the amount. The number box is left out because
// the other radio enables it, so the two are checked as opposites. A join of time-based files
// keeps the rate field disabled even with the clock radio checked, so this list fits frame-based
// files.
const int kAmountFields[] = {IDC_JOIN_SPLIT_HOURS, IDC_JOIN_SPLIT_MINUTES, IDC_JOIN_SPLIT_SECONDS,
                             IDC_JOIN_SPLIT_FRAME_RATE};

// The helpers lead from an opened file to the split dialog, from there to two results, and on to
// the two-file save dialog. The tests call them in that order, since the save dialog asked for
// here appears while both results are open.
class JoinSplitTest : public CommandDialogTest {
protected:
    // Opens `path`, selects list line `line` and opens the split dialog.
    HWND openSplitDialogAt(const std::string& path, int line)
    {
        HWND source = openSource(path);
        EXPECT_NE(source, nullptr);
        // The helper returns a window, so the ASSERT macros, which return nothing, cannot be used
        // in it. The null passed on makes the caller's own ASSERT stop the test.
        if (!source) return nullptr;
        // `line` counts from 0, so the list must hold at least `line` + 1 entries before the click
        // can land on it.
        EXPECT_TRUE(waitUntil([&] { return lines(source).size() > static_cast<std::size_t>(line); }));
        EXPECT_TRUE(clickListLine(GetDlgItem(source, 1), line));
        // The split takes its place from the selected line. Waiting until the status bar names
        // that line, also counted from 0, keeps the command from running on an older selection.
        EXPECT_TRUE(waitUntil([&] { return statusBarText(statusBar(), 2) == "Ln: " + std::to_string(line); }));
        return openCommandDialog(IDM_SPLIT);
    }

    // Splits `path` at list line `line` by the proposed amount: both results shown.
    void splitAtProposal(const std::string& path, int line)
    {
        // A failed ASSERT in this helper ends the helper, not the calling test, so callers still
        // check the window they ask for next.
        HWND dialog = openSplitDialogAt(path, line);
        ASSERT_NE(dialog, nullptr);
        clickControl(dialog, IDC_JOIN_SPLIT_BY_COUNT);
        ASSERT_NE(okAndWaitForResult(dialog), nullptr);
        // The two results have separate window classes. Both must be up before a test goes on,
        // because Save and Save As behave differently with one result than with two.
        ASSERT_NE(waitForDocument(kOutput2Class), nullptr);
    }

    // Picks `name` for one result in the two-file dialog through its file dialog.
    void pickName(HWND dialog, int pickButton, const std::string& name)
    {
        clickControl(dialog, pickButton);
        HWND files = waitForFileDialog(processId());
        ASSERT_NE(files, nullptr) << "no file dialog for button " << pickButton;
        // While the file dialog is open both pick buttons must be disabled, whichever was pressed,
        // so that a second file dialog cannot be started over the first.
        EXPECT_FALSE(isEnabled(dialog, IDC_SAVE_PICK_FIRST)) << "pick buttons stay enabled";
        EXPECT_FALSE(isEnabled(dialog, IDC_SAVE_PICK_SECOND));
        ASSERT_TRUE(chooseFile(files, name));
        ASSERT_TRUE(waitUntilGone(files));
        // The file dialog being gone does not prove that its owner has dealt with the chosen name.
        // The round trip lets the save dialog catch up before its button is checked. The check box
        // is not tested here, so callers wait for it themselves.
        ASSERT_TRUE(roundTrip(dialog));
        EXPECT_TRUE(isEnabled(dialog, IDC_SAVE_PICK_FIRST));
    }

    // Save As through its shortcut, which works only while the command is enabled.
    HWND openSaveTwoFiles()
    {
        EXPECT_TRUE(pressControlShortcut(frame(), 'A'));
        // With two results open, Save As leads to this dialog instead of the ordinary file dialog,
        // so it is found by its own caption.
        return waitForDialog(processId(), kSaveTwoCaption);
    }
};

TEST_F(JoinSplitTest, JoinOfMicroDvdFilesByOneMinuteAtTwentyFiveFramesMovesTheSecondBy1500Frames)
{
    launch();
    ASSERT_NE(openSource("cd1.sub", kFirstDisc), nullptr);
    const std::string second = caseFile("cd2.sub", kSecondDisc);
    ASSERT_NE(openSecondSource(second), nullptr);
    HWND dialog = openCommandDialog(IDM_JOIN);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(controlText(dialog, IDC_JOIN_SPLIT_REFERENCE_GROUP), "First file ends at:");
    EXPECT_EQ(controlText(dialog, IDC_JOIN_SPLIT_UNIT_GROUP), "Frames:");
    // The reference is the start of the first file's last record, {1000}{1100}, not its end. The
    // same number is proposed as the amount. The file declares no frame rate, and the clock beside
    // the reference shows dashes.
    EXPECT_EQ(controlText(dialog, IDC_JOIN_SPLIT_REFERENCE), "1000");
    EXPECT_EQ(controlText(dialog, IDC_JOIN_SPLIT_REFERENCE_CLOCK), "------");
    EXPECT_EQ(controlText(dialog, IDC_JOIN_SPLIT_BY_COUNT), "Enter number of frames to add to second file:");
    EXPECT_EQ(controlText(dialog, IDC_JOIN_SPLIT_BY_CLOCK), "Enter time value to add to second file:");
    EXPECT_EQ(controlText(dialog, IDC_JOIN_SPLIT_COUNT), "1000");
    // Neither radio checked, every field disabled.
    EXPECT_FALSE(isChecked(dialog, IDC_JOIN_SPLIT_BY_COUNT));
    EXPECT_FALSE(isChecked(dialog, IDC_JOIN_SPLIT_BY_CLOCK));
    EXPECT_FALSE(isEnabled(dialog, IDC_JOIN_SPLIT_COUNT));
    for (int field : kAmountFields) EXPECT_FALSE(isEnabled(dialog, field)) << field;

    clickControl(dialog, IDC_JOIN_SPLIT_BY_COUNT);
    EXPECT_TRUE(isEnabled(dialog, IDC_JOIN_SPLIT_COUNT));
    clickControl(dialog, IDC_JOIN_SPLIT_BY_CLOCK);
    EXPECT_TRUE(isChecked(dialog, IDC_JOIN_SPLIT_BY_CLOCK));
    EXPECT_FALSE(isChecked(dialog, IDC_JOIN_SPLIT_BY_COUNT));
    EXPECT_FALSE(isEnabled(dialog, IDC_JOIN_SPLIT_COUNT));
    for (int field : kAmountFields) EXPECT_TRUE(isEnabled(dialog, field)) << field;
    // Hours, minutes and seconds are valid here, so the refusal that follows can come from the
    // rate alone.
    setControlText(dialog, IDC_JOIN_SPLIT_HOURS, "0");
    setControlText(dialog, IDC_JOIN_SPLIT_MINUTES, "1");
    setControlText(dialog, IDC_JOIN_SPLIT_SECONDS, "0");
    setControlText(dialog, IDC_JOIN_SPLIT_FRAME_RATE, "25,5");
    holdForScreenshot();

    // A rate with a comma is refused with text 0074 and the dialog stays.
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    // OK was posted rather than sent: a sent message would return only after the handler had
    // finished, and the handler is waiting on this message box, which the test itself must close.
    MessageBoxSeen refusal = waitForMessageBox(processId(), "Invalid value");
    ASSERT_TRUE(refusal);
    // Searching backwards from position 0 can match only at position 0, so this tests that the
    // text begins with the phrase and leaves the rest of the message open.
    EXPECT_EQ(refusal.body.rfind("Invalid \"Frames Per Second\" (FPS) value.", 0), 0u) << refusal.body;
    ASSERT_TRUE(pressButton(refusal.window, IDOK));
    EXPECT_TRUE(IsWindow(dialog));

    // Only the rate is corrected. The one minute typed before the refusal must still be in its
    // fields for the join to come out right.
    setControlText(dialog, IDC_JOIN_SPLIT_FRAME_RATE, "25");
    HWND output = okAndWaitForResult(dialog);
    ASSERT_NE(output, nullptr);
    // One minute at 25 frames per second is 60 × 25 = 1500 frames. The second disc moves from
    // {50}{150} to {1550}{1650} and from {400}{500} to {1900}{2000}, while the first disc's
    // records stay as they were.
    EXPECT_EQ(lines(output), (std::vector<std::string>{"{25}{100}Disc one begins", "{1000}{1100}Disc one ends",
                                                       "{1550}{1650}Disc two begins", "{1900}{2000}Disc two ends"}));

    // The command line gets the same two files, amount and rate, so the saved result is checked
    // against a second way of making it and not just against the lines shown.
    EXPECT_EQ(saveResultAs("film.sub"),
              commandLineResult({"join", source(), second, "--by", "0:01:00", "--fps", "25"}));
}

TEST_F(JoinSplitTest, OkWithoutAWayOrWithAnEmptyAmountAsksForThemInsteadOfJoiningUnshifted)
{
    launch();
    ASSERT_NE(openSource("cd1.sub", kFirstDisc), nullptr);
    ASSERT_NE(openSecondSource(caseFile("cd2.sub", kSecondDisc)), nullptr);
    HWND dialog = openCommandDialog(IDM_JOIN);
    ASSERT_NE(dialog, nullptr);

    // Each call presses OK, reads and closes the question, and leaves the dialog open for the next
    // case. An ASSERT that fails in here leaves the lambda but not the test.
    const auto expectChoiceAsked = [&](const char* when) {
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        MessageBoxSeen question = waitForMessageBox(processId(), "WARNING !");
        ASSERT_TRUE(question) << when;
        EXPECT_EQ(question.body, "Check one of the two ways of giving the amount, then enter the amount in its box.");
        holdForScreenshot();
        ASSERT_TRUE(pressButton(question.window, IDOK));
        EXPECT_TRUE(IsWindow(dialog)) << when;
    };
    expectChoiceAsked("neither radio");
    clickControl(dialog, IDC_JOIN_SPLIT_BY_COUNT);
    setControlText(dialog, IDC_JOIN_SPLIT_COUNT, "");
    expectChoiceAsked("an empty number");
    clickControl(dialog, IDC_JOIN_SPLIT_BY_CLOCK);
    // The rate field is left alone, so kAmountFields is not used: this case is about a missing
    // time, not a missing rate.
    for (int field : {IDC_JOIN_SPLIT_HOURS, IDC_JOIN_SPLIT_MINUTES, IDC_JOIN_SPLIT_SECONDS})
        setControlText(dialog, field, "");
    expectChoiceAsked("an empty clock");
    // An absent window proves something only once the program has worked through what was posted
    // to it, hence the round trip before the check.
    ASSERT_TRUE(roundTrip(frame()));
    EXPECT_EQ(document(kOutputClass), nullptr);

    // With the way and its amount the files are joined.
    clickControl(dialog, IDC_JOIN_SPLIT_BY_COUNT);
    // The number box was emptied above, so the amount is typed again. With 1000 added, {50}{150}
    // becomes {1050}{1150} and {400}{500} becomes {1400}{1500}.
    setControlText(dialog, IDC_JOIN_SPLIT_COUNT, "1000");
    HWND output = okAndWaitForResult(dialog);
    ASSERT_NE(output, nullptr);
    EXPECT_EQ(lines(output), (std::vector<std::string>{"{25}{100}Disc one begins", "{1000}{1100}Disc one ends",
                                                       "{1050}{1150}Disc two begins", "{1400}{1500}Disc two ends"}));
}

TEST_F(JoinSplitTest, JoinOfMicroDvdFilesDeclaringTwoRatesKeepsTheFirstDeclarationAndSaysSo)
{
    const std::string first = reproducerFile("n9_join_first.sub");
    // The test needs a file kept outside the work tree, so its absence skips the test before the
    // program is started.
    if (first.empty()) GTEST_SKIP() << "the shared reproducers are not beside the work tree";
    launch();
    ASSERT_NE(openSource(copyIntoCase(first)), nullptr);
    const std::string second = copyIntoCase(fixtureFile("microdvd_second_file_at_23_976.sub"));
    ASSERT_NE(openSecondSource(second), nullptr);
    HWND dialog = openCommandDialog(IDM_JOIN);
    ASSERT_NE(dialog, nullptr);
    // The proposal is the start of the first file's last record, {200}{250}A2, and not the 1 of
    // its frame-rate line.
    EXPECT_EQ(controlText(dialog, IDC_JOIN_SPLIT_COUNT), "200");
    clickControl(dialog, IDC_JOIN_SPLIT_BY_COUNT);
    ASSERT_TRUE(pressButton(dialog, IDOK));
    MessageBoxSeen notice = waitForMessageBox(processId(), "WARNING !");
    ASSERT_TRUE(notice) << "the two declarations went unmentioned";
    EXPECT_EQ(notice.body,
              "The two files declare different frame rates: the first 25, the second 23.976 frames per "
              "second. The joined file keeps the first file's frame-rate line.");
    holdForScreenshot();
    ASSERT_TRUE(pressButton(notice.window, IDOK));
    // The notice stands between OK and the result, so the wait for the result comes separately,
    // after the notice is closed.
    HWND output = waitForResult();
    ASSERT_NE(output, nullptr);
    // The second file's rate line is dropped, and its record is moved by the proposed 200 frames:
    // 224 − 200 = 24 and 272 − 200 = 72.
    EXPECT_EQ(lines(output),
              (std::vector<std::string>{"{1}{1}25", "{50}{100}A1", "{200}{250}A2", "{224}{272}Second file"}));

    // No amount is passed, so the command line must arrive by itself at the shift the dialog
    // proposed.
    EXPECT_EQ(saveResultAs("film.sub"), commandLineResult({"join", source(), second}));
}

TEST_F(JoinSplitTest, JoinOfSrtFilesProposesTheLastStartAsClockAndMovesTheSecondByOneHour)
{
    launch();
    ASSERT_NE(openSource("cd1.srt",
                         "1\r\n00:00:01,000 --> 00:00:02,000\r\nStart\r\n\r\n"
                         "2\r\n01:00:00,000 --> 01:00:02,500\r\nOne hour in\r\n\r\n"),
              nullptr);
    const std::string second = caseFile("cd2.srt", "1\r\n00:00:03,000 --> 00:00:04,000\r\nSecond disc\r\n\r\n");
    ASSERT_NE(openSecondSource(second), nullptr);
    HWND dialog = openCommandDialog(IDM_JOIN);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(controlText(dialog, IDC_JOIN_SPLIT_UNIT_GROUP), "TPOS ( 1/10 second ) :");
    // The unit is a tenth of a second: the last record starts at 01:00:00,000, which is 3600
    // seconds or 36000 tenths. The clock fields below are filled in from the same start.
    EXPECT_EQ(controlText(dialog, IDC_JOIN_SPLIT_REFERENCE), "36000");
    EXPECT_EQ(controlText(dialog, IDC_JOIN_SPLIT_REFERENCE_CLOCK), "01:00:00");
    EXPECT_EQ(controlText(dialog, IDC_JOIN_SPLIT_BY_COUNT), "Enter number of TPOSes to add to second file:");
    clickControl(dialog, IDC_JOIN_SPLIT_BY_CLOCK);
    EXPECT_EQ(controlText(dialog, IDC_JOIN_SPLIT_HOURS), "1");
    EXPECT_EQ(controlText(dialog, IDC_JOIN_SPLIT_MINUTES), "0");
    EXPECT_EQ(controlText(dialog, IDC_JOIN_SPLIT_SECONDS), "0");
    EXPECT_FALSE(isEnabled(dialog, IDC_JOIN_SPLIT_FRAME_RATE)) << "a time-based file needs no rate";
    {
        endAllViewers();
        StandInViewer viewer;
        ASSERT_TRUE(pressF1(dialog));
        ASSERT_TRUE(viewer.waitForCall()) << "F1 sent the viewer nothing";
        EXPECT_EQ(viewer.lastCall().command, static_cast<UINT>(HELP_CONTEXT));
        EXPECT_EQ(viewer.lastCall().number, kHelpJoin.context);
    }
    HWND output = okAndWaitForResult(dialog);
    ASSERT_NE(output, nullptr);
    const std::vector<std::string> shown = lines(output);
    ASSERT_GE(shown.size(), 10u);
    EXPECT_EQ(shown[9], "01:00:03,000 --> 01:00:04,000");

    EXPECT_EQ(saveResultAs("film.srt"), commandLineResult({"join", source(), second, "--by", "1:00:00"}));
}

TEST_F(JoinSplitTest, SplitAtTheEleventhLineGivesTwoResultsSavedTogetherAsTheCommandLineSplits)
{
    launch();
    const std::string path = caseFile("film.sub", twelveRecords());
    HWND dialog = openSplitDialogAt(path, 10);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(controlText(dialog, IDC_JOIN_SPLIT_REFERENCE_GROUP), "First will be ending at:");
    EXPECT_EQ(controlText(dialog, IDC_JOIN_SPLIT_REFERENCE), "1000") << "the start of record 9";
    EXPECT_EQ(controlText(dialog, IDC_JOIN_SPLIT_BY_COUNT), "Enter number of frames to remove from second file:");
    holdForScreenshot();
    clickControl(dialog, IDC_JOIN_SPLIT_BY_COUNT);
    HWND first = okAndWaitForResult(dialog);
    HWND second = waitForDocument(kOutput2Class);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(lines(first).size(), 10u);
    EXPECT_EQ(lines(second).front(), "{100}{150}Line 11");
    holdForScreenshot();

    // Save is off while two results wait: its shortcut asks nothing.
    ASSERT_TRUE(pressControlShortcut(frame(), 'S'));
    // A box that should not come is given one second to appear. The wait runs its full length when
    // the program behaves as expected.
    EXPECT_FALSE(waitForMessageBox(processId(), "Overwrite ?", 1000));

    HWND save = openSaveTwoFiles();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(controlText(save, IDC_SAVE_FIRST_GROUP), "Save first file ?");
    EXPECT_EQ(controlText(save, IDC_SAVE_PICK_SECOND), "Pick a name...");
    EXPECT_FALSE(isEnabled(save, IDOK));
    // A box without a name stays unchecked.
    clickControl(save, IDC_SAVE_FIRST);
    EXPECT_FALSE(isChecked(save, IDC_SAVE_FIRST));

    const std::string cd1 = besideSource("cd1.sub");
    const std::string cd2 = besideSource("cd2.sub");
    pickName(save, IDC_SAVE_PICK_FIRST, cd1);
    EXPECT_EQ(controlText(save, IDC_SAVE_FIRST_NAME), cd1);
    // Picking a name checks the box by itself, without a click, and that in turn enables OK.
    EXPECT_TRUE(waitUntil([&] { return isChecked(save, IDC_SAVE_FIRST); }));
    EXPECT_TRUE(isEnabled(save, IDOK));
    // The second result is given the first one's name on purpose, to bring up the refusal below.
    pickName(save, IDC_SAVE_PICK_SECOND, cd1);
    EXPECT_TRUE(waitUntil([&] { return isChecked(save, IDC_SAVE_SECOND); }));
    holdForScreenshot();

    // The same name twice: text 0205, and the dialog stays.
    PostMessageA(save, WM_COMMAND, IDOK, 0);
    MessageBoxSeen same = waitForMessageBox(processId(), "Opss...");
    ASSERT_TRUE(same);
    EXPECT_EQ(same.body, "Both files are the same - change one of them or uncheck one...");
    ASSERT_TRUE(pressButton(same.window, IDOK));
    EXPECT_TRUE(IsWindow(save));
    // The refusal has to come before any writing, so not even the first file may exist yet.
    EXPECT_FALSE(fileExists(cd1));

    // Unchecking both disables OK.
    clickControl(save, IDC_SAVE_FIRST);
    clickControl(save, IDC_SAVE_SECOND);
    EXPECT_FALSE(isEnabled(save, IDOK));

    // Picking a new name checks the second box again. The first box still has its name, cd1, from
    // the earlier pick, so a click is enough to check it.
    pickName(save, IDC_SAVE_PICK_SECOND, cd2);
    clickControl(save, IDC_SAVE_FIRST);
    EXPECT_TRUE(waitUntil([&] { return isChecked(save, IDC_SAVE_FIRST) && isChecked(save, IDC_SAVE_SECOND); }));
    ASSERT_TRUE(pressButton(save, IDOK));
    // A saved result closes its window, so both closing is the sign that the save is done. The
    // source stays open.
    EXPECT_TRUE(waitUntil([&] { return document(kOutputClass) == nullptr && document(kOutput2Class) == nullptr; }));
    EXPECT_NE(document(kSourceClass), nullptr);
    // Nothing is left to save: Save As is off.
    ASSERT_TRUE(pressControlShortcut(frame(), 'A'));
    EXPECT_EQ(waitForFileDialog(processId(), 1000), nullptr);

    const std::string cli1 = besideSource("cli1.sub");
    const std::string cli2 = besideSource("cli2.sub");
    EXPECT_EQ(runCli({"split", source(), "--at", "11", "-o", cli1, "-o2", cli2}), 0);
    EXPECT_EQ(fileBytes(cd1), fileBytes(cli1));
    EXPECT_EQ(fileBytes(cd2), fileBytes(cli2));
    EXPECT_EQ(fileBytes(cd2).rfind("{100}{150}Line 11\r\n", 0), 0u);
}

TEST_F(JoinSplitTest, FailedCopyInTheTwoFileSaveNamesItsTargetAndKeepsThatResult)
{
    launch();
    const std::string path = caseFile("film.sub", twelveRecords());
    splitAtProposal(path, 4);

    // The first target is held by another program that lets nobody write it.
    const std::string held = besideSource("held.sub");
    const std::string cd2 = besideSource("cd2.sub");
    HWND save = openSaveTwoFiles();
    ASSERT_NE(save, nullptr);
    pickName(save, IDC_SAVE_PICK_FIRST, held);
    pickName(save, IDC_SAVE_PICK_SECOND, cd2);
    EXPECT_TRUE(waitUntil([&] { return isChecked(save, IDC_SAVE_FIRST) && isChecked(save, IDC_SAVE_SECOND); }));
    // The target is created after its name was picked, so the file dialog met no existing file and
    // had nothing to ask about it.
    writeTextFile(held, "kept\r\n");
    // Sharing for reading alone lets others open the file to read, but not to write, delete or
    // rename it, for as long as this handle is open.
    HANDLE holder = CreateFileA(held.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(holder, INVALID_HANDLE_VALUE);

    PostMessageA(save, WM_COMMAND, IDOK, 0);
    MessageBoxSeen failure = waitForMessageBox(processId(), held);
    ASSERT_TRUE(failure) << "no message captioned with the target";
    EXPECT_EQ(failure.body, "There was an ERROR during save operation.");
    ASSERT_TRUE(pressButton(failure.window, IDOK));
    EXPECT_TRUE(waitUntilGone(save));
    // The handle is held until the dialog has closed, so it covers the whole save. The checks of
    // what was left on the disk come after it.
    CloseHandle(holder);

    EXPECT_EQ(fileBytes(held), "kept\r\n") << "the failed copy touched the target";
    // The copy goes through a neighbouring file with this ending, which must not be left behind
    // when the copy fails.
    EXPECT_FALSE(fileExists(held + ".sublira-saving"));
    EXPECT_FALSE(fileBytes(cd2).empty()) << "the second result, saved first, is lost";
    // The first result keeps its window; the saved second one is gone.
    EXPECT_TRUE(waitUntil([&] { return document(kOutput2Class) == nullptr; }));
    HWND first = document(kOutputClass);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(lines(first).size(), 4u);
    // One result is left, so Save is on again.
    ASSERT_TRUE(pressControlShortcut(frame(), 'S'));
    // The question itself shows that Save is enabled again. It is answered with No, so nothing is
    // overwritten.
    MessageBoxSeen question = waitForMessageBox(processId(), "Overwrite ?");
    ASSERT_TRUE(question) << "Save stayed off with one result";
    ASSERT_TRUE(pressButton(question.window, IDNO));
}

TEST_F(JoinSplitTest, NamesTypedWithoutExtensionInTheTwoFileSaveGetTheResultsOwn)
{
    launch();
    // Split at the number line of the third record: two SRT results.
    splitAtProposal(caseFile("four.srt", kSrtFile), 9);
    HWND save = openSaveTwoFiles();
    ASSERT_NE(save, nullptr);
    const std::string first = besideSource("part_one");
    const std::string second = besideSource("part_two");
    pickName(save, IDC_SAVE_PICK_FIRST, first);
    pickName(save, IDC_SAVE_PICK_SECOND, second);
    // The extension is added as soon as the name is picked, so the dialog already shows the full
    // name that will be written. It comes from the SRT result and not from a .txt default, as the
    // last two checks confirm.
    EXPECT_EQ(controlText(save, IDC_SAVE_FIRST_NAME), first + ".srt");
    EXPECT_EQ(controlText(save, IDC_SAVE_SECOND_NAME), second + ".srt");
    EXPECT_TRUE(waitUntil([&] { return isChecked(save, IDC_SAVE_FIRST) && isChecked(save, IDC_SAVE_SECOND); }));
    ASSERT_TRUE(pressButton(save, IDOK));
    EXPECT_TRUE(waitUntil([&] { return fileExists(second + ".srt"); }));
    EXPECT_EQ(fileBytes(first + ".srt").rfind("1\r\n00:00:01,500 --> ", 0), 0u);
    const std::string secondPart = fileBytes(second + ".srt");
    // The cut must fall between records: the third record's text is in the second part, and
    // nothing of the second record has come along.
    EXPECT_NE(secondPart.find("\r\nThird\r\n"), std::string::npos) << secondPart;
    EXPECT_EQ(secondPart.find("Second"), std::string::npos) << secondPart;
    EXPECT_FALSE(fileExists(first + ".txt"));
    EXPECT_FALSE(fileExists(second + ".txt"));
}

TEST_F(JoinSplitTest, SplitThatLeavesTheFirstPartOnlyTheFrameRateLineMakesNeitherPart)
{
    launch();
    // List line 1 is the first subtitle, after the {1}{1}23.976 declaration.
    HWND dialog =
        openSplitDialogAt(caseFile("rate.sub", "{1}{1}23.976\r\n{100}{150}Hello\r\n{2400}{2450}World\r\n"), 1);
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, IDC_JOIN_SPLIT_BY_COUNT);
    PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    MessageBoxSeen refused = waitForMessageBox(processId(), "WARNING !");
    ASSERT_TRUE(refused);
    // The first part would hold just {1}{1}23.976. The second part would have two subtitles, yet
    // it is not made either: a split gives both parts or none.
    EXPECT_EQ(refused.body, "No result was made: it would hold no subtitle.");
    ASSERT_TRUE(pressButton(refused.window, IDOK));
    ASSERT_TRUE(roundTrip(frame()));
    EXPECT_EQ(document(kOutputClass), nullptr);
    EXPECT_EQ(document(kOutput2Class), nullptr) << "the second part was shown alone";
}

TEST_F(JoinSplitTest, SplitOnALineOfTheLastSubtitleSaysWhereToSplitAndOpensNoDialog)
{
    launch();
    // Line 15 is the text of the fourth and last record: no record follows it.
    const std::string path = caseFile("four.srt", kSrtFile);
    // The steps of openSplitDialogAt are written out here because that helper expects the dialog
    // to open, while this command must end in a message.
    HWND source = openSource(path);
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(waitUntil([&] { return lines(source).size() > 15u; }));
    ASSERT_TRUE(clickListLine(GetDlgItem(source, 1), 15));
    ASSERT_TRUE(waitUntil([&] { return statusBarText(statusBar(), 2) == "Ln: 15"; }));
    postCommand(frame(), IDM_SPLIT);
    MessageBoxSeen told = waitForMessageBox(processId(), "WARNING !");
    ASSERT_TRUE(told);
    EXPECT_EQ(told.body, "Please select the line where the second file should begin.");
    ASSERT_TRUE(pressButton(told.window, IDOK));
    // Closing the message must not lead on to the split dialog, so its caption is watched for half
    // a second.
    EXPECT_EQ(waitForDialog(processId(), captionOf(IDM_SPLIT), 500), nullptr);
    EXPECT_EQ(document(kOutputClass), nullptr);

    // The number line of the last record: the second part begins with it.
    ASSERT_TRUE(clickListLine(GetDlgItem(source, 1), 13));
    ASSERT_TRUE(waitUntil([&] { return statusBarText(statusBar(), 2) == "Ln: 13"; }));
    HWND dialog = openCommandDialog(IDM_SPLIT);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(controlText(dialog, IDC_JOIN_SPLIT_UNIT_GROUP), "TPOS ( 1/10 second ) :");
    // 80 tenths of a second are 8 seconds, shown as 00:00:08 on the clock and as 8 in the seconds
    // field.
    EXPECT_EQ(controlText(dialog, IDC_JOIN_SPLIT_REFERENCE), "80") << "the start of the third record";
    EXPECT_EQ(controlText(dialog, IDC_JOIN_SPLIT_REFERENCE_CLOCK), "00:00:08");
    EXPECT_EQ(controlText(dialog, IDC_JOIN_SPLIT_SECONDS), "8");
    endAllViewers();
    StandInViewer viewer;
    ASSERT_TRUE(pressF1(dialog));
    ASSERT_TRUE(viewer.waitForCall()) << "F1 sent the viewer nothing";
    EXPECT_EQ(viewer.lastCall().command, static_cast<UINT>(HELP_CONTEXT));
    EXPECT_EQ(viewer.lastCall().number, kHelpSplit.context);
    ASSERT_TRUE(pressButton(dialog, IDCANCEL));
}

TEST_F(JoinSplitTest, RealMicroDvdFileSplitMidwayIsSavedAsTheCommandLineSplitsIt)
{
    const std::string real = realWorldFile("032__alexpoint__Gangs-of-New-York-DVD-Deadman-2.sub");
    if (real.empty()) GTEST_SKIP() << "the collection of real subtitle files is not here";
    // Its line ends are LF only; the scan at the open is switched off.
    setProductValue("_CNF_ASK_10", "1");
    launch();
    // The file's bytes are handed over as they are, so its LF line ends reach the program
    // unchanged. The setting above is written before the launch so that the program starts with
    // it.
    HWND window = openSource("gangs.sub", fileBytes(real));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitUntil([&] { return lines(window).size() > 400u; }));
    HWND list = GetDlgItem(window, 1);
    SendMessageTimeoutA(list, LB_SETTOPINDEX, 395, 0, SMTO_ABORTIFHUNG, 5000, nullptr);
    ASSERT_TRUE(clickListLine(list, 400));
    ASSERT_TRUE(waitUntil([&] { return statusBarText(statusBar(), 2) == "Ln: 400"; }));
    HWND dialog = openCommandDialog(IDM_SPLIT);
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, IDC_JOIN_SPLIT_BY_COUNT);
    ASSERT_NE(okAndWaitForResult(dialog), nullptr);
    ASSERT_NE(waitForDocument(kOutput2Class), nullptr);

    const std::string cd1 = besideSource("cd1.sub");
    const std::string cd2 = besideSource("cd2.sub");
    HWND save = openSaveTwoFiles();
    ASSERT_NE(save, nullptr);
    pickName(save, IDC_SAVE_PICK_FIRST, cd1);
    pickName(save, IDC_SAVE_PICK_SECOND, cd2);
    EXPECT_TRUE(waitUntil([&] { return isChecked(save, IDC_SAVE_FIRST) && isChecked(save, IDC_SAVE_SECOND); }));
    ASSERT_TRUE(pressButton(save, IDOK));
    EXPECT_TRUE(waitUntil([&] { return document(kOutput2Class) == nullptr; }));

    const std::string cli1 = besideSource("cli1.sub");
    const std::string cli2 = besideSource("cli2.sub");
    EXPECT_EQ(runCli({"split", source(), "--at", "401", "-o", cli1, "-o2", cli2}), 0);
    // Two empty contents would compare equal, so the second part is first shown to hold something.
    EXPECT_FALSE(fileBytes(cd2).empty());
    EXPECT_EQ(fileBytes(cd1), fileBytes(cli1));
    EXPECT_EQ(fileBytes(cd2), fileBytes(cli2));
}

TEST_F(JoinSplitTest, LettersInTheAmountAreRefusedAndCancelLeavesNoResult)
{
    launch();
    const std::string path = caseFile("film.sub", twelveRecords());
    HWND dialog = openSplitDialogAt(path, 3);
    ASSERT_NE(dialog, nullptr);
    clickControl(dialog, IDC_JOIN_SPLIT_BY_COUNT);
    // A comma is refused like letters: "23,976" is not read as 23.
    for (const char* typed : {"12a", "23,976"}) {
        setControlText(dialog, IDC_JOIN_SPLIT_COUNT, typed);
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        MessageBoxSeen refusal = waitForMessageBox(processId(), "Invalid value");
        ASSERT_TRUE(refusal) << typed;
        // The refusal must name the field by the text of its radio button and repeat what was
        // typed, so the user can see which entry is meant. The dialog stays open, which lets the
        // loop try the next text in it.
        EXPECT_NE(refusal.body.find("Enter number of frames to remove from second file:"), std::string::npos)
            << refusal.body;
        EXPECT_NE(refusal.body.find(typed), std::string::npos) << refusal.body;
        ASSERT_TRUE(pressButton(refusal.window, IDOK));
        EXPECT_TRUE(IsWindow(dialog));
    }
    ASSERT_TRUE(pressButton(dialog, IDCANCEL));
    // The round trip gives the program time to act on Cancel, so a result window opened by mistake
    // would be there to find.
    ASSERT_TRUE(roundTrip(frame()));
    EXPECT_EQ(document(kOutputClass), nullptr);
    EXPECT_EQ(document(kOutput2Class), nullptr);
}

}  // namespace

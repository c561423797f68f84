// The synchronize dialog driven as a user drives it: a file opened, the
// command posted, lines chosen, new times typed into the two panes or taken
// from a stand-in player, OK pressed, and the result held against what
// sublira-cli sync writes for the same two points.
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "operations/synchronize/sync_point_pane_ids.h"
#include "operations/synchronize/synchronize_dialog_ids.h"
#include "tests/e2e/cli_runner.h"
#include "tests/e2e/command_dialog_fixture.h"
#include "tests/e2e/command_dialog_support.h"

using namespace e2e;

namespace {

// The stand-in's late answer comes after 24 s of keep-alives.
constexpr DWORD kLateAnswerMs = 40 * 1000;

// Eleven subtitles, number N from N × 10 s to N × 10 s + 2 s.
std::string elevenSubtitles()
{
    // A start in tenths of a second is n × 100, the figure the panes show: number 1 gives 100,
    // number 11 gives 1100. Number 6 starts at 60 s and becomes 00:01:00 to 00:01:02, which is why
    // minutes and seconds are split by / 60 and % 60.
    std::string file;
    for (int n = 1; n <= 11; ++n) {
        char record[96];
        std::snprintf(record, sizeof record, "%d\r\n00:%02d:%02d,000 --> 00:%02d:%02d,000\r\nLine %d\r\n\r\n", n,
                      n * 10 / 60, n * 10 % 60, (n * 10 + 2) / 60, (n * 10 + 2) % 60, n);
        file += record;
    }
    return file;
}

// Times here are frame numbers, so the panes offer a frames box and no clock. The last line starts
// at frame 700, the value the lower pane opens with.
const std::string kMicroDvdFour = "{100}{150}One\r\n{300}{350}Two\r\n{500}{550}Three\r\n{700}{750}Four\r\n";

}  // namespace

// Shared steps for the cases below. A case launches the program, opens the dialog over a source,
// and waits until a pane box shows its line's start before typing, because a late fill would
// overwrite what was typed. The result is then compared with the command line's output for the
// same source and points, so no expected file is kept.
class SynchronizeDialogTest : public CommandDialogTest {
protected:
    // Sublira started with the stand-in as its player, told by `behaviour`
    // what to do (see stand_in_player.cpp).
    void launchWithPlayer(const std::string& behaviour)
    {
        // Only the first word of the behaviour names the folder: "answer 12345 308" gives
        // player_answer. A single word such as "silent" has no space, and substr then takes it
        // whole.
        const std::string folder = freshFolder("player_" + behaviour.substr(0, behaviour.find(' ')));
        ASSERT_TRUE(CopyFileA(besideDriver("stand_in_player.exe").c_str(), (folder + "\\Cinevue.exe").c_str(), FALSE));
        // The copy is in place before the setting points at its folder, and both are done before
        // the program starts.
        setProductValue("PATH", folder);
        launch({{"SUBLIRA_STAND_IN_PLAYER", behaviour}});
    }

    // The dialog over a source of `bytes` written as `name`, and its two
    // panes, the upper one first (none when the dialog did not open).
    HWND openWithPanes(const std::string& name, const std::string& bytes, std::vector<HWND>& panes)
    {
        HWND dialog = openCommandDialogOn(IDM_SYNCHRONIZE, name, bytes);
        // Without a dialog the list is emptied, so the callers' check for two panes stops the case
        // before panes[0] or panes[1] is used.
        panes = dialog ? childDialogsTopDown(dialog) : std::vector<HWND>();
        return dialog;
    }

    static std::string box(HWND pane, int id) { return controlText(pane, id); }
    static void type(HWND pane, int id, const std::string& text) { setControlText(pane, id, text); }
    // Selects a tab as a click does: the pane hears of the change.
    static void showTab(HWND pane, int index)
    {
        // TCM_SETCURFOCUS makes the tab control notify its parent of the change; TCM_SETCURSEL
        // would switch the tab silently and the pane would keep its old boxes.
        sendMessageTo(GetDlgItem(pane, IDC_PANE_TABS), TCM_SETCURFOCUS, static_cast<WPARAM>(index));
        // Callers read the new tab's boxes at once, without polling, so the pane has to have
        // handled the change before this returns.
        roundTrip(pane);
    }
    static int tabCount(HWND pane)
    {
        // Two tabs for a source timed by the clock, one for a source timed in frames.
        return static_cast<int>(sendMessageTo(GetDlgItem(pane, IDC_PANE_TABS), TCM_GETITEMCOUNT));
    }

    // OK, and the result the output window shows.
    std::string pressOkForResult(HWND dialog)
    {
        // The result is read only after this wait; sooner, the output window might not show it
        // yet.
        okAndWaitForResult(dialog);
        return shownResult();
    }

    // What sublira-cli sync writes for the source and the two points.
    std::string cliSync(const std::string& first, const std::string& second)
    {
        // A point is written as line=time, with the line counted from 1. The time may be tenths
        // ("1=150" is 15 s), a clock time ("11=0:02:00") or, for a frame source, a frame
        // ("4=308").
        return commandLineResult({"sync", source(), "--first", first, "--second", second});
    }

    // Presses the pane's player button; the wait window appears.
    static void pressPlayerButton(HWND pane)
    {
        pressButton(pane, IDC_PANE_PLAYER_BUTTON, false);
        // Seeing the wait window first matters to the callers: a check that the wait has ended
        // could otherwise pass before it had begun.
        EXPECT_TRUE(waitUntil([] { return playerWait() != nullptr; }));
    }
};

// Eleven lines are divided five and six, the odd one going to the second list. The outermost two
// are preselected, which gives the widest span to stretch over.
TEST_F(SynchronizeDialogTest, ElevenSubtitlesShowFiveAndSixWithTheFirstAndTheLastChosen)
{
    launch();
    HWND dialog = openCommandDialogOn(IDM_SYNCHRONIZE, "eleven.srt", elevenSubtitles());
    ASSERT_NE(dialog, nullptr);

    const std::vector<std::string> first = listBoxLines(GetDlgItem(dialog, IDC_SYNC_FIRST_LIST));
    const std::vector<std::string> second = listBoxLines(GetDlgItem(dialog, IDC_SYNC_SECOND_LIST));
    EXPECT_EQ(first, (std::vector<std::string>{"Line 1", "Line 2", "Line 3", "Line 4", "Line 5"}));
    ASSERT_EQ(second.size(), 6u);
    EXPECT_EQ(second.front(), "Line 6");
    EXPECT_EQ(sendMessageTo(GetDlgItem(dialog, IDC_SYNC_FIRST_LIST), LB_GETCURSEL), 0);
    EXPECT_EQ(sendMessageTo(GetDlgItem(dialog, IDC_SYNC_SECOND_LIST), LB_GETCURSEL), 5);
    EXPECT_TRUE(waitUntil([&] { return IsWindowEnabled(GetDlgItem(dialog, IDOK)) != 0; }));

    const std::vector<HWND> panes = childDialogsTopDown(dialog);
    ASSERT_EQ(panes.size(), 2u);
    // Starts in tenths of a second: 10 s is 100 and 110 s is 1100. The boxes are polled because
    // they may be filled after the dialog appears.
    EXPECT_TRUE(
        waitUntil([&] { return box(panes[0], IDC_PANE_TPOS) == "100" && box(panes[1], IDC_PANE_TPOS) == "1100"; }))
        << box(panes[0], IDC_PANE_TPOS) << " / " << box(panes[1], IDC_PANE_TPOS);
    EXPECT_EQ(tabCount(panes[0]), 2);
    EXPECT_NE(GetDlgItem(panes[1], IDC_PANE_PLAYER_BUTTON), nullptr);

    // Another line of the first list moves the first pane to its start.
    ASSERT_TRUE(clickListLine(GetDlgItem(dialog, IDC_SYNC_FIRST_LIST), 2));
    EXPECT_TRUE(waitUntil([&] { return box(panes[0], IDC_PANE_TPOS) == "300"; })) << box(panes[0], IDC_PANE_TPOS);
    holdForScreenshot();
    pressButton(dialog, IDCANCEL);
}

// The upper pane is left on the tenths tab and the lower one on the clock tab when OK is pressed,
// so a single run covers reading from both.
TEST_F(SynchronizeDialogTest, TimesTypedOnBothTabsGiveWhatTheCommandLineWrites)
{
    launch();
    std::vector<HWND> panes;
    HWND dialog = openWithPanes("eleven.srt", elevenSubtitles(), panes);
    ASSERT_EQ(panes.size(), 2u);
    ASSERT_TRUE(waitUntil([&] { return box(panes[1], IDC_PANE_TPOS) == "1100"; }));

    // A value of 0 leaves the other tab's boxes empty.
    type(panes[0], IDC_PANE_TPOS, "0");
    showTab(panes[0], 1);
    // The three texts are joined, so the comparison holds only if every one of them is empty.
    EXPECT_EQ(box(panes[0], IDC_PANE_HOURS) + box(panes[0], IDC_PANE_MINUTES) + box(panes[0], IDC_PANE_SECONDS), "");
    showTab(panes[0], 0);
    // The way back converts the empty clock boxes to an empty box, not to the 0 typed before.
    EXPECT_EQ(box(panes[0], IDC_PANE_TPOS), "");
    type(panes[0], IDC_PANE_TPOS, "150");
    showTab(panes[1], 1);
    ASSERT_EQ(GetDlgItem(panes[1], IDC_PANE_TPOS), nullptr) << "the TPOS box stays on the clock tab";
    // 1100 tenths are 110 s, shown as 0 h, 1 min, 50 s.
    EXPECT_EQ(box(panes[1], IDC_PANE_HOURS), "0");
    EXPECT_EQ(box(panes[1], IDC_PANE_MINUTES), "1");
    EXPECT_EQ(box(panes[1], IDC_PANE_SECONDS), "50");
    type(panes[1], IDC_PANE_MINUTES, "2");
    type(panes[1], IDC_PANE_SECONDS, "0");
    // What was typed goes with a change of tab.
    showTab(panes[1], 0);
    // 2 min 0 s are 120 s, so 1200 tenths.
    EXPECT_EQ(box(panes[1], IDC_PANE_TPOS), "1200");
    showTab(panes[1], 1);
    EXPECT_EQ(box(panes[1], IDC_PANE_MINUTES), "2");
    holdForScreenshot();

    const std::string result = pressOkForResult(dialog);
    // Two empty strings would pass the comparison that follows, so an empty result is ruled out
    // first.
    EXPECT_FALSE(result.empty());
    EXPECT_EQ(result, cliSync("1=150", "11=0:02:00"));
}

TEST_F(SynchronizeDialogTest, TheSecondLineLandsExactlyOnTheTimeTyped)
{
    // 1:50 stretched to 2:10 with the first line kept: the ratio 1.2 times
    // 1000 tenths must come back as 1200 (2:10.0), not as 1199.99… (2:09.9).
    launch();
    std::vector<HWND> panes;
    HWND dialog = openWithPanes("eleven.srt", elevenSubtitles(), panes);
    ASSERT_EQ(panes.size(), 2u);
    ASSERT_TRUE(waitUntil([&] { return box(panes[1], IDC_PANE_TPOS) == "1100"; }));
    showTab(panes[1], 1);
    type(panes[1], IDC_PANE_MINUTES, "2");
    type(panes[1], IDC_PANE_SECONDS, "10");

    const std::string result = pressOkForResult(dialog);
    // The end is expected 2 s after the new start: the line keeps its length. Stretching the end
    // as well would give 100 + 1020 × 1.2 = 1324 tenths, 2:12.4.
    EXPECT_NE(result.find("11\r\n00:02:10,000 --> 00:02:12,000\r\n"), std::string::npos) << result;
    EXPECT_NE(result.find("1\r\n00:00:10,000 --> 00:00:12,000\r\n"), std::string::npos) << result;
}

TEST_F(SynchronizeDialogTest, ARealFileSynchronizedByItsFirstAndLastLinesMatchesTheCommandLine)
{
    // The file comes from a collection that may be absent; the case is then skipped, not failed.
    const std::string real = realWorldFile("010__pysrt__windows-1252.srt");
    if (real.empty()) GTEST_SKIP() << "the shared collection of real files is not there";
    launch();
    std::vector<HWND> panes;
    HWND dialog = openWithPanes("windows_1252.srt", fileBytes(real), panes);
    ASSERT_EQ(panes.size(), 2u);
    std::string oldFirst, oldSecond;
    // The starts in this file are not known beforehand, so the wait is for any text in both boxes,
    // and the last values read are kept for the sums below.
    ASSERT_TRUE(waitUntil([&] {
        oldFirst = box(panes[0], IDC_PANE_TPOS);
        oldSecond = box(panes[1], IDC_PANE_TPOS);
        return !oldFirst.empty() && !oldSecond.empty();
    }));
    // The last line is the one chosen in the second list, and its number in the file is the size
    // of both lists together. The command line needs that number for its second point.
    const int count = static_cast<int>(sendMessageTo(GetDlgItem(dialog, IDC_SYNC_FIRST_LIST), LB_GETCOUNT) +
                                       sendMessageTo(GetDlgItem(dialog, IDC_SYNC_SECOND_LIST), LB_GETCOUNT));
    // The first line moves 2.5 s later and the last 4 s earlier. Unequal moves call for a stretch
    // as well as a shift, so a plain shift could not match.
    const std::string newFirst = std::to_string(std::stoi(oldFirst) + 25);
    const std::string newSecond = std::to_string(std::stoi(oldSecond) - 40);
    type(panes[0], IDC_PANE_TPOS, newFirst);
    type(panes[1], IDC_PANE_TPOS, newSecond);

    const std::string result = pressOkForResult(dialog);
    EXPECT_FALSE(result.empty());
    EXPECT_EQ(result, cliSync("1=" + newFirst, std::to_string(count) + "=" + newSecond));
}

TEST_F(SynchronizeDialogTest, OkWithNothingChangedSaysSoAndKeepsTheDialog)
{
    launch();
    HWND dialog = openCommandDialogOn(IDM_SYNCHRONIZE, "eleven.srt", elevenSubtitles());
    ASSERT_NE(dialog, nullptr);
    // A press on a disabled OK would do nothing and the message would never come.
    ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(GetDlgItem(dialog, IDOK)) != 0; }));
    roundTrip(dialog);

    pressButton(dialog, IDOK, false);
    MessageBoxSeen box = waitForMessageBox(processId(), "Opss...");
    ASSERT_TRUE(box);
    EXPECT_EQ(box.body, "You didn't make any changes.");
    pressButton(box.window, IDOK);
    EXPECT_TRUE(IsWindow(dialog));
    pressButton(dialog, IDCANCEL);
}

TEST_F(SynchronizeDialogTest, LettersInABoxAreRefusedAndTheDialogStays)
{
    launch();
    std::vector<HWND> panes;
    HWND dialog = openWithPanes("eleven.srt", elevenSubtitles(), panes);
    ASSERT_EQ(panes.size(), 2u);
    ASSERT_TRUE(waitUntil([&] { return box(panes[1], IDC_PANE_TPOS) == "1100"; }));
    // A comma is refused like letters: "23,976" is not read as 23.
    for (const char* typed : {"12abc", "23,976"}) {
        // Both texts go through the same dialog, so the second pass also shows that a refusal
        // leaves it usable.
        type(panes[1], IDC_PANE_TPOS, typed);
        pressButton(dialog, IDOK, false);
        MessageBoxSeen seen = waitForMessageBox(processId(), "WARNING !");
        ASSERT_TRUE(seen) << typed;
        EXPECT_EQ(seen.body, "Invalid value");
        pressButton(seen.window, IDOK);
        EXPECT_TRUE(IsWindow(dialog));
        // The refusal has to come before any result is written.
        EXPECT_FALSE(fileExists(resultWorkFile()));
    }
    pressButton(dialog, IDCANCEL);
}

TEST_F(SynchronizeDialogTest, TwoLinesOfTheSameStartAreRefused)
{
    launch();
    // Both lines start at 5 s, 50 tenths. The stretch divides by the distance between the old
    // starts, here 50 − 50 = 0, so no ratio exists.
    const std::string file =
        "1\r\n00:00:05,000 --> 00:00:06,000\r\nA\r\n\r\n"
        "2\r\n00:00:05,000 --> 00:00:07,000\r\nB\r\n\r\n";
    std::vector<HWND> panes;
    HWND dialog = openWithPanes("same.srt", file, panes);
    ASSERT_EQ(panes.size(), 2u);
    ASSERT_TRUE(waitUntil([&] { return box(panes[1], IDC_PANE_TPOS) == "50"; }));
    // A changed time is needed to get this far; with nothing changed, OK answers with the message
    // about no changes instead.
    type(panes[1], IDC_PANE_TPOS, "80");

    pressButton(dialog, IDOK, false);
    MessageBoxSeen seen = waitForMessageBox(processId(), "WARNING !");
    ASSERT_TRUE(seen);
    EXPECT_NE(seen.body.find("Both selected lines start at the same time."), std::string::npos) << seen.body;
    pressButton(seen.window, IDOK);
    EXPECT_TRUE(IsWindow(dialog));
    pressButton(dialog, IDCANCEL);
}

TEST_F(SynchronizeDialogTest, AFileOfOneSubtitleIsExplainedAndOkStaysOff)
{
    launch();
    // One subtitle cannot fill two lists. The explanation comes up with the dialog, before
    // anything is pressed.
    HWND dialog = openCommandDialogOn(IDM_SYNCHRONIZE, "one.srt", "1\r\n00:00:05,000 --> 00:00:06,000\r\nA\r\n\r\n");
    ASSERT_NE(dialog, nullptr);
    MessageBoxSeen seen = waitForMessageBox(processId(), "WARNING !");
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen.body, "Synchronizing needs at least two lines in the file: one in each list.");
    pressButton(seen.window, IDOK);
    // That OK stays off cannot be polled for, since the first look would already pass. The round
    // trip lets the dialog deal with its pending work first.
    roundTrip(dialog);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
    pressButton(dialog, IDCANCEL);
}

// ---- the player ----------------------------------------------------------------

TEST_F(SynchronizeDialogTest, ThePlayersAnswerFillsThePaneOnBothTabs)
{
    // The first number is the position in tenths, the second the frame. This source is timed by
    // the clock, so 12345 is the one expected in the pane.
    launchWithPlayer("answer 12345 308");
    std::vector<HWND> panes;
    HWND dialog = openWithPanes("eleven.srt", elevenSubtitles(), panes);
    ASSERT_EQ(panes.size(), 2u);
    ASSERT_TRUE(waitUntil([&] { return box(panes[0], IDC_PANE_TPOS) == "100"; }));

    pressPlayerButton(panes[0]);
    ASSERT_TRUE(waitForPlayerWaitToEnd());
    EXPECT_TRUE(waitUntil([&] { return box(panes[0], IDC_PANE_TPOS) == "12345"; })) << box(panes[0], IDC_PANE_TPOS);
    EXPECT_EQ(productValue("_STAND_IN_PLAYER_LINE_"), "Line 1");
    EXPECT_TRUE(IsWindowEnabled(dialog));

    // 12345 tenths are 1234.5 s: 20 min and 34.5 s, shown as 34. OK is pressed on this tab, so the
    // half second is gone from the result too and the point becomes 12340.
    showTab(panes[0], 1);
    EXPECT_EQ(box(panes[0], IDC_PANE_HOURS), "0");
    EXPECT_EQ(box(panes[0], IDC_PANE_MINUTES), "20");
    EXPECT_EQ(box(panes[0], IDC_PANE_SECONDS), "34");
    // The clock tab drops the tenth.
    EXPECT_EQ(pressOkForResult(dialog), cliSync("1=12340", "11=1100"));
}

TEST_F(SynchronizeDialogTest, AMicroDvdSourceTakesThePlayersFrame)
{
    launchWithPlayer("answer 12345 308");
    std::vector<HWND> panes;
    HWND dialog = openWithPanes("four.sub", kMicroDvdFour, panes);
    ASSERT_EQ(panes.size(), 2u);
    // Frame 700 is the start of the fourth line, the one chosen in the second list.
    ASSERT_TRUE(waitUntil([&] { return box(panes[1], IDC_PANE_FRAMES) == "700"; })) << box(panes[1], IDC_PANE_FRAMES);
    EXPECT_EQ(tabCount(panes[1]), 1);
    EXPECT_EQ(GetDlgItem(panes[1], IDC_PANE_TPOS), nullptr);

    pressPlayerButton(panes[1]);
    ASSERT_TRUE(waitForPlayerWaitToEnd());
    // The same answer as in the case before, but a frame source takes its second number, 308, and
    // leaves 12345 alone.
    EXPECT_TRUE(waitUntil([&] { return box(panes[1], IDC_PANE_FRAMES) == "308"; })) << box(panes[1], IDC_PANE_FRAMES);
    EXPECT_EQ(productValue("_STAND_IN_PLAYER_LINE_"), "Four");
    holdForScreenshot();
    EXPECT_EQ(pressOkForResult(dialog), cliSync("1=100", "4=308"));
}

TEST_F(SynchronizeDialogTest, APlayerThatNeverAnswersEndsTheWaitAndAnEarlierPositionIsNotTaken)
{
    // A position an earlier run stored must not become this line's time.
    setProductValue("_AVI_SYNCHRO_DATA_DCS", "999");
    // The stale position is stored before the start, as if left by an earlier run.
    launchWithPlayer("silent");
    std::vector<HWND> panes;
    HWND dialog = openWithPanes("eleven.srt", elevenSubtitles(), panes);
    ASSERT_EQ(panes.size(), 2u);
    ASSERT_TRUE(waitUntil([&] { return box(panes[1], IDC_PANE_TPOS) == "1100"; }));

    pressPlayerButton(panes[1]);
    // The dialog is disabled during the wait, so its lines and times cannot change under the
    // player.
    EXPECT_FALSE(IsWindowEnabled(dialog));
    // The clock is read after the press, so the measured time can fall a little short of 20 s; the
    // check below therefore asks for 19 s. The 30 s limit on the message leaves room above the 20.
    const DWORD pressed = GetTickCount();
    MessageBoxSeen seen = waitForMessageBox(processId(), kPlayerWaitCaption, 30000);
    ASSERT_TRUE(seen);
    EXPECT_GE(GetTickCount() - pressed, 19000u) << "a player that runs has 20 s to make contact";
    EXPECT_EQ(seen.body, kPlayerNotResponding);
    EXPECT_EQ(GetWindow(seen.window, GW_OWNER), dialog);
    holdForScreenshot();
    pressButton(seen.window, IDOK);
    EXPECT_TRUE(waitForPlayerWaitToEnd());
    EXPECT_TRUE(waitUntil([&] { return IsWindowEnabled(dialog) != 0; }));
    // The box keeps the line's own start: neither the stale 999 nor an empty value replaces it.
    EXPECT_EQ(box(panes[1], IDC_PANE_TPOS), "1100");
    EXPECT_EQ(productValue("_AVI_SYNCHRO_DATA_"), "Line 11");
    pressButton(dialog, IDCANCEL);
}

// A player whose process ends without an answer (it crashed, or was closed)
// ends the wait at once, not after the 20 s of a player still starting.
TEST_F(SynchronizeDialogTest, APlayerThatEndsWithoutAnAnswerEndsTheWaitAtOnce)
{
    launchWithPlayer("crash");
    std::vector<HWND> panes;
    HWND dialog = openWithPanes("eleven.srt", elevenSubtitles(), panes);
    ASSERT_EQ(panes.size(), 2u);
    ASSERT_TRUE(waitUntil([&] { return box(panes[0], IDC_PANE_TPOS) == "100"; }));

    pressPlayerButton(panes[0]);
    const DWORD pressed = GetTickCount();
    MessageBoxSeen seen = waitForMessageBox(processId(), kPlayerWaitCaption, 30000);
    ASSERT_TRUE(seen);
    // Three seconds is far below the 20 s allowed to a silent player, so passing means the end of
    // the process was noticed.
    EXPECT_LT(GetTickCount() - pressed, 3000u);
    EXPECT_EQ(seen.body, kPlayerNotResponding);
    // This tells a player that ran and ended from one that never started, which could also end the
    // wait early.
    EXPECT_EQ(productValue("_STAND_IN_PLAYER_LINE_"), "Line 1") << "the player was started";
    holdForScreenshot();
    pressButton(seen.window, IDOK);
    EXPECT_TRUE(waitForPlayerWaitToEnd());
    EXPECT_TRUE(waitUntil([&] { return IsWindowEnabled(dialog) != 0; }));
    EXPECT_EQ(box(panes[0], IDC_PANE_TPOS), "100");
    pressButton(dialog, IDCANCEL);
}

TEST_F(SynchronizeDialogTest, KeepAlivesLetTheWaitRunPastTwentySeconds)
{
    // The dash stands in the place of the frame; only a position in tenths is expected back.
    launchWithPlayer("late 4321 -");
    std::vector<HWND> panes;
    HWND dialog = openWithPanes("eleven.srt", elevenSubtitles(), panes);
    ASSERT_EQ(panes.size(), 2u);
    ASSERT_TRUE(waitUntil([&] { return box(panes[0], IDC_PANE_TPOS) == "100"; }));

    pressPlayerButton(panes[0]);
    // The limit must exceed the 24 s before the answer, which itself lies past the 20 s a silent
    // player gets.
    ASSERT_TRUE(waitForPlayerWaitToEnd(kLateAnswerMs));
    EXPECT_TRUE(waitUntil([&] { return box(panes[0], IDC_PANE_TPOS) == "4321"; })) << box(panes[0], IDC_PANE_TPOS);
    EXPECT_FALSE(waitForMessageBox(processId(), kPlayerWaitCaption, 500)) << "the wait ran out before the answer";
    pressButton(dialog, IDCANCEL);
}

TEST_F(SynchronizeDialogTest, EscapeEndsTheWaitAndTakesWhatThePlayerStored)
{
    launchWithPlayer("store 777 -");
    std::vector<HWND> panes;
    HWND dialog = openWithPanes("eleven.srt", elevenSubtitles(), panes);
    ASSERT_EQ(panes.size(), 2u);
    ASSERT_TRUE(waitUntil([&] { return box(panes[0], IDC_PANE_TPOS) == "100"; }));

    pressPlayerButton(panes[0]);
    // Escape is sent only once the position is stored. Sent earlier, it would end the wait with
    // nothing to take.
    ASSERT_TRUE(waitUntil([] { return productValue("_AVI_SYNCHRO_DATA_DCS") == "777"; }));
    HWND waiting = playerWait();
    RECT size{};
    GetWindowRect(waiting, &size);
    // The wait window is at most one pixel each way, so it receives keys without being seen.
    EXPECT_LE(size.right - size.left, 1);
    EXPECT_LE(size.bottom - size.top, 1);
    PostMessageA(waiting, WM_KEYDOWN, VK_ESCAPE, 0);
    ASSERT_TRUE(waitForPlayerWaitToEnd());
    EXPECT_TRUE(waitUntil([&] { return box(panes[0], IDC_PANE_TPOS) == "777"; })) << box(panes[0], IDC_PANE_TPOS);
    // Ending the wait by hand is not a failure of the player, so no message may follow.
    EXPECT_FALSE(waitForMessageBox(processId(), kPlayerWaitCaption, 300));
    pressButton(dialog, IDCANCEL);
}

TEST_F(SynchronizeDialogTest, AMissingWorkFileIsReportedAndLeavesOnlyCancel)
{
    launch();
    ASSERT_NE(openSource("eleven.srt", elevenSubtitles()), nullptr);
    const std::string workFile = temp() + "\\_SL_TMP_STANDATD_FILE_1.tmp";
    // Deleting fails while another process holds the file open without sharing deletion, so it is
    // tried again until it succeeds.
    ASSERT_TRUE(waitUntil([&] { return DeleteFileA(workFile.c_str()) != 0; })) << workFile << " " << GetLastError();

    postCommand(frame(), IDM_SYNCHRONIZE);
    MessageBoxSeen temp = waitForMessageBox(processId(), "WARNING !");
    ASSERT_TRUE(temp);
    EXPECT_EQ(temp.body, "There was a problem during TEMP file creation!");
    pressButton(temp.window, IDOK);
    // The second message appears after the first is dismissed, and the dialog is looked for after
    // both, so each has to be closed in this order.
    MessageBoxSeen error = waitForMessageBox(processId(), "ERROR");
    ASSERT_TRUE(error);
    EXPECT_EQ(error.body, "Standard source file read error !");
    pressButton(error.window, IDOK);

    HWND dialog = waitForDialog(processId(), captionOf(IDM_SYNCHRONIZE));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(sendMessageTo(GetDlgItem(dialog, IDC_SYNC_FIRST_LIST), LB_GETCOUNT), 0);
    EXPECT_EQ(sendMessageTo(GetDlgItem(dialog, IDC_SYNC_SECOND_LIST), LB_GETCOUNT), 0);
    // With both lists empty there are no points to choose, and Cancel is the way out.
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
    pressButton(dialog, IDCANCEL);
}

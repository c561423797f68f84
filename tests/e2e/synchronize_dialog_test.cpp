// The synchronize dialog driven as a user drives it: a file opened, the
// command posted, lines chosen, new times typed into the two panes or taken
// from a stand-in player, OK pressed, and the result held against what
// sublira-cli sync writes for the same two points.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/e2e/cli_runner.h"
#include "tests/e2e/command_dialog_support.h"
#include "tests/e2e/document_fixture.h"

using namespace e2e;

namespace {

constexpr int IDM_SYNCHRONIZE = 40013;
constexpr const char* kCaption = "Synchronizing text with video...";
constexpr int kFirstList = 1127;
constexpr int kSecondList = 1128;
constexpr int kTposBox = 99;
constexpr int kHoursBox = 100;
constexpr int kMinutesBox = 101;
constexpr int kSecondsBox = 102;
constexpr int kFramesBox = 103;
constexpr int kPlayerButton = 10;
constexpr int kTabs = 1111;
constexpr const char* kPlayerWaitCaption = "Waiting for the AVI player";
constexpr const char* kPlayerNotResponding = "PLAYER is not responding !\r\n\r\nLet's go back to Sublira !";

// Eleven subtitles, number N from N × 10 s to N × 10 s + 2 s.
std::string elevenSubtitles()
{
    std::string file;
    for (int n = 1; n <= 11; ++n) {
        char record[96];
        std::snprintf(record, sizeof record, "%d\r\n00:%02d:%02d,000 --> 00:%02d:%02d,000\r\nLine %d\r\n\r\n", n,
                      n * 10 / 60, n * 10 % 60, (n * 10 + 2) / 60, (n * 10 + 2) % 60, n);
        file += record;
    }
    return file;
}

const std::string kMicroDvdFour = "{100}{150}One\r\n{300}{350}Two\r\n{500}{550}Three\r\n{700}{750}Four\r\n";

std::string outputWorkFile(const std::string& temp)
{
    return temp + "\\_LSv1_0__TEMP_FILE.tmp";
}

LRESULT sendTo(HWND window, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    DWORD_PTR result = 0;
    SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, 5000, &result);
    return static_cast<LRESULT>(result);
}

}  // namespace

class SynchronizeDialogTest : public DocumentTest {
protected:
    // Sublira started with the stand-in as its player, told by `behaviour`
    // what to do (see stand_in_player.cpp).
    void launchWithPlayer(const std::string& behaviour)
    {
        const std::string folder = freshFolder("player_" + behaviour.substr(0, behaviour.find(' ')));
        ASSERT_TRUE(CopyFileA(besideDriver("stand_in_player.exe").c_str(), (folder + "\\Cinevue.exe").c_str(), FALSE));
        setProductValue("PATH", folder);
        program_ = start(programPath(), {{"SUBLIRA_STAND_IN_PLAYER", behaviour}});
        frame_ = waitForFrame(*program_);
        ASSERT_NE(frame_, nullptr);
        mdiClient_ = FindWindowExA(frame_, nullptr, "MDICLIENT", nullptr);
    }

    HWND openSynchronize()
    {
        postCommand(frame(), IDM_SYNCHRONIZE);
        return waitForDialog(processId(), kCaption);
    }

    // The two panes, the upper one first.
    static std::vector<HWND> panesOf(HWND dialog)
    {
        std::vector<HWND> panes;
        HWND pane = nullptr;
        while ((pane = FindWindowExA(dialog, pane, "#32770", nullptr)) != nullptr) panes.push_back(pane);
        std::sort(panes.begin(), panes.end(), [](HWND a, HWND b) {
            RECT ra{}, rb{};
            GetWindowRect(a, &ra);
            GetWindowRect(b, &rb);
            return ra.top < rb.top;
        });
        return panes;
    }

    static std::string box(HWND pane, int id) { return controlText(pane, id); }
    static void type(HWND pane, int id, const std::string& text) { setControlText(pane, id, text); }
    // Selects a tab as a click does: the pane hears of the change.
    static void showTab(HWND pane, int index)
    {
        sendTo(GetDlgItem(pane, kTabs), TCM_SETCURFOCUS, static_cast<WPARAM>(index));
        roundTrip(pane);
    }
    static int tabCount(HWND pane) { return static_cast<int>(sendTo(GetDlgItem(pane, kTabs), TCM_GETITEMCOUNT)); }

    // Presses OK and waits for the finished result.
    std::string pressOkForResult(HWND dialog)
    {
        EXPECT_TRUE(pressButton(dialog, IDOK));
        closeFinishedProgressWindow();
        EXPECT_NE(waitForDocument(documents::kOutputClass), nullptr);
        return fileBytes(outputWorkFile(temp()));
    }

    // What sublira-cli sync writes for `source` and the two points.
    std::string cliSync(const std::string& source, const std::string& first, const std::string& second)
    {
        const std::string out = freshFolder("cli_sync") + "\\out.txt";
        EXPECT_EQ(runCli({"sync", source, "--first", first, "--second", second, "-o", out}), 0);
        return fileBytes(out);
    }

    // Presses the pane's player button; the wait window appears.
    static void pressPlayerButton(HWND pane)
    {
        pressButton(pane, kPlayerButton, false);
        EXPECT_TRUE(waitUntil([] { return FindWindowA(nullptr, "abc_SL_") != nullptr; }));
    }
    static bool waitEnded(DWORD timeoutMs = kDefaultTimeoutMs)
    {
        return waitUntil([] { return FindWindowA(nullptr, "abc_SL_") == nullptr; }, timeoutMs);
    }
};

TEST_F(SynchronizeDialogTest, ElevenSubtitlesShowFiveAndSixWithTheFirstAndTheLastChosen)
{
    launch();
    ASSERT_NE(openSource(fileIn("sync_eleven", "eleven.srt", elevenSubtitles())), nullptr);
    HWND dialog = openSynchronize();
    ASSERT_NE(dialog, nullptr);

    const std::vector<std::string> first = listBoxLines(GetDlgItem(dialog, kFirstList));
    const std::vector<std::string> second = listBoxLines(GetDlgItem(dialog, kSecondList));
    EXPECT_EQ(first, (std::vector<std::string>{"Line 1", "Line 2", "Line 3", "Line 4", "Line 5"}));
    ASSERT_EQ(second.size(), 6u);
    EXPECT_EQ(second.front(), "Line 6");
    EXPECT_EQ(sendTo(GetDlgItem(dialog, kFirstList), LB_GETCURSEL), 0);
    EXPECT_EQ(sendTo(GetDlgItem(dialog, kSecondList), LB_GETCURSEL), 5);
    EXPECT_TRUE(waitUntil([&] { return IsWindowEnabled(GetDlgItem(dialog, IDOK)) != 0; }));

    const std::vector<HWND> panes = panesOf(dialog);
    ASSERT_EQ(panes.size(), 2u);
    EXPECT_TRUE(waitUntil([&] { return box(panes[0], kTposBox) == "100" && box(panes[1], kTposBox) == "1100"; }))
        << box(panes[0], kTposBox) << " / " << box(panes[1], kTposBox);
    EXPECT_EQ(tabCount(panes[0]), 2);
    EXPECT_NE(GetDlgItem(panes[1], kPlayerButton), nullptr);

    // Another line of the first list moves the first pane to its start.
    ASSERT_TRUE(clickListLine(GetDlgItem(dialog, kFirstList), 2));
    EXPECT_TRUE(waitUntil([&] { return box(panes[0], kTposBox) == "300"; })) << box(panes[0], kTposBox);
    holdForScreenshot();
    pressButton(dialog, IDCANCEL);
}

TEST_F(SynchronizeDialogTest, TimesTypedOnBothTabsGiveWhatTheCommandLineWrites)
{
    launch();
    const std::string source = fileIn("sync_typed", "eleven.srt", elevenSubtitles());
    ASSERT_NE(openSource(source), nullptr);
    HWND dialog = openSynchronize();
    ASSERT_NE(dialog, nullptr);
    const std::vector<HWND> panes = panesOf(dialog);
    ASSERT_EQ(panes.size(), 2u);
    ASSERT_TRUE(waitUntil([&] { return box(panes[1], kTposBox) == "1100"; }));

    // A value of 0 leaves the other tab's boxes empty.
    type(panes[0], kTposBox, "0");
    showTab(panes[0], 1);
    EXPECT_EQ(box(panes[0], kHoursBox) + box(panes[0], kMinutesBox) + box(panes[0], kSecondsBox), "");
    showTab(panes[0], 0);
    EXPECT_EQ(box(panes[0], kTposBox), "");
    type(panes[0], kTposBox, "150");
    showTab(panes[1], 1);
    ASSERT_EQ(GetDlgItem(panes[1], kTposBox), nullptr) << "the TPOS box stays on the clock tab";
    EXPECT_EQ(box(panes[1], kHoursBox), "0");
    EXPECT_EQ(box(panes[1], kMinutesBox), "1");
    EXPECT_EQ(box(panes[1], kSecondsBox), "50");
    type(panes[1], kMinutesBox, "2");
    type(panes[1], kSecondsBox, "0");
    // What was typed goes with a change of tab.
    showTab(panes[1], 0);
    EXPECT_EQ(box(panes[1], kTposBox), "1200");
    showTab(panes[1], 1);
    EXPECT_EQ(box(panes[1], kMinutesBox), "2");
    holdForScreenshot();

    const std::string result = pressOkForResult(dialog);
    EXPECT_FALSE(result.empty());
    EXPECT_EQ(result, cliSync(source, "1=150", "11=0:02:00"));
}

TEST_F(SynchronizeDialogTest, ARealFileSynchronizedByItsFirstAndLastLinesMatchesTheCommandLine)
{
    const std::string real = realWorldFile("010__pysrt__windows-1252.srt");
    if (real.empty()) GTEST_SKIP() << "the shared collection of real files is not there";
    const std::string source = freshFolder("sync_real") + "\\windows_1252.srt";
    ASSERT_TRUE(CopyFileA(real.c_str(), source.c_str(), FALSE));
    launch();
    ASSERT_NE(openSource(source), nullptr);
    HWND dialog = openSynchronize();
    ASSERT_NE(dialog, nullptr);
    const std::vector<HWND> panes = panesOf(dialog);
    ASSERT_EQ(panes.size(), 2u);
    std::string oldFirst, oldSecond;
    ASSERT_TRUE(waitUntil([&] {
        oldFirst = box(panes[0], kTposBox);
        oldSecond = box(panes[1], kTposBox);
        return !oldFirst.empty() && !oldSecond.empty();
    }));
    const int count = static_cast<int>(sendTo(GetDlgItem(dialog, kFirstList), LB_GETCOUNT) +
                                       sendTo(GetDlgItem(dialog, kSecondList), LB_GETCOUNT));
    const std::string newFirst = std::to_string(std::stoi(oldFirst) + 25);
    const std::string newSecond = std::to_string(std::stoi(oldSecond) - 40);
    type(panes[0], kTposBox, newFirst);
    type(panes[1], kTposBox, newSecond);

    const std::string result = pressOkForResult(dialog);
    EXPECT_FALSE(result.empty());
    EXPECT_EQ(result, cliSync(source, "1=" + newFirst, std::to_string(count) + "=" + newSecond));
}

TEST_F(SynchronizeDialogTest, OkWithNothingChangedSaysSoAndKeepsTheDialog)
{
    launch();
    ASSERT_NE(openSource(fileIn("sync_unchanged", "eleven.srt", elevenSubtitles())), nullptr);
    HWND dialog = openSynchronize();
    ASSERT_NE(dialog, nullptr);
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
    ASSERT_NE(openSource(fileIn("sync_letters", "eleven.srt", elevenSubtitles())), nullptr);
    HWND dialog = openSynchronize();
    ASSERT_NE(dialog, nullptr);
    const std::vector<HWND> panes = panesOf(dialog);
    ASSERT_EQ(panes.size(), 2u);
    ASSERT_TRUE(waitUntil([&] { return box(panes[1], kTposBox) == "1100"; }));
    // A comma is refused like letters: "23,976" is not read as 23.
    for (const char* typed : {"12abc", "23,976"}) {
        type(panes[1], kTposBox, typed);
        pressButton(dialog, IDOK, false);
        MessageBoxSeen seen = waitForMessageBox(processId(), "WARNING !");
        ASSERT_TRUE(seen) << typed;
        EXPECT_EQ(seen.body, "Invalid value");
        pressButton(seen.window, IDOK);
        EXPECT_TRUE(IsWindow(dialog));
        EXPECT_FALSE(fileExists(outputWorkFile(temp())));
    }
    pressButton(dialog, IDCANCEL);
}

TEST_F(SynchronizeDialogTest, TwoLinesOfTheSameStartAreRefused)
{
    launch();
    const std::string file = "1\r\n00:00:05,000 --> 00:00:06,000\r\nA\r\n\r\n"
                             "2\r\n00:00:05,000 --> 00:00:07,000\r\nB\r\n\r\n";
    ASSERT_NE(openSource(fileIn("sync_same", "same.srt", file)), nullptr);
    HWND dialog = openSynchronize();
    ASSERT_NE(dialog, nullptr);
    const std::vector<HWND> panes = panesOf(dialog);
    ASSERT_EQ(panes.size(), 2u);
    ASSERT_TRUE(waitUntil([&] { return box(panes[1], kTposBox) == "50"; }));
    type(panes[1], kTposBox, "80");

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
    ASSERT_NE(openSource(fileIn("sync_one", "one.srt", "1\r\n00:00:05,000 --> 00:00:06,000\r\nA\r\n\r\n")),
              nullptr);
    HWND dialog = openSynchronize();
    ASSERT_NE(dialog, nullptr);
    MessageBoxSeen seen = waitForMessageBox(processId(), "WARNING !");
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen.body, "Synchronizing needs at least two lines in the file: one in each list.");
    pressButton(seen.window, IDOK);
    roundTrip(dialog);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
    pressButton(dialog, IDCANCEL);
}

// ---- the player ----------------------------------------------------------------

TEST_F(SynchronizeDialogTest, ThePlayersAnswerFillsThePaneOnBothTabs)
{
    launchWithPlayer("answer 12345 308");
    const std::string source = fileIn("sync_player", "eleven.srt", elevenSubtitles());
    ASSERT_NE(openSource(source), nullptr);
    HWND dialog = openSynchronize();
    ASSERT_NE(dialog, nullptr);
    const std::vector<HWND> panes = panesOf(dialog);
    ASSERT_EQ(panes.size(), 2u);
    ASSERT_TRUE(waitUntil([&] { return box(panes[0], kTposBox) == "100"; }));

    pressPlayerButton(panes[0]);
    ASSERT_TRUE(waitEnded());
    EXPECT_TRUE(waitUntil([&] { return box(panes[0], kTposBox) == "12345"; })) << box(panes[0], kTposBox);
    EXPECT_EQ(productValue("_STAND_IN_PLAYER_LINE_"), "Line 1");
    EXPECT_TRUE(IsWindowEnabled(dialog));

    showTab(panes[0], 1);
    EXPECT_EQ(box(panes[0], kHoursBox), "0");
    EXPECT_EQ(box(panes[0], kMinutesBox), "20");
    EXPECT_EQ(box(panes[0], kSecondsBox), "34");
    // The clock tab drops the tenth.
    EXPECT_EQ(pressOkForResult(dialog), cliSync(source, "1=12340", "11=1100"));
}

TEST_F(SynchronizeDialogTest, AMicroDvdSourceTakesThePlayersFrame)
{
    launchWithPlayer("answer 12345 308");
    const std::string source = fileIn("sync_player_frames", "four.sub", kMicroDvdFour);
    ASSERT_NE(openSource(source), nullptr);
    HWND dialog = openSynchronize();
    ASSERT_NE(dialog, nullptr);
    const std::vector<HWND> panes = panesOf(dialog);
    ASSERT_EQ(panes.size(), 2u);
    ASSERT_TRUE(waitUntil([&] { return box(panes[1], kFramesBox) == "700"; })) << box(panes[1], kFramesBox);
    EXPECT_EQ(tabCount(panes[1]), 1);
    EXPECT_EQ(GetDlgItem(panes[1], kTposBox), nullptr);

    pressPlayerButton(panes[1]);
    ASSERT_TRUE(waitEnded());
    EXPECT_TRUE(waitUntil([&] { return box(panes[1], kFramesBox) == "308"; })) << box(panes[1], kFramesBox);
    EXPECT_EQ(productValue("_STAND_IN_PLAYER_LINE_"), "Four");
    holdForScreenshot();
    EXPECT_EQ(pressOkForResult(dialog), cliSync(source, "1=100", "4=308"));
}

TEST_F(SynchronizeDialogTest, APlayerThatNeverAnswersEndsTheWaitAndAnEarlierPositionIsNotTaken)
{
    // A position an earlier run stored must not become this line's time.
    setProductValue("_AVI_SYNCHRO_DATA_DCS", "999");
    launchWithPlayer("silent");
    ASSERT_NE(openSource(fileIn("sync_player_silent", "eleven.srt", elevenSubtitles())), nullptr);
    HWND dialog = openSynchronize();
    ASSERT_NE(dialog, nullptr);
    const std::vector<HWND> panes = panesOf(dialog);
    ASSERT_EQ(panes.size(), 2u);
    ASSERT_TRUE(waitUntil([&] { return box(panes[1], kTposBox) == "1100"; }));

    pressPlayerButton(panes[1]);
    EXPECT_FALSE(IsWindowEnabled(dialog));
    const DWORD pressed = GetTickCount();
    MessageBoxSeen seen = waitForMessageBox(processId(), kPlayerWaitCaption, 30000);
    ASSERT_TRUE(seen);
    EXPECT_GE(GetTickCount() - pressed, 19000u) << "a player that runs has 20 s to make contact";
    EXPECT_EQ(seen.body, kPlayerNotResponding);
    EXPECT_EQ(GetWindow(seen.window, GW_OWNER), dialog);
    holdForScreenshot();
    pressButton(seen.window, IDOK);
    EXPECT_TRUE(waitEnded());
    EXPECT_TRUE(waitUntil([&] { return IsWindowEnabled(dialog) != 0; }));
    EXPECT_EQ(box(panes[1], kTposBox), "1100");
    EXPECT_EQ(productValue("_AVI_SYNCHRO_DATA_"), "Line 11");
    pressButton(dialog, IDCANCEL);
}

// A player whose process ends without an answer (it crashed, or was closed)
// ends the wait at once, not after the 20 s of a player still starting.
TEST_F(SynchronizeDialogTest, APlayerThatEndsWithoutAnAnswerEndsTheWaitAtOnce)
{
    launchWithPlayer("crash");
    ASSERT_NE(openSource(fileIn("sync_player_crash", "eleven.srt", elevenSubtitles())), nullptr);
    HWND dialog = openSynchronize();
    ASSERT_NE(dialog, nullptr);
    const std::vector<HWND> panes = panesOf(dialog);
    ASSERT_EQ(panes.size(), 2u);
    ASSERT_TRUE(waitUntil([&] { return box(panes[0], kTposBox) == "100"; }));

    pressPlayerButton(panes[0]);
    const DWORD pressed = GetTickCount();
    MessageBoxSeen seen = waitForMessageBox(processId(), kPlayerWaitCaption, 30000);
    ASSERT_TRUE(seen);
    EXPECT_LT(GetTickCount() - pressed, 3000u);
    EXPECT_EQ(seen.body, kPlayerNotResponding);
    EXPECT_EQ(productValue("_STAND_IN_PLAYER_LINE_"), "Line 1") << "the player was started";
    holdForScreenshot();
    pressButton(seen.window, IDOK);
    EXPECT_TRUE(waitEnded());
    EXPECT_TRUE(waitUntil([&] { return IsWindowEnabled(dialog) != 0; }));
    EXPECT_EQ(box(panes[0], kTposBox), "100");
    pressButton(dialog, IDCANCEL);
}

TEST_F(SynchronizeDialogTest, KeepAlivesLetTheWaitRunPastTwentySeconds)
{
    launchWithPlayer("late 4321 -");
    ASSERT_NE(openSource(fileIn("sync_player_late", "eleven.srt", elevenSubtitles())), nullptr);
    HWND dialog = openSynchronize();
    ASSERT_NE(dialog, nullptr);
    const std::vector<HWND> panes = panesOf(dialog);
    ASSERT_EQ(panes.size(), 2u);
    ASSERT_TRUE(waitUntil([&] { return box(panes[0], kTposBox) == "100"; }));

    pressPlayerButton(panes[0]);
    ASSERT_TRUE(waitEnded(40000));
    EXPECT_TRUE(waitUntil([&] { return box(panes[0], kTposBox) == "4321"; })) << box(panes[0], kTposBox);
    EXPECT_FALSE(waitForMessageBox(processId(), kPlayerWaitCaption, 500)) << "the wait ran out before the answer";
    pressButton(dialog, IDCANCEL);
}

TEST_F(SynchronizeDialogTest, EscapeEndsTheWaitAndTakesWhatThePlayerStored)
{
    launchWithPlayer("store 777 -");
    ASSERT_NE(openSource(fileIn("sync_player_escape", "eleven.srt", elevenSubtitles())), nullptr);
    HWND dialog = openSynchronize();
    ASSERT_NE(dialog, nullptr);
    const std::vector<HWND> panes = panesOf(dialog);
    ASSERT_EQ(panes.size(), 2u);
    ASSERT_TRUE(waitUntil([&] { return box(panes[0], kTposBox) == "100"; }));

    pressPlayerButton(panes[0]);
    ASSERT_TRUE(waitUntil([] { return productValue("_AVI_SYNCHRO_DATA_DCS") == "777"; }));
    HWND waiting = FindWindowA(nullptr, "abc_SL_");
    RECT size{};
    GetWindowRect(waiting, &size);
    EXPECT_LE(size.right - size.left, 1);
    EXPECT_LE(size.bottom - size.top, 1);
    PostMessageA(waiting, WM_KEYDOWN, VK_ESCAPE, 0);
    ASSERT_TRUE(waitEnded());
    EXPECT_TRUE(waitUntil([&] { return box(panes[0], kTposBox) == "777"; })) << box(panes[0], kTposBox);
    EXPECT_FALSE(waitForMessageBox(processId(), kPlayerWaitCaption, 300));
    pressButton(dialog, IDCANCEL);
}

TEST_F(SynchronizeDialogTest, AMissingWorkFileIsReportedAndLeavesOnlyCancel)
{
    launch();
    ASSERT_NE(openSource(fileIn("sync_no_work_file", "eleven.srt", elevenSubtitles())), nullptr);
    const std::string workFile = temp() + "\\_SL_TMP_STANDATD_FILE_1.tmp";
    ASSERT_TRUE(waitUntil([&] { return DeleteFileA(workFile.c_str()) != 0; })) << workFile << " " << GetLastError();

    postCommand(frame(), IDM_SYNCHRONIZE);
    MessageBoxSeen temp = waitForMessageBox(processId(), "WARNING !");
    ASSERT_TRUE(temp);
    EXPECT_EQ(temp.body, "There was a problem during TEMP file creation!");
    pressButton(temp.window, IDOK);
    MessageBoxSeen error = waitForMessageBox(processId(), "ERROR");
    ASSERT_TRUE(error);
    EXPECT_EQ(error.body, "Standard source file read error !");
    pressButton(error.window, IDOK);

    HWND dialog = waitForDialog(processId(), kCaption);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(sendTo(GetDlgItem(dialog, kFirstList), LB_GETCOUNT), 0);
    EXPECT_EQ(sendTo(GetDlgItem(dialog, kSecondList), LB_GETCOUNT), 0);
    EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, IDOK)));
    pressButton(dialog, IDCANCEL);
}

// The real Cinevue started by the synchronize dialog's player button: the
// line it shows, frame 250 sent back into the pane for a clock-based and a
// frame-based source, the wait kept alive while the user works, the wait's
// end as soon as the player is closed without an answer, and a whole long
// line handed over.
#include <windows.h>

#include <string>
#include <vector>

#include "operations/synchronize/sync_point_pane_ids.h"
#include "player/player_window_ids.h"
#include "tests/e2e/command_dialog_fixture.h"
#include "tests/e2e/command_dialog_support.h"

using namespace e2e;

namespace {

// Opens a subtitle source in the synchronize dialog, presses a pane's player button and works the
// player that comes up, then checks what returns to the pane. Three windows take part in turn: the
// dialog, which is disabled during the wait, the player, and the message box shown when no answer
// came. Each has to be finished before the next step, so the tests wait for the wait to end and
// answer the box before they cancel the dialog.
constexpr const char* kPlayerCaption = "Load AVI file, play it and point me when line is in movie...";

const char* const kThreeSubtitles =
    "1\r\n00:00:10,000 --> 00:00:12,000\r\nWhere are you going?\r\n\r\n"
    "2\r\n00:00:20,000 --> 00:00:22,000\r\nHome.\r\n\r\n"
    "3\r\n00:00:30,000 --> 00:00:32,000\r\nGood night.\r\n\r\n";
// No subtitle starts or ends at frame 250, so that number in a pane can only have come from the
// player.
const char* const kThreeFrames = "{100}{150}Where are you going?\r\n{300}{350}Home.\r\n{500}{550}Good night.\r\n";

std::string item(HWND window, int id)
{
    return windowText(GetDlgItem(window, id));
}

class PlayerWithSubliraTest : public CommandDialogTest {
protected:
    void SetUp() override
    {
        CommandDialogTest::SetUp();
        ASSERT_TRUE(CopyFileA(besideDriver("Cinevue.exe").c_str(), (productFolder() + "\\Cinevue.exe").c_str(), FALSE));
        // The player opens this film by itself, so no file dialog comes between the button and the
        // window.
        setProductValue("_AVI_SYNCHRO_LASTFILE_", besideDriver("films\\counter_25fps.avi"));
    }

    // The synchronize dialog's panes, the upper one first, over a source
    // of `bytes` written as `name`.
    std::vector<HWND> synchronizePanes(const std::string& name, const std::string& bytes)
    {
        launch();
        dialog_ = openCommandDialogOn(IDM_SYNCHRONIZE, name, bytes);
        // A dialog that did not open gives an empty list, which the callers' check for two panes
        // turns into a failure.
        return dialog_ ? childDialogsTopDown(dialog_) : std::vector<HWND>();
    }

    // Presses the pane's player button; Cinevue's window once its film is open.
    static HWND startPlayer(HWND pane)
    {
        pressButton(pane, IDC_PANE_PLAYER_BUTTON, false);
        HWND player = nullptr;
        waitUntil([&] {
            // The player is started by the program and not by the test, so no process id is at
            // hand; it is found by the window class of dialogs and its caption. If time runs out,
            // the last window found is returned even if its film is not open.
            player = FindWindowA("#32770", kPlayerCaption);
            return player && item(player, IDC_PLAYER_CURRENT_FRAME) == "0";
        });
        return player;
    }

    // Jumps 10 s into the film (frame 250), selects it and sends it.
    static void sendFrame250(HWND player)
    {
        postCommand(player, IDC_PLAYER_JUMP_TEN_SECONDS);
        // A failed ASSERT leaves only this function; the calling test goes on and fails at its own
        // checks.
        ASSERT_TRUE(waitUntil([&] { return item(player, IDC_PLAYER_CURRENT_FRAME) == "250"; }));
        postCommand(player, IDC_PLAYER_SELECT);
        // Send needs both a selection and a waiting window, so it is enabled only once the player
        // has found the program's wait.
        ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(GetDlgItem(player, IDC_PLAYER_SEND)) != FALSE; }))
            << "the player sees the waiting window";
        postCommand(player, IDC_PLAYER_SEND);
    }

    HWND dialog_ = nullptr;
};

TEST_F(PlayerWithSubliraTest, FrameTwoHundredFiftyBecomesOneHundredTposInTheFirstPane)
{
    const std::vector<HWND> panes = synchronizePanes("three.srt", kThreeSubtitles);
    ASSERT_EQ(panes.size(), 2u);
    HWND player = startPlayer(panes[0]);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(item(player, IDC_PLAYER_LINE), "Where are you going?");
    EXPECT_FALSE(IsWindowEnabled(dialog_)) << "the dialog waits for the player";
    sendFrame250(player);
    ASSERT_TRUE(waitForPlayerWaitToEnd());
    // Frame 250 at 25 frames a second is 10 s, which the pane shows as 100 tenths.
    EXPECT_TRUE(waitUntil([&] { return controlText(panes[0], IDC_PANE_TPOS) == "100"; }))
        << controlText(panes[0], IDC_PANE_TPOS);
    EXPECT_TRUE(waitUntil([&] { return IsWindowEnabled(dialog_) != FALSE; }));
    EXPECT_EQ(productValue("_AVI_SYNCHRO_DATA_FRAME"), "250");
    pressButton(dialog_, IDCANCEL);
}

TEST_F(PlayerWithSubliraTest, AMicroDvdSourceTakesFrameTwoHundredFifty)
{
    const std::vector<HWND> panes = synchronizePanes("three.sub", kThreeFrames);
    ASSERT_EQ(panes.size(), 2u);
    // The lower pane stands for the last subtitle, hence "Good night." below.
    HWND player = startPlayer(panes[1]);
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(item(player, IDC_PLAYER_LINE), "Good night.");
    sendFrame250(player);
    ASSERT_TRUE(waitForPlayerWaitToEnd());
    // A source counted in frames takes the number as it is, without turning it into time.
    EXPECT_TRUE(waitUntil([&] { return controlText(panes[1], IDC_PANE_FRAMES) == "250"; }))
        << controlText(panes[1], IDC_PANE_FRAMES);
    EXPECT_TRUE(waitUntil([&] { return IsWindowEnabled(dialog_) != FALSE; }));
    pressButton(dialog_, IDCANCEL);
}

TEST_F(PlayerWithSubliraTest, TheWaitLivesPastTwentySecondsAndEndsAsSoonAsThePlayerCloses)
{
    const std::vector<HWND> panes = synchronizePanes("three.srt", kThreeSubtitles);
    ASSERT_EQ(panes.size(), 2u);
    HWND player = startPlayer(panes[0]);
    ASSERT_NE(player, nullptr);
    postCommand(player, IDC_PLAYER_PLAY);
    // One second beyond the 20 s that the wait would last without keep-alives.
    Sleep(21000);
    EXPECT_NE(playerWait(), nullptr) << "the first 20 s have passed; the keep-alives hold the wait";
    EXPECT_TRUE(IsWindow(player));

    PostMessageA(player, WM_CLOSE, 0, 0);
    ASSERT_TRUE(waitUntilGone(player));
    // The clock starts once the player's window is gone, so its own closing time does not count
    // against the wait.
    const DWORD closed = GetTickCount();
    // Allows 20 s, far more than the limit below, so a wait that ends late still brings its box
    // and fails with the measured time.
    MessageBoxSeen box = waitForMessageBox(processId(), kPlayerWaitCaption, 20000);
    ASSERT_TRUE(box);
    const DWORD after = GetTickCount() - closed;
    EXPECT_EQ(box.body, kPlayerNotResponding);
    EXPECT_LE(after, 2000u) << "the wait went on after the player had ended";
    EXPECT_EQ(GetWindow(box.window, GW_OWNER), dialog_);
    holdForScreenshot();
    ASSERT_TRUE(pressButton(box.window, IDOK));
    EXPECT_TRUE(waitUntil([&] { return IsWindowEnabled(dialog_) != FALSE; }));
    pressButton(dialog_, IDCANCEL);
}

// A subtitle line longer than a setting may be (600 bytes) reaches the
// player whole, to its last character.
TEST_F(PlayerWithSubliraTest, ASixHundredByteLineReachesThePlayerWhole)
{
    // 590 letters and 10 digits make 600 bytes. The digits differ, so a cut shows where it fell:
    // one byte short would end in 8.
    const std::string longLine = std::string(590, 'w') + "0123456789";
    const std::string file = "1\r\n00:00:10,000 --> 00:00:12,000\r\n" + longLine +
                             "\r\n\r\n2\r\n00:00:20,000 --> 00:00:22,000\r\nHome.\r\n\r\n";
    const std::vector<HWND> panes = synchronizePanes("long.srt", file);
    ASSERT_EQ(panes.size(), 2u);
    HWND player = startPlayer(panes[0]);
    ASSERT_NE(player, nullptr);
    // The stored value is checked before the player's own text, which tells a cut made when
    // storing from one made when showing.
    EXPECT_EQ(productValue("_AVI_SYNCHRO_DATA_"), longLine);
    EXPECT_EQ(item(player, IDC_PLAYER_LINE), longLine);
    holdForScreenshot();
    PostMessageA(player, WM_CLOSE, 0, 0);
    ASSERT_TRUE(waitUntilGone(player));
    // Closing the player without an answer brings up this box, which must be answered before the
    // dialog can take its Cancel.
    MessageBoxSeen box = waitForMessageBox(processId(), kPlayerWaitCaption);
    ASSERT_TRUE(box);
    ASSERT_TRUE(pressButton(box.window, IDOK));
    pressButton(dialog_, IDCANCEL);
}

}  // namespace

TEST_F(PlayerWithSubliraTest, AUtf8LineReachesThePlayerInItsOwnLetters)
{
    // Polish and Greek letters, which the English language's code page lacks.
    const std::string text =
        "\xEF\xBB\xBF"
        "1\r\n00:00:10,000 --> 00:00:12,000\r\nŁódź\r\nΕλλάδα\r\n\r\n"
        "2\r\n00:00:20,000 --> 00:00:22,000\r\nZażółć gęślą jaźń\r\n\r\n";
    // The source starts with the UTF-8 byte order mark, and the upper pane hands over its first
    // subtitle, two lines in two alphabets.
    const std::vector<HWND> panes = synchronizePanes("film.srt", text);
    ASSERT_EQ(panes.size(), 2u);
    HWND player = startPlayer(panes[0]);
    ASSERT_NE(player, nullptr);
    // Read as wide text, because no single Windows code page for one of these alphabets holds the
    // letters of both.
    EXPECT_EQ(wideWindowText(GetDlgItem(player, IDC_PLAYER_LINE)), "Łódź\r\nΕλλάδα");
    holdForScreenshot();
    // The position has to come back for such a line just as it does for a plain one.
    sendFrame250(player);
    ASSERT_TRUE(waitForPlayerWaitToEnd());
    EXPECT_TRUE(waitUntil([&] { return controlText(panes[0], IDC_PANE_TPOS) == "100"; }))
        << controlText(panes[0], IDC_PANE_TPOS);
    pressButton(dialog_, IDCANCEL);
}

// Cinevue.exe driven as a user drives it: the line Sublira asks for, the
// film used last, steps and jumps to a frame, the answer to the waiting
// window with its keep-alives, and the films it cannot play.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>

#include "player/player_window_ids.h"
#include "tests/e2e/help_viewer.h"
#include "tests/e2e/program_fixture.h"
#include "tests/e2e/waiting_window_stand_in.h"

using namespace e2e;

namespace {

constexpr const char* kPlayerCaption = "Load AVI file, play it and point me when line is in movie...";
constexpr const char* kNothingWaiting = "Sublira is not waiting for a position: the player works on its own.";
constexpr UINT kKeepAlive = 1029;
constexpr UINT kAnswer = 1034;

std::string film(const std::string& name)
{
    return besideDriver("films\\" + name);
}

std::string item(HWND window, int id)
{
    return windowText(GetDlgItem(window, id));
}

bool itemEnabled(HWND window, int id)
{
    return IsWindowEnabled(GetDlgItem(window, id)) != FALSE;
}

class PlayerTest : public ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(CopyFileA(besideDriver("Cinevue.exe").c_str(), playerPath().c_str(), FALSE));
        // With this film set the player opens it at its start and shows no file dialog. Tests that
        // need another beginning overwrite the value before they start the player.
        setProductValue("_AVI_SYNCHRO_LASTFILE_", film("counter_25fps.avi"));
        // The bar separates the lines of the subtitle; the player shows it as a line break.
        setProductValue("_AVI_SYNCHRO_DATA_", "Where are you going?|Home.");
    }

    static std::string playerPath() { return productFolder() + "\\Cinevue.exe"; }

    // The player's window once it shows, with a film open when `withFilm`.
    HWND waitForPlayer(const Process& player, bool withFilm = true)
    {
        HWND found = nullptr;
        waitUntil([&] {
            for (HWND dialog : dialogs(player.id()))
                if (windowText(dialog) == kPlayerCaption) found = dialog;
            return found != nullptr;
        });
        // The window can show before its film is open, so the readout "0" serves as the sign. A
        // film that fails to open is recorded as a failure, but the window is still returned, and
        // a caller's null check covers the window alone.
        if (found && withFilm)
            EXPECT_TRUE(waitUntil([&] { return item(found, IDC_PLAYER_CURRENT_FRAME) == "0"; }))
                << "the film did not open: " << item(found, IDC_PLAYER_FILM_NAME);
        return found;
    }

    // Presses a button and waits for the frame readout to show `frame`.
    static bool pressAndExpectFrame(HWND player, int button, const std::string& frame)
    {
        // The command is posted, so its effect is polled for up to 5 s. The readout must come to
        // rest on the frame: on a running film a single number could pass between two looks. A
        // readout that already shows the frame returns true at once.
        postCommand(player, button);
        return waitUntil([&] { return item(player, IDC_PLAYER_CURRENT_FRAME) == frame; }, 5000);
    }

    // Opens `path` through the Open button and the file dialog.
    static bool openThroughTheDialog(const Process& process, HWND player, const std::string& path)
    {
        // True means that the dialog took the path, not that the film is open. Callers wait
        // afterwards for the frame readout or for the error box.
        postCommand(player, IDC_PLAYER_OPEN);
        HWND picker = waitForFileDialog(process.id());
        return picker && chooseFile(picker, path);
    }
};

TEST_F(PlayerTest, ShowsTheLineToFindAndOpensTheFilmUsedLast)
{
    auto player = start(playerPath());
    HWND window = waitForPlayer(*player);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(item(window, IDC_PLAYER_LINE), "Where are you going?\r\nHome.");
    EXPECT_EQ(item(window, IDC_PLAYER_LINE_GROUP), "Remember: we're seeking for that line:");
    EXPECT_EQ(item(window, IDC_PLAYER_SELECT), "Line below is playing NOW !");
    EXPECT_EQ(item(window, IDC_PLAYER_FILM_NAME), film("counter_25fps.avi"));
    EXPECT_EQ(item(window, IDC_PLAYER_CURRENT_TIME), "00:00:00.0");

    // Playing moves the position on; pausing holds it.
    postCommand(window, IDC_PLAYER_PLAY);
    // Any frame but 0 will do, since a running film may have passed several before the first look.
    ASSERT_TRUE(waitUntil([&] { return item(window, IDC_PLAYER_CURRENT_FRAME) != "0"; }, 5000));
    postCommand(window, IDC_PLAYER_PAUSE);
    roundTrip(window);
    Sleep(300);
    // Taken only after the pause has had time to reach the readout. At 25 frames a second, a film
    // still running would move about 12 frames in the 500 ms that follow.
    const std::string held = item(window, IDC_PLAYER_CURRENT_FRAME);
    Sleep(500);
    EXPECT_EQ(item(window, IDC_PLAYER_CURRENT_FRAME), held);
    EXPECT_TRUE(pressAndExpectFrame(window, IDC_PLAYER_STOP, "0"));

    // The position slider spans the film's frames and moves the film.
    HWND slider = GetDlgItem(window, IDC_PLAYER_POSITION);
    DWORD_PTR result = 0;
    // The timeout keeps a hung player from blocking the test; result then stays 0 and the check
    // below fails.
    SendMessageTimeoutA(slider, TBM_GETRANGEMAX, 0, 0, SMTO_ABORTIFHUNG, 2000, &result);
    // Frames count from 0, so 299 is the last of 300.
    EXPECT_EQ(result, 299u);
    SendMessageTimeoutA(slider, TBM_SETPOS, TRUE, 125, SMTO_ABORTIFHUNG, 2000, &result);
    // TBM_SETPOS moves the thumb without telling the parent window, so the scroll message that a
    // user's drag would cause is posted here.
    PostMessageA(window, WM_HSCROLL, MAKEWPARAM(TB_THUMBPOSITION, 125), reinterpret_cast<LPARAM>(slider));
    EXPECT_TRUE(waitUntil([&] { return item(window, IDC_PLAYER_CURRENT_FRAME) == "125"; }, 5000));
    // Frame 125 at 25 frames a second is 5 s.
    EXPECT_EQ(item(window, IDC_PLAYER_CURRENT_TIME), "00:00:05.0");

    PostMessageA(window, WM_CLOSE, 0, 0);
    expectExitCode(*player, 0);
}

TEST_F(PlayerTest, StepsToFrame250AndAnswersTheWaitingWindowLast)
{
    // Both answers are emptied first, so the values checked at the end can only come from this
    // run.
    setProductValue("_AVI_SYNCHRO_DATA_DCS", "");
    setProductValue("_AVI_SYNCHRO_DATA_FRAME", "");
    WaitingWindowStandIn waiting;
    auto player = start(playerPath());
    HWND window = waitForPlayer(*player);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waiting.pumpUntil([&] { return waiting.count(kKeepAlive) > 0; }, 3000))
        << "the player makes contact as soon as it starts";
    EXPECT_EQ(item(window, IDC_PLAYER_WAIT_STATUS), "");

    // The steps go out and back: 10 s is 250 frames, one step gives 251, a second back 226, a
    // second on 251, and one step back 250, the frame then selected.
    ASSERT_TRUE(pressAndExpectFrame(window, IDC_PLAYER_JUMP_TEN_SECONDS, "250"));
    EXPECT_EQ(item(window, IDC_PLAYER_CURRENT_TIME), "00:00:10.0");
    ASSERT_TRUE(pressAndExpectFrame(window, IDC_PLAYER_STEP_FORWARD, "251"));
    ASSERT_TRUE(pressAndExpectFrame(window, IDC_PLAYER_JUMP_BACK_SECOND, "226"));
    ASSERT_TRUE(pressAndExpectFrame(window, IDC_PLAYER_JUMP_SECOND, "251"));
    ASSERT_TRUE(pressAndExpectFrame(window, IDC_PLAYER_STEP_BACK, "250"));
    // The waiting window has already been contacted, so the missing selection is what keeps the
    // button disabled here.
    EXPECT_FALSE(itemEnabled(window, IDC_PLAYER_SEND)) << "nothing is selected yet";

    postCommand(window, IDC_PLAYER_SELECT);
    ASSERT_TRUE(waitUntil([&] { return item(window, IDC_PLAYER_SELECTED_FRAME) == "250"; }));
    EXPECT_EQ(item(window, IDC_PLAYER_SELECTED_TIME), "00:00:10.0");
    ASSERT_TRUE(waitUntil([&] { return itemEnabled(window, IDC_PLAYER_SEND); }));

    postCommand(window, IDC_PLAYER_SEND);
    ASSERT_TRUE(waiting.pumpUntil([&] { return waiting.count(kAnswer) > 0; }, 5000));
    expectExitCode(*player, 0);
    // The condition is never true, so this pumps for the whole 200 ms. A message that came after
    // the answer would be collected and would fail the check on the last one.
    waiting.pumpUntil([] { return false; }, 200);
    EXPECT_EQ(waiting.received().back().message, kAnswer) << "the answer comes last";
    EXPECT_EQ(waiting.count(kAnswer), 1);
    // Frame 250 at 25 frames a second is 10 s, stored as 100 tenths of a second.
    EXPECT_EQ(productValue("_AVI_SYNCHRO_DATA_DCS"), "100");
    EXPECT_EQ(productValue("_AVI_SYNCHRO_DATA_FRAME"), "250");
    EXPECT_EQ(productValue("_AVI_SYNCHRO_LASTFILE_"), film("counter_25fps.avi"));
}

TEST_F(PlayerTest, KeepsTheWaitAliveWellWithinFifteenSecondsWhileTheUserWorks)
{
    WaitingWindowStandIn waiting;
    auto player = start(playerPath());
    HWND window = waitForPlayer(*player);
    ASSERT_NE(window, nullptr);
    postCommand(window, IDC_PLAYER_PLAY);
    // Pumps for the full 9 s while the film plays, which gathers the keep-alives measured below.
    waiting.pumpUntil([] { return false; }, 9000);
    std::vector<DWORD> ticks;
    for (const auto& one : waiting.received())
        if (one.message == kKeepAlive) ticks.push_back(one.tick);
    // Three ticks give the loop below at least two gaps to compare; with one tick or none it would
    // pass without checking anything.
    ASSERT_GE(ticks.size(), 3u);
    // Ticks are unsigned, so the difference stays right even when the tick count wraps round to 0
    // between two messages.
    for (std::size_t i = 1; i < ticks.size(); ++i) EXPECT_LT(ticks[i] - ticks[i - 1], 6000u);
    EXPECT_EQ(waiting.count(kAnswer), 0) << "no answer while the user has sent none";
    PostMessageA(window, WM_CLOSE, 0, 0);
    expectExitCode(*player, 0);
}

TEST_F(PlayerTest, AWaitThatBeginsLaterIsSeenWithinASecondAndBringsItsLine)
{
    auto player = start(playerPath());
    HWND window = waitForPlayer(*player);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(item(window, IDC_PLAYER_WAIT_STATUS), kNothingWaiting);

    setProductValue("_AVI_SYNCHRO_DATA_", "Good night.");
    WaitingWindowStandIn waiting;
    const DWORD began = GetTickCount();
    ASSERT_TRUE(waiting.pumpUntil([&] { return waiting.count(kKeepAlive) > 0; }, 3000));
    // The limit leaves half a second over the one second promised. The pump above waits longer, up
    // to 3 s, so a contact that is somewhat late fails here with its measured time.
    EXPECT_LT(waiting.received().front().tick - began, 1500u);
    EXPECT_TRUE(waitUntil([&] { return item(window, IDC_PLAYER_LINE) == "Good night."; }));
    EXPECT_EQ(item(window, IDC_PLAYER_WAIT_STATUS), "");
    PostMessageA(window, WM_CLOSE, 0, 0);
    expectExitCode(*player, 0);
}

TEST_F(PlayerTest, ASecondStartLeavesTheRunningPlayerInFront)
{
    auto first = start(playerPath());
    HWND window = waitForPlayer(*first);
    ASSERT_NE(window, nullptr);
    auto second = start(playerPath());
    DWORD code = 12345;
    // The second process has to end by itself. Only then are the first one's process and window
    // checked, so whatever the second start did to them has already happened.
    ASSERT_TRUE(second->waitForExit(code));
    EXPECT_EQ(code, 0u);
    EXPECT_TRUE(first->running());
    EXPECT_TRUE(IsWindowVisible(window));
    PostMessageA(window, WM_CLOSE, 0, 0);
    expectExitCode(*first, 0);
}

TEST_F(PlayerTest, WithNothingWaitingItIsAPlainPlayerAndStoresNoAnswer)
{
    // A value that no answer in this test would produce: finding 777 at the end shows that it was
    // neither overwritten nor cleared.
    setProductValue("_AVI_SYNCHRO_DATA_DCS", "777");
    auto player = start(playerPath());
    HWND window = waitForPlayer(*player);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(item(window, IDC_PLAYER_WAIT_STATUS), kNothingWaiting);
    ASSERT_TRUE(pressAndExpectFrame(window, IDC_PLAYER_JUMP_TEN_SECONDS, "250"));
    postCommand(window, IDC_PLAYER_SELECT);
    // Waiting for the selection first makes the next check meaningful: the button stays disabled
    // although a frame is selected, because nothing waits for it.
    ASSERT_TRUE(waitUntil([&] { return item(window, IDC_PLAYER_SELECTED_FRAME) == "250"; }));
    EXPECT_FALSE(itemEnabled(window, IDC_PLAYER_SEND));
    PostMessageA(window, WM_CLOSE, 0, 0);
    expectExitCode(*player, 0);
    EXPECT_EQ(productValue("_AVI_SYNCHRO_DATA_DCS"), "777");
}

struct RefusedFilm {
    const char* name;
    const char* cause;  // a part of the message's last line
};

// Joins the player fixture with a parameter, so each refused film gets a test of its own, with
// SetUp run afresh.
class PlayerRefusalTest : public PlayerTest, public ::testing::WithParamInterface<RefusedFilm> {};

TEST_P(PlayerRefusalTest, NamesTheFileAndItsCauseAndKeepsTheFilmThatPlays)
{
    const std::string heldPath = freshFolder("held_film") + "\\held.avi";
    HANDLE held = INVALID_HANDLE_VALUE;
    // This film plays without trouble elsewhere in the test, so only the hold on its copy can
    // cause the refusal. The copy leaves the original free for the player to open at its start.
    if (std::string(GetParam().name) == "counter_25fps.avi") {
        // The same film as the one playing, copied and then held by another program.
        const std::string& copy = heldPath;
        ASSERT_TRUE(CopyFileA(film("counter_25fps.avi").c_str(), copy.c_str(), FALSE));
        // Share mode 0 refuses every other open while this handle lives, so it has to stay open
        // until the player has tried the file and shown its message.
        held = CreateFileA(copy.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
    }
    // The handle doubles as the flag for the held case; the other cases use their film by name.
    const std::string path = held != INVALID_HANDLE_VALUE ? heldPath : film(GetParam().name);
    auto player = start(playerPath());
    HWND window = waitForPlayer(*player);
    ASSERT_NE(window, nullptr);
    // Moves away from frame 0, so that a film closed and opened again would show up in the
    // position checked later.
    ASSERT_TRUE(pressAndExpectFrame(window, IDC_PLAYER_JUMP_TEN_SECONDS, "250"));

    ASSERT_TRUE(openThroughTheDialog(*player, window, path));
    MessageBoxSeen box = waitForMessageBox(player->id(), "ERROR !");
    ASSERT_TRUE(box);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message begins with the path and the refusal.
    EXPECT_EQ(box.body.rfind(path + "\r\n\r\nI can't open this file !\r\n", 0), 0u) << box.body;
    EXPECT_NE(box.body.find(GetParam().cause), std::string::npos) << box.body;
    holdForScreenshot();
    ASSERT_TRUE(pressButton(box.window, IDOK));
    // The hold is released only now, after the message has been seen and answered.
    if (held != INVALID_HANDLE_VALUE) CloseHandle(held);

    // The film that played stays, where it was; the film used last is unchanged.
    EXPECT_EQ(item(window, IDC_PLAYER_FILM_NAME), film("counter_25fps.avi"));
    EXPECT_EQ(item(window, IDC_PLAYER_CURRENT_FRAME), "250");
    // A step shows that the film itself still works, not just that its old readout was left
    // standing.
    EXPECT_TRUE(pressAndExpectFrame(window, IDC_PLAYER_STEP_FORWARD, "251"));
    EXPECT_EQ(productValue("_AVI_SYNCHRO_LASTFILE_"), film("counter_25fps.avi"));
    PostMessageA(window, WM_CLOSE, 0, 0);
    expectExitCode(*player, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Films, PlayerRefusalTest,
    ::testing::Values(
        RefusedFilm{"not_a_film.avi", "not an AVI film"},
        RefusedFilm{"unknown_codec.avi", "no decoder for its video (FFV1)"}, RefusedFilm{"cut_short.avi", "cut short"},
        RefusedFilm{"missing.avi", "does not exist"},
        RefusedFilm{"counter_25fps.avi", "another program holds the file"},
        RefusedFilm{"huge_frame.avi", "its frame size, 2147483647 x 2147483647, is larger than a film can have."},
        RefusedFilm{"frames_beyond.avi", "its header counts 2147483647 frames, but its video holds only 300."}),
    [](const ::testing::TestParamInfo<RefusedFilm>& info) {
        // Test names may hold only letters, digits and underscores, so the extension goes; the
        // underscores are dropped too. "not_a_film.avi" becomes "notafilm".
        std::string name = info.param.name;
        name = name.substr(0, name.find('.'));
        name.erase(std::remove(name.begin(), name.end(), '_'), name.end());
        // Index 4, counted from 0, is the counter film in the list above. Moving the entries means
        // changing this number, or the name "held" lands on another film.
        return info.index == 4 ? std::string("held") : name;
    });

TEST_F(PlayerTest, ALastFilmItCannotPlayIsNamedAndTheWindowWaitsForAnother)
{
    setProductValue("_AVI_SYNCHRO_LASTFILE_", film("not_a_film.avi"));
    auto player = start(playerPath());
    MessageBoxSeen box = waitForMessageBox(player->id(), "ERROR !");
    ASSERT_TRUE(box);
    EXPECT_EQ(box.body.rfind(film("not_a_film.avi") + "\r\n\r\n", 0), 0u) << box.body;
    ASSERT_TRUE(pressButton(box.window, IDOK));
    // No film is open, so the readout would not reach "0"; passing false waits for the window
    // alone.
    HWND window = waitForPlayer(*player, false);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(item(window, IDC_PLAYER_FILM_NAME), "No AVI file loaded.");
    EXPECT_FALSE(itemEnabled(window, IDC_PLAYER_PLAY));
    EXPECT_FALSE(itemEnabled(window, IDC_PLAYER_SELECT));

    ASSERT_TRUE(openThroughTheDialog(*player, window, film("counter_25fps.avi")));
    // The dialog closes before the film is necessarily open, so the readout is awaited before the
    // buttons and the stored name are checked.
    ASSERT_TRUE(waitUntil([&] { return item(window, IDC_PLAYER_CURRENT_FRAME) == "0"; }));
    EXPECT_TRUE(itemEnabled(window, IDC_PLAYER_PLAY));
    // The unplayable name stored at the start has given way to the film that did open.
    EXPECT_EQ(productValue("_AVI_SYNCHRO_LASTFILE_"), film("counter_25fps.avi"));
    PostMessageA(window, WM_CLOSE, 0, 0);
    expectExitCode(*player, 0);
}

TEST_F(PlayerTest, WithoutAFilmUsedBeforeItAsksForOne)
{
    setProductValue("_AVI_SYNCHRO_LASTFILE_", "");
    auto player = start(playerPath());
    // The file dialog comes up without any button pressed, so it is answered before the player's
    // window is looked for.
    HWND picker = waitForFileDialog(player->id());
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(chooseFile(picker, film("counter_25fps.avi")));
    HWND window = waitForPlayer(*player);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(productValue("_AVI_SYNCHRO_LASTFILE_"), film("counter_25fps.avi"));
    PostMessageA(window, WM_CLOSE, 0, 0);
    expectExitCode(*player, 0);
}

// In Greek the words the player has of its own come from the language file
// too: the line that nothing is waiting, and the open dialog's file type.
TEST_F(PlayerTest, InGreekNothingWaitingAndTheFilmFilterAreTheLanguageFilesWords)
{
    constexpr int kCaptionText = 213, kNothingWaitingText = 590, kFilterText = 591;
    constexpr int kFileTypeList = 0x470;  // the file dialog's "Files of type" box
    const std::string greek = productFolder() + "\\languages\\GREEK_language.lan";
    setProductValue("LANGUAGE", greek);
    auto player = start(playerPath());
    HWND window = nullptr;
    // waitForPlayer looks for the English caption and would find nothing here, so the window is
    // sought by the caption in the Greek file, read with code page 1253, the Windows one for
    // Greek.
    waitUntil([&] {
        for (HWND dialog : dialogs(player->id()))
            if (wideWindowText(dialog) == languageFileText(greek, kCaptionText, 1253)) window = dialog;
        return window != nullptr;
    });
    ASSERT_NE(window, nullptr) << "no player captioned in Greek";
    EXPECT_EQ(wideWindowText(GetDlgItem(window, IDC_PLAYER_WAIT_STATUS)),
              languageFileText(greek, kNothingWaitingText, 1253));

    postCommand(window, IDC_PLAYER_OPEN);
    HWND picker = waitForFileDialog(player->id());
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(wideWindowText(GetDlgItem(picker, kFileTypeList)), languageFileText(greek, kFilterText, 1253));
    holdForScreenshot();
    ASSERT_TRUE(pressButton(picker, IDCANCEL));
    PostMessageA(window, WM_CLOSE, 0, 0);
    expectExitCode(*player, 0);
}

TEST_F(PlayerTest, OddRegistryValuesGiveEnglishWordsAndACutLineNotACrash)
{
    setProductValue("LANGUAGE", std::string(300, 'x'));
    // A thousand separators make a line of empty parts, and the two bytes after them are a control
    // character and one outside ASCII.
    setProductValue("_AVI_SYNCHRO_DATA_", std::string(1000, '|') + "\x01\xff");
    auto player = start(playerPath());
    HWND window = waitForPlayer(*player);
    ASSERT_NE(window, nullptr);
    // The English caption shows that the player fell back from a language path that names no
    // usable file.
    EXPECT_EQ(item(window, IDC_PLAYER_SEND), "Send selected position to Sublira");
    PostMessageA(window, WM_CLOSE, 0, 0);
    expectExitCode(*player, 0);
}

}  // namespace

namespace {

TEST_F(PlayerTest, TheSpeedControlChangesHowFastTheFilmRuns)
{
    auto player = start(playerPath());
    HWND window = waitForPlayer(*player);
    ASSERT_NE(window, nullptr);
    // How many frames pass in about a second at the speed slider's `index`.
    auto framesInASecond = [&](int index) {
        HWND slider = GetDlgItem(window, IDC_PLAYER_SPEED);
        DWORD_PTR ignored = 0;
        SendMessageTimeoutA(slider, TBM_SETPOS, TRUE, index, SMTO_ABORTIFHUNG, 2000, &ignored);
        // Setting the position does not notify the window, so the end of a drag is sent as well.
        // It is sent rather than posted, so the player has handled it before Stop and Play follow.
        SendMessageTimeoutA(window, WM_HSCROLL, MAKEWPARAM(TB_ENDTRACK, 0), reinterpret_cast<LPARAM>(slider),
                            SMTO_ABORTIFHUNG, 2000, &ignored);
        postCommand(window, IDC_PLAYER_STOP);
        // Starting from frame 0 makes the later readout equal to the number of frames passed.
        waitUntil([&] { return item(window, IDC_PLAYER_CURRENT_FRAME) == "0"; });
        postCommand(window, IDC_PLAYER_PLAY);
        Sleep(1000);
        postCommand(window, IDC_PLAYER_PAUSE);
        roundTrip(window);
        Sleep(200);
        // Read after the pause has settled, so the number no longer changes. Sleep is not exact,
        // which is why the checks below compare loosely.
        return std::stol(item(window, IDC_PLAYER_CURRENT_FRAME));
    };
    const long normal = framesInASecond(4);
    EXPECT_EQ(item(window, IDC_PLAYER_SPEED_VALUE), "x 1");
    const long half = framesInASecond(2);
    EXPECT_EQ(item(window, IDC_PLAYER_SPEED_VALUE), "x 0.5");
    const long twice = framesInASecond(6);
    EXPECT_EQ(item(window, IDC_PLAYER_SPEED_VALUE), "x 2");
    // A second at normal speed is about 25 frames; 15 leaves room for a slow start.
    EXPECT_GT(normal, 15);
    // Whole-number form of "half is under two thirds of normal": with 12 and 25 frames, 36 is less
    // than 50.
    EXPECT_LT(half * 3, normal * 2) << "half speed: " << half << " frames, normal: " << normal;
    // Likewise "twice is over one and a half times normal": with 50 and 25 frames, 100 is more
    // than 75.
    EXPECT_GT(twice * 2, normal * 3) << "twice the speed: " << twice << " frames, normal: " << normal;
    PostMessageA(window, WM_CLOSE, 0, 0);
    expectExitCode(*player, 0);
}

}  // namespace

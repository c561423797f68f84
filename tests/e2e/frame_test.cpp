// The main frame of Sublira.exe: caption, menu, layout, placement, the exit
// question and what the exit leaves behind.
#include "shell/frame/command_ids.h"
#include "tests/e2e/program_fixture.h"

using namespace e2e;

namespace {

// Screen coordinates. If the call fails the rectangle stays all zero.
RECT windowRectangle(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

// Called before the program is started, so that the frame finds these values when it chooses its
// placement. The four values are edges, not a corner with a size.
void storeRectangle(int left, int top, int right, int bottom)
{
    setProductValue("WINDOW_LEFT", std::to_string(left));
    setProductValue("WINDOW_TOP", std::to_string(top));
    setProductValue("WINDOW_RIGHT", std::to_string(right));
    setProductValue("WINDOW_BOTTOM", std::to_string(bottom));
}

// EXPECT lets all four edges be reported when several are wrong.
void expectRectangle(const RECT& r, int left, int top, int right, int bottom)
{
    EXPECT_EQ(r.left, left);
    EXPECT_EQ(r.top, top);
    EXPECT_EQ(r.right, right);
    EXPECT_EQ(r.bottom, bottom);
}

// Called after the program has ended, because the rectangle is stored at exit.
void expectStoredRectangle(int left, int top, int right, int bottom)
{
    EXPECT_EQ(productNumber("WINDOW_LEFT"), left);
    EXPECT_EQ(productNumber("WINDOW_TOP"), top);
    EXPECT_EQ(productNumber("WINDOW_RIGHT"), right);
    EXPECT_EQ(productNumber("WINDOW_BOTTOM"), bottom);
}

// A child's rectangle in the client coordinates of its parent.
RECT childRectangle(HWND parent, HWND child)
{
    RECT r = windowRectangle(child);
    // A RECT is laid out as two points, so both corners are mapped in one call; the null window
    // stands for the screen.
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

}  // namespace

using FrameTest = ProgramTest;

TEST_F(FrameTest, ShowsTheTitleMenuDocumentAreaAndStatusBar)
{
    auto program = start();
    HWND frame = waitForFrame(*program);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(windowText(frame), "Sublira 2.9");
    EXPECT_NE(GetMenu(frame), nullptr);
    EXPECT_TRUE(GetWindowLongA(frame, GWL_STYLE) & WS_CLIPCHILDREN);

    // The children are found by their control ids, and the class name then confirms that the right
    // kind of window has the id.
    HWND client = GetDlgItem(frame, 1);
    ASSERT_NE(client, nullptr);
    EXPECT_EQ(className(client), "MDIClient");
    HWND statusBar = GetDlgItem(frame, 270);
    ASSERT_NE(statusBar, nullptr);
    EXPECT_EQ(className(statusBar), "msctls_statusbar32");

    RECT inside{};
    GetClientRect(frame, &inside);
    // The document area leaves 35 pixels free at the top and 20 at the bottom: a client area of
    // 600 by 400 gives 0, 35, 600, 380.
    expectRectangle(childRectangle(frame, client), 0, 35, inside.right, inside.bottom - 20);
    // The bar's exact height is left open; it must touch the bottom edge and not be empty.
    RECT bar = childRectangle(frame, statusBar);
    EXPECT_EQ(bar.bottom, inside.bottom);
    EXPECT_GT(bar.bottom - bar.top, 0);

    // The menu answers by its ids: Exit closes the program.
    postCommand(frame, IDM_EXIT);
    expectExitCode(*program, 0);
}

TEST_F(FrameTest, UnknownCommandLeavesTheFrameRunning)
{
    auto program = start();
    HWND frame = waitForFrame(*program);
    ASSERT_NE(frame, nullptr);
    postCommand(frame, 49999);
    // The command is only posted, so the frame gets a round trip to deal with it before the test
    // looks for a dialog or an exit.
    ASSERT_TRUE(roundTrip(frame));
    EXPECT_TRUE(program->running());
    EXPECT_TRUE(dialogs(program->id()).empty());
    closeAndExpectCleanExit(*program, frame);
}

TEST_F(FrameTest, ControlOShortcutOpensTheFileDialog)
{
    auto program = start();
    HWND frame = waitForFrame(*program);
    ASSERT_NE(frame, nullptr);
    // SendInput delivers keys to whichever window has the input, so the frame must be in the
    // foreground before any key is sent.
    SetForegroundWindow(frame);
    ASSERT_TRUE(waitUntil([&] { return GetForegroundWindow() == frame; }));

    INPUT keys[4] = {};
    // Each pair is a key and its flags, where 0 means pressed. Control goes down first and up
    // last; if it were left down, it would alter the input of later tests.
    const WORD sequence[4][2] = {{VK_CONTROL, 0}, {'O', 0}, {'O', KEYEVENTF_KEYUP}, {VK_CONTROL, KEYEVENTF_KEYUP}};
    for (int i = 0; i < 4; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = sequence[i][0];
        keys[i].ki.dwFlags = sequence[i][1];
    }
    ASSERT_EQ(SendInput(4, keys, sizeof(INPUT)), 4u);

    HWND picker = waitForFileDialog(program->id());
    ASSERT_NE(picker, nullptr) << "Ctrl+O reaches the Open command";
    // The dialog is modal to the program, so it is dismissed before the frame is asked to close.
    ASSERT_TRUE(pressButton(picker, IDCANCEL));
    closeAndExpectCleanExit(*program, frame);
}

// A stored rectangle without any size is widened to 180 by 180 at the same corner, and the exit
// stores the widened one.
TEST_F(FrameTest, AllZeroRectangleGivesTheSmallestFrameInTheCorner)
{
    storeRectangle(0, 0, 0, 0);
    auto program = start();
    HWND frame = waitForFrame(*program);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(IsZoomed(frame));
    expectRectangle(windowRectangle(frame), 0, 0, 180, 180);
    closeAndExpectCleanExit(*program, frame);
    expectStoredRectangle(0, 0, 180, 180);
}

TEST_F(FrameTest, RectangleAsWideAsTheScreenStartsMaximised)
{
    const int width = GetSystemMetrics(SM_CXFULLSCREEN);
    const int height = GetSystemMetrics(SM_CYFULLSCREEN);
    // The left edge is 0, so the right edge equals the full-screen width and the frame counts as
    // screen-wide.
    storeRectangle(0, 10, width, height);
    auto program = start();
    HWND frame = waitForFrame(*program);
    ASSERT_NE(frame, nullptr);
    ASSERT_TRUE(waitUntil([&] { return IsZoomed(frame) != 0; }));
    // Kept for the end of the test, since the borders of a maximised window make its rectangle
    // differ from the plain screen metrics.
    const RECT maximised = windowRectangle(frame);

    // Restored, it runs from the stored corner plus 50 to the screen less 50.
    PostMessageA(frame, WM_SYSCOMMAND, SC_RESTORE, 0);
    // With metrics of 1024 by 740 and the stored corner 0, 10 this is 50, 60, 974, 690.
    const RECT restored{50, 60, width - 50, height - 50};
    // The outcome of this wait is not checked because the expectations below report which edge is
    // wrong.
    waitUntil([&] {
        const RECT now = windowRectangle(frame);
        return EqualRect(&restored, &now) != 0;
    });
    EXPECT_FALSE(IsZoomed(frame));
    expectRectangle(windowRectangle(frame), 50, 60, width - 50, height - 50);

    // A maximised frame stores its maximised rectangle.
    PostMessageA(frame, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    // Closing before the frame is maximised again would store the restored rectangle instead.
    ASSERT_TRUE(waitUntil([&] { return IsZoomed(frame) != 0; }));
    closeAndExpectCleanExit(*program, frame);
    expectStoredRectangle(maximised.left, maximised.top, maximised.right, maximised.bottom);
}

TEST_F(FrameTest, RectangleIsStoredAtExitAndUsedAtTheNextStart)
{
    storeRectangle(100, 80, 700, 500);
    {
        // The inner block ends the life of the first process object before the second start.
        auto program = start();
        HWND frame = waitForFrame(*program);
        ASSERT_NE(frame, nullptr);
        EXPECT_FALSE(IsZoomed(frame));
        expectRectangle(windowRectangle(frame), 100, 80, 700, 500);
        // SetWindowPos takes a width and a height, so the edges become 120 + 500 = 620 and 90 +
        // 420 = 510, the numbers expected in the store.
        SetWindowPos(frame, nullptr, 120, 90, 500, 420, SWP_NOZORDER | SWP_NOACTIVATE);
        ASSERT_TRUE(waitUntil([&] { return windowRectangle(frame).left == 120; }));
        postCommand(frame, IDM_EXIT);
        expectExitCode(*program, 0);
    }
    expectStoredRectangle(120, 90, 620, 510);

    auto again = start();
    HWND frame = waitForFrame(*again);
    ASSERT_NE(frame, nullptr);
    expectRectangle(windowRectangle(frame), 120, 90, 620, 510);
    closeAndExpectCleanExit(*again, frame);
}

// Windows parks a minimised window away from its normal place, so the rectangle to store is the
// one it is restored to, not its current one.
TEST_F(FrameTest, MinimisedFrameStoresTheRectangleItComesBackTo)
{
    storeRectangle(100, 80, 700, 500);
    auto program = start();
    HWND frame = waitForFrame(*program);
    ASSERT_NE(frame, nullptr);
    PostMessageA(frame, WM_SYSCOMMAND, SC_MINIMIZE, 0);
    ASSERT_TRUE(waitUntil([&] { return IsIconic(frame) != 0; }));
    closeAndExpectCleanExit(*program, frame);
    expectStoredRectangle(100, 80, 700, 500);
}

TEST_F(FrameTest, ExitDeletesTheWorkFilesAndNothingElse)
{
    const char* workFiles[] = {"_LSv1_0__TEMP_FILE.tmp", "_LSv1_0__TEMP2_FILE.tmp", "_SL_TMP_STANDATD_FILE_1.tmp",
                               "_SL_TMP_STANDATD_FILE_2.tmp", "_SL_TMP_STANDATD_FILE_1.tmpHEARDER"};
    // The files are written before the start, so the exit has to remove leftovers that this run
    // did not make. The names are matched exactly, including their odd spelling.
    for (const char* name : workFiles) writeTextFile(temp() + "\\" + name, "left over\r\n");
    // It lies in the same folder as the work files, which shows that the exit deletes by name and
    // does not empty the folder.
    const std::string unrelated = temp() + "\\films.srt";
    writeTextFile(unrelated, "1\r\n");

    auto program = start();
    HWND frame = waitForFrame(*program);
    ASSERT_NE(frame, nullptr);
    closeAndExpectCleanExit(*program, frame);
    for (const char* name : workFiles) EXPECT_FALSE(fileExists(temp() + "\\" + name)) << name;
    EXPECT_TRUE(fileExists(unrelated));
}

// ---- the exit question ----------------------------------------------------

class ExitQuestionTest : public ProgramTest {
protected:
    // Sublira's start-up with a result waiting to be saved ("second": only
    // the second result of two).
    std::unique_ptr<Process> startWithUnsavedResult(const std::string& which = "first")
    {
        return start(besideDriver("sublira_with_unsaved_result.exe"), {{"PROBE_ARG1", which}});
    }
};

TEST_F(ExitQuestionTest, UnsavedResultAsksAndNoKeepsTheFrame)
{
    auto program = startWithUnsavedResult();
    HWND frame = waitForFrame(*program);
    ASSERT_NE(frame, nullptr);

    // Posted, not sent: a sent message would not return until the question was answered, and the
    // test could not press the button. This round closes the window directly, and the later one
    // goes through the Exit command, so both ways must ask.
    PostMessageA(frame, WM_CLOSE, 0, 0);
    MessageBoxSeen question = waitForMessageBox(program->id(), "Really exit now ?");
    ASSERT_TRUE(question);
    EXPECT_EQ(question.body, "Are you sure exit ?\r\nSome changes are not saved yet.");
    ASSERT_TRUE(pressButton(question.window, IDNO));
    ASSERT_TRUE(roundTrip(frame));
    EXPECT_TRUE(IsWindow(frame));
    EXPECT_TRUE(program->running());

    postCommand(frame, IDM_EXIT);
    question = waitForMessageBox(program->id(), "Really exit now ?");
    ASSERT_TRUE(question);
    ASSERT_TRUE(pressButton(question.window, IDYES));
    expectExitCode(*program, 0);
}

// Left alone after the first of two results was closed, the second result is
// guarded like the first: an open asks before it is discarded, and so does
// the exit.
TEST_F(ExitQuestionTest, UnsavedSecondResultAsksBeforeAnOpenAndBeforeTheExit)
{
    auto program = startWithUnsavedResult("second");
    HWND frame = waitForFrame(*program);
    ASSERT_NE(frame, nullptr);

    postCommand(frame, IDM_OPEN);
    MessageBoxSeen question = waitForMessageBox(program->id(), "Open new file & discard changes ?");
    ASSERT_TRUE(question);
    ASSERT_TRUE(pressButton(question.window, IDNO));
    ASSERT_TRUE(roundTrip(frame));
    // No dialog is expected here, so a short wait of 500 ms is enough; the full timeout would only
    // slow the test.
    EXPECT_EQ(waitForFileDialog(program->id(), 500), nullptr) << "No keeps the result";

    // The second result must still be there after No, or this close would end the program without
    // asking.
    PostMessageA(frame, WM_CLOSE, 0, 0);
    question = waitForMessageBox(program->id(), "Really exit now ?");
    ASSERT_TRUE(question);
    ASSERT_TRUE(pressButton(question.window, IDYES));
    expectExitCode(*program, 0);
}

TEST_F(ExitQuestionTest, SwitchedOffQuestionExitsAtOnceWithAnUnsavedResult)
{
    // The value "1" switches the question off, and it is set before the start. If the question
    // still came up, the clean exit below would fail.
    setProductValue("_CNF_ASK_1", "1");
    auto program = startWithUnsavedResult();
    HWND frame = waitForFrame(*program);
    ASSERT_NE(frame, nullptr);
    closeAndExpectCleanExit(*program, frame);
}

TEST_F(ExitQuestionTest, NothingUnsavedExitsWithoutAQuestion)
{
    auto program = start();
    HWND frame = waitForFrame(*program);
    ASSERT_NE(frame, nullptr);
    closeAndExpectCleanExit(*program, frame);
}

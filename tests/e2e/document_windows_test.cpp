// The document windows: their columns in the MDI client, the second source
// of a join, and the close question of an unsaved result.
#include "tests/e2e/document_fixture.h"

using namespace e2e;
using namespace documents;

using DocumentWindowsTest = DocumentTest;

namespace {

// A RECT holds right and bottom edges; this holds width and height, so the expected columns can be
// written as sizes.
struct Place {
    int x, y, width, height;
};

// Checks each number on its own, so one failed run shows every side that is wrong. A RECT of 400,
// 0, 800, 600 matches the place 400, 0, 400, 600.
void expectPlace(const RECT& r, const Place& place, const char* which)
{
    EXPECT_EQ(r.left, place.x) << which;
    EXPECT_EQ(r.top, place.y) << which;
    EXPECT_EQ(r.right - r.left, place.width) << which;
    EXPECT_EQ(r.bottom - r.top, place.height) << which;
}

}  // namespace

TEST_F(DocumentWindowsTest, ClosingAnUnsavedResultAsksAndNoKeepsIt)
{
    launch();
    const std::string path = fileIn("close_folder", "lf.srt", kSrtFileWithLfEnds);
    HWND output = openRepairedResult(path);
    ASSERT_NE(output, nullptr);

    // Posted, because the close question is modal: a sent WM_CLOSE would not return before the
    // question is answered, and this thread has to answer it.
    PostMessageA(output, WM_CLOSE, 0, 0);
    MessageBoxSeen question = waitForMessageBox(processId(), "Close this window ?");
    ASSERT_TRUE(question);
    EXPECT_EQ(question.body, "All changes will be lost !");
    ASSERT_TRUE(pressButton(question.window, IDNO));
    ASSERT_TRUE(roundTrip(frame()));
    EXPECT_TRUE(IsWindow(output));

    // No must leave the result unsaved, so a second close has to ask again.
    PostMessageA(output, WM_CLOSE, 0, 0);
    question = waitForMessageBox(processId(), "Close this window ?");
    ASSERT_TRUE(question);
    ASSERT_TRUE(pressButton(question.window, IDYES));
    EXPECT_TRUE(waitUntilGone(output));
    EXPECT_FALSE(fileExists(temp() + "\\_LSv1_0__TEMP_FILE.tmp")) << "the result's work file goes";
    // Nothing is left unsaved: the frame closes without the exit question.
    closeAndExpectCleanExit(*program_, frame());
}

TEST_F(DocumentWindowsTest, ResultAloneFillsTheRightColumn)
{
    launch();
    HWND output = openRepairedResult(fileIn("right_folder", "lf.srt", kSrtFileWithLfEnds));
    ASSERT_NE(output, nullptr);
    RECT client{};
    GetClientRect(mdiClient(), &client);
    // Integer halves: a client 801 wide gives 400 for both the column's start and its width.
    const int half = client.right / 2;
    expectPlace(placeOf(output), {half, 0, half, client.bottom}, "result");
    holdForScreenshot();
}

TEST_F(DocumentWindowsTest, JoinRefusesAnotherFormatAndShowsTwoSourcesInTheLeftColumn)
{
    launch();
    const std::string first = fileIn("join_folder", "first.srt", kSrtFile);
    // Keeps the backslash at the end. The other two files are written directly, since another
    // fileIn for this folder would empty it and delete first.srt.
    const std::string folder = first.substr(0, first.rfind('\\') + 1);
    writeTextFile(folder + "other.sub", kMicroDvdFile);
    writeTextFile(folder + "second.srt", kSrtFile);
    HWND source = openSource(first);
    ASSERT_NE(source, nullptr);

    chooseThroughDialog(IDM_JOIN, folder + "other.sub");
    MessageBoxSeen refusal = waitForMessageBox(processId(), "ERROR !");
    ASSERT_TRUE(refusal);
    // A search from position 0 backwards matches only at the beginning, so the message may go on
    // after this sentence.
    EXPECT_EQ(refusal.body.rfind("Both files must be in the same format !", 0), 0u) << refusal.body;
    ASSERT_TRUE(pressButton(refusal.window, IDOK));
    ASSERT_TRUE(roundTrip(frame()));
    EXPECT_EQ(document(kSource2Class), nullptr);

    chooseThroughDialog(IDM_JOIN, folder + "second.srt");
    HWND second = waitForDocument(kSource2Class);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(windowText(second), " Source file: second.srt");
    // The first record gives 5 lines with its blank one, the other three 4 each: 5 + 3 * 4 = 17.
    EXPECT_EQ(lines(second).size(), 17u);
    RECT client{};
    GetClientRect(mdiClient(), &client);
    const int half = client.right / 2;
    expectPlace(placeOf(source), {0, 0, half, client.bottom / 2}, "first source");
    expectPlace(placeOf(second), {0, client.bottom / 2, half, client.bottom / 2}, "second source");
    holdForScreenshot();

    // A smaller frame lays the columns out again.
    RECT outer{};
    GetWindowRect(frame(), &outer);
    MoveWindow(frame(), outer.left, outer.top, 700, 500, TRUE);
    ASSERT_TRUE(roundTrip(frame()));
    // The expected places come from the new client size; the check after the close uses it again.
    GetClientRect(mdiClient(), &client);
    expectPlace(placeOf(second), {0, client.bottom / 2, client.right / 2, client.bottom / 2},
                "second source after the resize");

    // Without the second source, the first fills its column again.
    PostMessageA(second, WM_CLOSE, 0, 0);
    ASSERT_TRUE(waitUntilGone(second));
    ASSERT_TRUE(roundTrip(frame()));
    expectPlace(placeOf(source), {0, 0, client.right / 2, client.bottom}, "first source alone");
}

// A right-click selects the line under the pointer before the context menu
// opens, so its commands act on that line.
TEST_F(DocumentWindowsTest, RightClickSelectsTheLineUnderThePointer)
{
    launch();
    HWND source = openSource(fileIn("right_click", "film.srt", kSrtFile));
    ASSERT_NE(source, nullptr);
    HWND list = GetDlgItem(source, 1);
    ASSERT_NE(list, nullptr);
    constexpr int kLine = 5;
    RECT item{};
    ASSERT_NE(SendMessageA(list, LB_GETITEMRECT, kLine, reinterpret_cast<LPARAM>(&item)), LB_ERR);
    POINT point{item.left + 10, (item.top + item.bottom) / 2};
    // The item rectangle is in the list's client coordinates, while WM_CONTEXTMENU carries screen
    // coordinates.
    ClientToScreen(list, &point);

    PostMessageA(source, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(list), MAKELPARAM(point.x, point.y));
    HWND menu = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (menu = FindWindowA("#32768", nullptr)) != nullptr; })) << "no context menu";
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), kLine);
    EXPECT_TRUE(waitUntil([&] { return statusBarText(statusBar(), 2) == "Ln: " + std::to_string(kLine); }))
        << statusBarText(statusBar(), 2);
    PostMessageA(source, WM_CANCELMODE, 0, 0);
    PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
    // False also for a handle that is no longer a window, so a destroyed menu ends the wait as
    // well as a hidden one.
    EXPECT_TRUE(waitUntil([&] { return !IsWindowVisible(menu); }));
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), kLine);
}

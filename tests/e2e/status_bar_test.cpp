// The status bar: the CPU meter, the rotating tips and the line display.
#include "tests/e2e/command_dialog_support.h"
#include "tests/e2e/document_fixture.h"

#include <fstream>
#include <regex>
#include <set>

using namespace e2e;
using namespace documents;

using StatusBarTest = DocumentTest;

namespace {

// Texts 0170 to 0178 of the installed English file.
std::set<std::string> tipTexts()
{
    std::set<std::string> tips;
    std::ifstream in(englishLanguageFile(), std::ios::binary);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (number >= 170 && number <= 178) tips.insert(line.substr(5));
    }
    return tips;
}

// A click at a point of a window (the left button unless told), with the
// cursor there too: the status bar's owner reads the cursor's position when
// it hears of the click.
bool clickAt(HWND window, int x, int y, UINT down = WM_LBUTTONDOWN, UINT up = WM_LBUTTONUP)
{
    POINT point{x, y};
    ClientToScreen(window, &point);
    // The program reads the cursor when the click arrives. Under Wine a
    // pointer event of an earlier click may still move it back, so the
    // position must hold for a few polls in a row first.
    int steady = 0;
    if (!waitUntil(
            [&] {
                POINT now{};
                GetCursorPos(&now);
                if (now.x == point.x && now.y == point.y) return ++steady >= 5;
                steady = 0;
                SetCursorPos(point.x, point.y);
                return false;
            },
            3000))
        return false;
    PostMessageA(window, down, down == WM_LBUTTONDOWN ? MK_LBUTTON : MK_RBUTTON, MAKELPARAM(x, y));
    PostMessageA(window, up, 0, MAKELPARAM(x, y));
    return roundTrip(window);
}

}  // namespace

TEST_F(StatusBarTest, CpuMeterShowsThePercentageAndATipFollowsWithinItsPeriod)
{
    launch();
    HWND bar = statusBar();
    ASSERT_NE(bar, nullptr);
    const std::regex cpu("CPU: [0-9]{1,3}%");
    std::string shown;
    EXPECT_TRUE(waitUntil([&] { return std::regex_match(shown = statusBarText(bar, 1), cpu); }, 5000))
        << "field 1 shows \"" << shown << "\"";

    const std::set<std::string> tips = tipTexts();
    ASSERT_EQ(tips.size(), 9u);
    EXPECT_TRUE(waitUntil([&] { return tips.count(shown = statusBarText(bar, 0)) == 1; }, 12000))
        << "field 0 shows \"" << shown << "\"";
}

TEST_F(StatusBarTest, ClicksOnTheLineDisplayToggleBetweenLineAndRecordCount)
{
    // A frame as wide as the screen, so no tip is long enough to cover the
    // line display while the case runs.
    e2e::setProductValue("WINDOW_LEFT", "0");
    e2e::setProductValue("WINDOW_TOP", "0");
    e2e::setProductValue("WINDOW_RIGHT", std::to_string(GetSystemMetrics(SM_CXSCREEN)));
    e2e::setProductValue("WINDOW_BOTTOM", "700");
    launch();
    HWND source = openSource(fileIn("status_folder", "four.srt", kSrtFile));
    ASSERT_NE(source, nullptr);
    // Line 10 of the list is the counter of the third record.
    ASSERT_TRUE(clickListLine(GetDlgItem(source, 1), 10));
    HWND bar = statusBar();
    ASSERT_TRUE(waitUntil([&] { return statusBarText(bar, 2) == "Ln: 10"; }));

    RECT client{};
    GetClientRect(bar, &client);
    const int x = client.right - 45;
    const int y = client.bottom / 2;
    ASSERT_TRUE(clickAt(bar, x, y));
    EXPECT_TRUE(waitUntil([&] { return statusBarText(bar, 2) == "Ln: 10"; }));
    ASSERT_TRUE(clickAt(bar, x, y));
    EXPECT_TRUE(waitUntil([&] { return statusBarText(bar, 2) == "->2<-"; })) << statusBarText(bar, 2);
    ASSERT_TRUE(clickAt(bar, x, y));
    EXPECT_TRUE(waitUntil([&] { return statusBarText(bar, 2) == "Ln: 10"; }));
}

TEST_F(StatusBarTest, ARightClickOnTheLineDisplayShowsTheFileInformationOnlyWhileAFileIsShown)
{
    constexpr const char* kInformationCaption = "Information about subtitle files...";
    launch();
    HWND bar = statusBar();
    ASSERT_NE(bar, nullptr);
    RECT client{};
    GetClientRect(bar, &client);
    const int x = client.right - 45;
    const int y = client.bottom / 2;
    ASSERT_TRUE(clickAt(bar, x, y, WM_RBUTTONDOWN, WM_RBUTTONUP));
    EXPECT_EQ(waitForDialog(processId(), kInformationCaption, 1500), nullptr) << "no file is shown yet";

    ASSERT_NE(openSource(fileIn("status_information", "four.srt", kSrtFile)), nullptr);
    ASSERT_EQ(waitForDialog(processId(), kInformationCaption, 500), nullptr) << "not shown after an open";
    ASSERT_TRUE(clickAt(bar, x, y, WM_RBUTTONDOWN, WM_RBUTTONUP));
    HWND dialog = waitForDialog(processId(), kInformationCaption);
    ASSERT_NE(dialog, nullptr) << "a right click with the source shown";
    EXPECT_TRUE(pressButton(dialog, IDOK));
}

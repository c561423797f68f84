// The idle animation as a user sees it: with the mouse left still over
// Sublira a figure walks along the cursor's row from the left edge of the
// screen, then pushes the cursor aside; moving the mouse ends the scene and
// leaves the screen as it was.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tests/e2e/program_fixture.h"

using namespace e2e;

namespace {

constexpr int kIdleTimer = 2;
// The cursor rests here: the walk crosses the area from the left edge.
constexpr POINT kRestingPlace{100, 400};
constexpr RECT kWalkArea{0, 388, 150, 440};

using Pixels = std::vector<std::uint32_t>;

// What the screen shows in `area`, read as the animation draws: straight
// from the screen's device context.
Pixels screenArea(const RECT& area)
{
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    Pixels pixels(static_cast<std::size_t>(width * height));
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HBITMAP surface = CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, surface);
    BitBlt(memory, 0, 0, width, height, screen, area.left, area.top, SRCCOPY);
    GdiFlush();
    std::memcpy(pixels.data(), bits, pixels.size() * sizeof(std::uint32_t));
    SelectObject(memory, previous);
    DeleteObject(surface);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return pixels;
}

POINT cursor()
{
    POINT now{};
    GetCursorPos(&now);
    return now;
}

bool at(POINT point, POINT place)
{
    return point.x == place.x && point.y == place.y;
}

// Puts the cursor there through the input queue, as a mouse does, and waits
// until it rests there.
bool restCursorAt(POINT place)
{
    INPUT move{};
    move.type = INPUT_MOUSE;
    move.mi.dx = place.x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    move.mi.dy = place.y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    move.mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &move, sizeof move);
    int steady = 0;
    return waitUntil(
        [&] {
            if (at(cursor(), place)) return ++steady >= 4;
            steady = 0;
            SetCursorPos(place.x, place.y);
            return false;
        },
        3000);
}

class IdleAnimationTest : public ProgramTest {
protected:
    void TearDown() override
    {
        if (program_ && program_->running() && IsWindow(frame_)) closeAndExpectCleanExit(*program_, frame_);
    }

    // Starts Sublira with the animation switched on (`switchValue` empty) or
    // off, in front, and the mouse resting on the walk's row.
    void launchInFront(const std::string& switchValue)
    {
        setProductValue("_CNF_ASK_9", switchValue);
        program_ = start();
        frame_ = waitForFrame(*program_);
        ASSERT_NE(frame_, nullptr);
        SetForegroundWindow(frame_);
        ASSERT_TRUE(waitUntil([&] { return GetForegroundWindow() == frame_; }, 3000));
        ASSERT_TRUE(restCursorAt(kRestingPlace));
        ASSERT_TRUE(roundTrip(frame_));
        Sleep(300);  // the strip and the status bar have drawn themselves
        before_ = screenArea(kWalkArea);
    }

    // A tick of the idle timer, as after a whole period without the mouse.
    void idlePeriodPasses() { PostMessageA(frame_, WM_TIMER, kIdleTimer, 0); }

    bool figureAppears(DWORD timeoutMs)
    {
        return waitUntil([&] { return screenArea(kWalkArea) != before_; }, timeoutMs);
    }
    // The part of the walk's row that differs from before, as text; empty
    // when the row is as it was.
    std::string changedPart() const
    {
        const Pixels now = screenArea(kWalkArea);
        const int width = kWalkArea.right - kWalkArea.left;
        int count = 0;
        RECT box{width, 1 << 20, -1, -1};
        for (std::size_t i = 0; i < now.size(); ++i) {
            if (now[i] == before_[i]) continue;
            ++count;
            const int x = static_cast<int>(i) % width;
            const int y = static_cast<int>(i) / width + kWalkArea.top;
            box = {std::min<LONG>(box.left, x), std::min<LONG>(box.top, y), std::max<LONG>(box.right, x),
                   std::max<LONG>(box.bottom, y)};
        }
        if (!count) return "";
        return std::to_string(count) + " pixels in (" + std::to_string(box.left) + ", " + std::to_string(box.top) +
               ")-(" + std::to_string(box.right) + ", " + std::to_string(box.bottom) + ")";
    }
    bool screenAsBefore(DWORD timeoutMs)
    {
        return waitUntil([&] { return screenArea(kWalkArea) == before_; }, timeoutMs);
    }
    // True when neither the walk's row nor the cursor changes for the time.
    bool nothingHappensFor(DWORD milliseconds)
    {
        return !waitUntil([&] { return screenArea(kWalkArea) != before_ || !at(cursor(), kRestingPlace); },
                          milliseconds);
    }

    std::unique_ptr<Process> program_;
    HWND frame_ = nullptr;
    Pixels before_;
};

}  // namespace

TEST_F(IdleAnimationTest, AfterTheIdlePeriodAFigureWalksToTheCursorAndPushesItAside)
{
    launchInFront("");
    ASSERT_TRUE(figureAppears(20000)) << "no figure within the 15-second idle period";
    ASSERT_TRUE(waitUntil([] { return cursor().x > kRestingPlace.x; }, 5000)) << "the cursor was not pushed";
    // The push moves the cursor one pixel right a step and, for a column that
    // leaves 1 when divided by 3, one pixel down with it. On a loaded machine
    // Wine's pointer can lag behind the steps and fall back to an older place,
    // so the push is judged by the farthest point it reached once the cursor
    // has been still for longer than a step takes.
    POINT farthest = cursor();
    POINT last = farthest;
    DWORD stillSince = GetTickCount();
    waitUntil(
        [&] {
            const POINT now = cursor();
            if (now.x > farthest.x) farthest = now;
            if (!at(now, last)) {
                last = now;
                stillSince = GetTickCount();
            }
            return GetTickCount() - stillSince >= 500;
        },
        8000);
    const int right = farthest.x - kRestingPlace.x;
    EXPECT_GE(right, 1) << "the cursor came to rest at (" << last.x << ", " << last.y << ")";
    EXPECT_LE(right, 98);
    EXPECT_EQ(farthest.y - kRestingPlace.y, right);
    EXPECT_TRUE(screenAsBefore(2000)) << "the figure left something behind: " << changedPart();
}

TEST_F(IdleAnimationTest, MovingTheMouseDuringTheWalkEndsTheSceneAndRestoresTheScreen)
{
    launchInFront("");
    idlePeriodPasses();
    ASSERT_TRUE(figureAppears(3000));
    const POINT elsewhere{300, 600};
    ASSERT_TRUE(restCursorAt(elsewhere));

    // Under Wine what is drawn on the screen reaches it about once a second.
    EXPECT_TRUE(screenAsBefore(2500)) << "the figure stayed on the screen: " << changedPart();
    EXPECT_FALSE(waitUntil([&] { return !at(cursor(), elsewhere); }, 2500)) << "the cursor was pushed anyway";
}

TEST_F(IdleAnimationTest, SwitchedOffNoFigureWalks)
{
    launchInFront("1");
    idlePeriodPasses();
    EXPECT_TRUE(nothingHappensFor(2500));
}

TEST_F(IdleAnimationTest, WithAnotherProgramInFrontNoFigureWalks)
{
    launchInFront("");
    HWND other = CreateWindowExA(0, "STATIC", "another program", WS_OVERLAPPED | WS_VISIBLE, 600, 100, 200, 100,
                                 nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(other, nullptr);
    SetForegroundWindow(other);
    ASSERT_TRUE(waitUntil(
        [&] {
            MSG message;
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
            return GetForegroundWindow() == other;
        },
        3000));
    ASSERT_TRUE(restCursorAt(kRestingPlace));
    before_ = screenArea(kWalkArea);
    idlePeriodPasses();
    EXPECT_TRUE(nothingHappensFor(2500));
    DestroyWindow(other);
}

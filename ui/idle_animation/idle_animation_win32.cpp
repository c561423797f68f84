// ui/idle_animation/idle_animation_win32.cpp — the scene's thread: a figure
// walks along the cursor's row to the cursor, then pushes it aside and flies
// off. It draws straight onto the screen and owns no window.
#include "ui/idle_animation/idle_animation_win32.h"

#include <atomic>
#include <vector>

#include "core/app_state.h"
#include "ui/idle_animation/figure_sprite_win32.h"
#include "ui/idle_animation/idle_animation_rules.h"
#include "ui/idle_animation/scene_sounds_win32.h"
#include "win32/gdi_holders_win32.h"

namespace {

// How many generations of parents a foreground window may be below the frame.
constexpr int kForegroundDepth = 4;
constexpr DWORD kStopWaitMs = 3000;

int figureCounter = 1;  // touched by the animation thread alone, one at a time
HANDLE animationThread = nullptr;
std::atomic<bool> stopRequested{false};

bool frameIsInFront(HWND frame)
{
    HWND window = GetForegroundWindow();
    for (int depth = 0; window && depth < kForegroundDepth; ++depth, window = GetParent(window))
        if (window == frame) return true;
    return false;
}

bool cursorStillAt(POINT place)
{
    POINT now{};
    return GetCursorPos(&now) && now.x == place.x && now.y == place.y;
}

// True when the figure reached the cursor; false when the user came back.
bool walkIn(FigureSprite& figure, const FigureSet& set, const std::vector<WalkStep>& steps, POINT cursor)
{
    for (const WalkStep& step : steps) {
        if (!appState().idleFlag || stopRequested) return false;
        figure.draw(step.x, step.y);
        if (step.footstep) playSceneSound(set.stepSound);
        Sleep(kWalkStepMs);
        if (step.arrival) {
            playSceneSound(set.arrivalSound);
            Sleep(kArrivalPauseMs);
        }
        figure.erase();
        if (!cursorStillAt(cursor)) return false;
    }
    return true;
}

void push(FigureSprite& figure, int column, int row, POINT cursor)
{
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    const int drift = pushDirection(cursor.x, cursor.y, height);
    POINT put = cursor;
    int reached = 0;
    for (int step = 1; step <= kPushSteps && !stopRequested; ++step) {
        put = {cursor.x + step, put.y + drift};
        SetCursorPos(put.x, put.y);
        reached = step;
        figure.draw(column, row);
        Sleep(kPushStepMs);
        figure.erase();
        if (!cursorStillAt(put)) break;
        row = nextFigureRow(row, height);
    }
    if (pushReachedRightEdge(cursor.x, reached, width)) {
        POINT now{};
        GetCursorPos(&now);
        SetCursorPos(cursorColumnAfterEdge(width), now.y);
    }
}

void playScene(const FigureSet& set)
{
    ScreenDc screen;
    FigureSprite figure(screen.dc(), set.figureBitmap, set.maskBitmap);
    if (!figure.ready()) return;
    appState().animationRunning = 1;
    POINT cursor{};
    GetCursorPos(&cursor);
    const std::vector<WalkStep> steps = walkInSteps(cursor.x, cursor.y);
    if (walkIn(figure, set, steps, cursor)) push(figure, pushStartColumn(steps), pushStartRow(steps, cursor.y), cursor);
}

DWORD WINAPI animate(LPVOID frameHandle)
{
    if (!frameIsInFront(static_cast<HWND>(frameHandle))) return 0;
    const FigureSet set = figureSetFor(figureCounter);
    figureCounter = nextFigureCounter(figureCounter);
    playScene(set);
    appState().animationRunning = 0;
    return 0;
}

void forgetFinishedThread()
{
    if (animationThread && WaitForSingleObject(animationThread, 0) == WAIT_OBJECT_0) {
        CloseHandle(animationThread);
        animationThread = nullptr;
    }
}

}  // namespace

void startIdleAnimation(HWND frame)
{
    forgetFinishedThread();
    if (animationThread) return;
    stopRequested = false;
    animationThread = CreateThread(nullptr, 0, animate, frame, 0, nullptr);
}

void stopIdleAnimation()
{
    if (!animationThread) return;
    stopRequested = true;
    WaitForSingleObject(animationThread, kStopWaitMs);
    CloseHandle(animationThread);
    animationThread = nullptr;
}

/*
 * Works out the idle scene as plain arithmetic on cursor position and screen size, with no state
 * kept between calls. The walk comes first; its last step then gives the column and row where the
 * push begins. Rows grow downwards, so a positive drift means down.
 */
#include "ui/idle_animation/idle_animation_rules.h"

#include "ui/idle_animation/idle_animation_ids.h"

namespace {

constexpr int kStepPixels = 5;
constexpr int kBobPixels = 5;
constexpr int kStartColumn = -29;
constexpr int kRowAboveCursor = 5;
constexpr int kEdgeRows = 80;
constexpr int kRightEdgeRoom = 5;
constexpr int kFlightPixels = 10;

int baseRow(int cursorY)
{
    return cursorY - kRowAboveCursor;
}

}  // namespace

FigureSet figureSetFor(int counter)
{
    switch (counter) {
    case 2: return {IDB_FIGURE2, IDB_FIGURE2_MASK, IDW_STEP2, IDW_ARRIVAL2};
    case 3: return {IDB_FIGURE3, IDB_FIGURE3_MASK, IDW_STEP3, IDW_ARRIVAL3};
    default: return {IDB_FIGURE1, IDB_FIGURE1_MASK, IDW_STEP1, IDW_ARRIVAL1};
    }
}

// An unexpected counter leads back to 1, so the cycle recovers by itself.
int nextFigureCounter(int counter)
{
    return counter == 1 ? 2 : counter == 2 ? 3 : 1;
}

std::vector<WalkStep> walkInSteps(int cursorX, int cursorY)
{
    std::vector<WalkStep> steps;
    const int distance = cursorX + 16;
    // Guarantees at least one step below: a distance of 10 gives 10 / 5 - 1 = 1. For cursorX 100
    // the distance is 116, giving 22 steps from column -29 to 76, and the push starts at 81.
    if (distance < 2 * kStepPixels) return steps;
    const int stepCount = distance / kStepPixels - 1;
    int column = kStartColumn;
    int counter = 1;
    for (int i = 1; i <= stepCount; ++i) {
        // The counter runs 1, 6, 11, 16, 21, so its remainder by 3 is zero at steps 2, 5, 8 and so
        // on.
        const bool bob = counter % 3 == 0;
        steps.push_back({column, baseRow(cursorY) + (bob ? kBobPixels : 0), bob, i == stepCount});
        counter += kStepPixels;
        column += kStepPixels;
    }
    return steps;
}

int pushStartColumn(const std::vector<WalkStep>& walk)
{
    return walk.empty() ? kStartColumn : walk.back().x + kStepPixels;
}

int pushStartRow(const std::vector<WalkStep>& walk, int cursorY)
{
    return walk.empty() ? baseRow(cursorY) + 1 : walk.back().y;
}

int pushDirection(int cursorX, int cursorY, int screenHeight)
{
    if (cursorY <= kEdgeRows) return 1;
    if (cursorY >= screenHeight - kEdgeRows) return -1;
    // C++ remainders can be negative, as on a screen left of the primary one: -1 % 3 is -1, which
    // becomes 2 here and so means up.
    const int remainder = ((cursorX % 3) + 3) % 3;
    return remainder == 0 ? 0 : remainder == 1 ? 1 : -1;
}

int nextFigureRow(int row, int screenHeight)
{
    return row < screenHeight / 2 ? row - kFlightPixels : row + kFlightPixels;
}

bool pushReachedRightEdge(int cursorX, int stepsReached, int screenWidth)
{
    return cursorX + stepsReached >= screenWidth - kRightEdgeRoom;
}

int cursorColumnAfterEdge(int screenWidth)
{
    return screenWidth / 3;
}

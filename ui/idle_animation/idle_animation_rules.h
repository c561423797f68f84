// The idle animation's scene, worked out without a window: which figure set
// comes next, where the figure stands at each step of its walk along the
// cursor's row, and how the push moves the cursor and the figure.
#pragma once

#include <vector>

// A figure, its mask and its two sounds, by resource number.
struct FigureSet {
    int figureBitmap;
    int maskBitmap;
    int stepSound;
    int arrivalSound;
};

// The set for the figure counter (1, 2 or 3; anything else counts as 1).
FigureSet figureSetFor(int counter);
// The counter after an animation with `counter`: 1, 2, 3, 1, ...
int nextFigureCounter(int counter);

constexpr int kFigureSize = 32;
constexpr int kWalkStepMs = 80;
constexpr int kArrivalPauseMs = 200;
constexpr int kPushSteps = 98;
constexpr int kPushStepMs = 10;

// One step of the walk-in: the figure's top-left corner, and the sounds.
struct WalkStep {
    int x;
    int y;
    bool footstep;  // the figure bobs down on this step
    bool arrival;   // the last step, next to the cursor
};

// The walk from the left edge of the screen to the cursor at (x, y): five
// pixels a step, bobbing five pixels down every third step. Empty when the
// cursor is too near the left edge for a walk.
std::vector<WalkStep> walkInSteps(int cursorX, int cursorY);

// Where the figure stands when the push begins: the column after its last
// step and the row of that step (one pixel under the base row without a walk).
int pushStartColumn(const std::vector<WalkStep>& walk);
int pushStartRow(const std::vector<WalkStep>& walk, int cursorY);

// The cursor's drift per push step: 0, +1 (down) or -1 (up); near the top or
// the bottom of the screen always away from that edge.
int pushDirection(int cursorX, int cursorY, int screenHeight);
// The figure's next row while it flies off: 10 pixels away from the middle.
int nextFigureRow(int row, int screenHeight);
// A push that came within 5 pixels of the right edge puts the cursor back at
// one third of the screen width.
bool pushReachedRightEdge(int cursorX, int stepsReached, int screenWidth);
int cursorColumnAfterEdge(int screenWidth);

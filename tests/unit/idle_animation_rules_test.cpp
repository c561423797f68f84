// The idle scene's geometry: the walk to the cursor, the push and the order
// of the figure sets.
#include <gtest/gtest.h>

#include "ui/idle_animation/idle_animation_rules.h"

namespace {

// The fourth row repeats the first, which shows that the counter returns to its start after three
// sets.
TEST(IdleAnimationRules, FigureSetsComeInTurnWithTheirOwnBitmapsAndSounds)
{
    int counter = 1;
    const int figures[] = {175, 177, 179, 175};
    const int masks[] = {176, 178, 180, 176};
    const int steps[] = {178, 177, 179, 178};
    const int arrivals[] = {181, 180, 182, 181};
    for (int i = 0; i < 4; ++i) {
        const FigureSet set = figureSetFor(counter);
        EXPECT_EQ(set.figureBitmap, figures[i]) << i;
        EXPECT_EQ(set.maskBitmap, masks[i]) << i;
        EXPECT_EQ(set.stepSound, steps[i]) << i;
        EXPECT_EQ(set.arrivalSound, arrivals[i]) << i;
        counter = nextFigureCounter(counter);
    }
    EXPECT_EQ(figureSetFor(0).figureBitmap, 175) << "a counter out of range starts again";
}

TEST(IdleAnimationRules, TheFigureWalksFromTheLeftEdgeToTheCursorBobbingEveryThirdStep)
{
    const std::vector<WalkStep> walk = walkInSteps(100, 300);
    ASSERT_EQ(walk.size(), 22u) << "N = (100 + 16) div 5 = 23: 22 steps";
    EXPECT_EQ(walk.front().x, -29);
    // The 22nd step is at x = 76, and the push starts one stride further, at 81.
    EXPECT_EQ(walk.back().x, -29 + 21 * 5);
    for (std::size_t i = 0; i < walk.size(); ++i) {
        SCOPED_TRACE(i + 1);
        // the step counter runs 1, 6, 11, ...: a multiple of 3 on steps 2, 5, 8, ...
        const bool bob = (1 + 5 * i) % 3 == 0;
        EXPECT_EQ(walk[i].footstep, bob);
        EXPECT_EQ(walk[i].y, bob ? 300 : 295);
        EXPECT_EQ(walk[i].arrival, i == 21) << "the arrival sound on the 22nd step only";
    }
    EXPECT_EQ(pushStartColumn(walk), -29 + 22 * 5);
    // On the last step the counter is 1 + 5 * 21 = 106, no multiple of 3, so the push starts at
    // row 295, not 300.
    EXPECT_EQ(pushStartRow(walk, 300), walk.back().y);
}

TEST(IdleAnimationRules, WalksOfCursorsNearTheLeftEdge)
{
    struct Case {
        int cursorX;
        std::size_t steps;
    };
    // There are (x + 16) div 5 - 1 steps, and none when that is not positive: x = -6 gives 10 div
    // 5 - 1 = 1, x = -7 gives 9 div 5 - 1 = 0.
    for (const Case& c : {Case{0, 2}, Case{-5, 1}, Case{-6, 1}, Case{-7, 0}, Case{-40, 0}, Case{4, 3}}) {
        EXPECT_EQ(walkInSteps(c.cursorX, 200).size(), c.steps) << "cursor at x = " << c.cursorX;
    }
    const std::vector<WalkStep> none = walkInSteps(-20, 200);
    EXPECT_EQ(pushStartColumn(none), -29);
    EXPECT_EQ(pushStartRow(none, 200), 196) << "one pixel under the base row without a walk";
}

TEST(IdleAnimationRules, ThePushDriftsByTheColumnAndAwayFromTheTopAndBottomEdges)
{
    struct Case {
        int x;
        int y;
        int direction;
    };
    const int height = 768;
    // Columns 99, 100 and 101 leave remainders 0, 1 and 2 by 3 and drift 0, 1 and -1. Rows up to
    // 80 override this with 1, and rows from 768 - 80 = 688 with -1; rows 81 and 687 still follow
    // the column.
    for (const Case& c : {Case{99, 400, 0}, Case{100, 400, 1}, Case{101, 400, -1}, Case{99, 80, 1}, Case{101, 10, 1},
                          Case{99, 688, -1}, Case{100, 767, -1}, Case{101, 81, -1}, Case{100, 687, 1}}) {
        EXPECT_EQ(pushDirection(c.x, c.y, height), c.direction) << c.x << ", " << c.y;
    }
}

TEST(IdleAnimationRules, TheFigureFliesAwayFromTheMiddleAndAPushAtTheRightEdgeSendsTheCursorBack)
{
    // Rows above the middle, 384, move up by 10; the middle row itself already moves down.
    EXPECT_EQ(nextFigureRow(100, 768), 90);
    EXPECT_EQ(nextFigureRow(383, 768), 373);
    EXPECT_EQ(nextFigureRow(384, 768), 394);
    EXPECT_FALSE(pushReachedRightEdge(100, 98, 1024));
    // The edge counts as reached at 1000 + 19 = 1019, 5 short of the width; 1018 is not enough.
    // The cursor then goes back to a third of the width, 1024 div 3 = 341.
    EXPECT_TRUE(pushReachedRightEdge(1000, 19, 1024));
    EXPECT_FALSE(pushReachedRightEdge(1000, 18, 1024));
    EXPECT_EQ(cursorColumnAfterEdge(1024), 341);
}

}  // namespace

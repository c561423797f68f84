/*
 * Checks how a time in tenths of a second is split into hours, minutes and seconds and joined
 * again. Splitting drops the odd tenth, and joining limits the result to the int range.
 */
#include "operations/synchronize/sync_point_value.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

struct ClockCase {
    int value;
    int hours, minutes, seconds;
    int joined;  // the value the three boxes give back
};

TEST(SyncPointValueTest, ClockTabSplitsAndJoinsWithoutTheTenths)
{
    // 12345 is 20 * 600 + 34 * 10 + 5, and the 5 has no box.
    const ClockCase cases[] = {
        {12345, 0, 20, 34, 12340},  // the tenth is lost
        {36000, 1, 0, 0, 36000},    // hours from 36000 on
        {35999, 0, 59, 59, 35990}, {600, 0, 1, 0, 600}, {599, 0, 0, 59, 590}, {0, 0, 0, 0, 0},
    };
    for (const ClockCase& c : cases) {
        SCOPED_TRACE(c.value);
        const ClockParts parts = clockPartsOf(c.value);
        EXPECT_EQ(parts.hours, c.hours);
        EXPECT_EQ(parts.minutes, c.minutes);
        EXPECT_EQ(parts.seconds, c.seconds);
        EXPECT_EQ(valueOfClockParts(parts.hours, parts.minutes, parts.seconds), c.joined);
    }
}

TEST(SyncPointValueTest, HugeClockBoxesAreHeldToTheIntRange)
{
    EXPECT_EQ(valueOfClockParts(INT_MAX, 0, 0), INT_MAX);
    EXPECT_EQ(valueOfClockParts(0, INT_MAX, INT_MAX), INT_MAX);
    EXPECT_EQ(valueOfClockParts(-100000, 0, 0), INT_MIN);
    // This makes 2147483400, only 247 below INT_MAX, and must come through unlimited.
    EXPECT_EQ(valueOfClockParts(59652, 19, 0), 59652 * 36000 + 19 * 600);
}

}  // namespace

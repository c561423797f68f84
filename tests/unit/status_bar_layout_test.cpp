/*
 * Checks the status bar's arithmetic on plain numbers: where the fields end, which field a click
 * hits, how the CPU load follows from two readings, and which text id a random number picks. The
 * tests share only the two constant field widths, so they can run in any order.
 */
#include "shell/status_bar/status_bar_layout.h"

#include <gtest/gtest.h>

namespace {

const StatusFieldWidths kWidths{80, 70};  // line field, CPU field

}  // namespace

TEST(StatusBarLayout, NormalLayoutEndsTheFieldsBeforeTheCpuAndLineWidths)
{
    // Right edges: 1000 - 80 - 70 = 850, then 1000 - 80 = 920; -1 lets the last field run to the
    // end of the bar.
    EXPECT_EQ(normalStatusParts(1000, kWidths), (std::vector<int>{850, 920, -1}));
}

TEST(StatusBarLayout, ATipWidensTheFirstFieldOnlyWhenItDoesNotFit)
{
    struct Case {
        int tipWidth;
        std::vector<int> parts;
        bool widened;
    };
    // A widened first field leaves 70 at the right: 1000 - 70 = 930. A tip of 931 no longer fits
    // there, so a single field remains.
    const Case cases[] = {
        {850, {850, 920, -1}, false},  // fits exactly
        {851, {930, -1}, true},        // covers the line display
        {930, {930, -1}, true},
        {931, {-1}, true},  // covers everything
    };
    for (const Case& c : cases) {
        const TipLayout layout = tipStatusParts(1000, c.tipWidth, kWidths);
        EXPECT_EQ(layout.parts, c.parts) << c.tipWidth;
        EXPECT_EQ(layout.widened, c.widened) << c.tipWidth;
    }
}

TEST(StatusBarLayout, ClicksAreMappedToTheFieldsOfTheNormalLayout)
{
    EXPECT_EQ(statusFieldAt(0, 1000, kWidths), 0);
    EXPECT_EQ(statusFieldAt(849, 1000, kWidths), 0);
    // Both edges, 850 and 920, count as the middle field.
    EXPECT_EQ(statusFieldAt(850, 1000, kWidths), 1);
    EXPECT_EQ(statusFieldAt(920, 1000, kWidths), 1);
    EXPECT_EQ(statusFieldAt(921, 1000, kWidths), 2);
}

TEST(CpuMeter, TextAndRaisedStyle)
{
    EXPECT_EQ(cpuMeterText(7), "CPU: 7%");
    EXPECT_EQ(cpuMeterText(100), "CPU: 100%");
    EXPECT_FALSE(cpuMeterRaised(60));
    EXPECT_TRUE(cpuMeterRaised(61));
}

TEST(CpuMeter, LoadIsTheBusyShareOfKernelAndUserTime)
{
    // The order is idle, kernel, user.
    const ProcessorTimes start{1000, 3000, 500};
    // 400 of idle within 800 kernel (idle included) and 200 user: 600 of 1000 busy.
    EXPECT_EQ(processorLoadPercent(start, {1400, 3800, 700}), 60);
    EXPECT_EQ(processorLoadPercent(start, {2000, 4000, 500}), 0);     // all idle
    EXPECT_EQ(processorLoadPercent(start, {1000, 3500, 1000}), 100);  // none idle
    EXPECT_EQ(processorLoadPercent(start, start), 0);                 // no time passed
    EXPECT_EQ(processorLoadPercent(start, {0, 0, 0}), 0);             // counters reset
}

TEST(Tips, RandomNumbersPickTextsOneSeventyToOneSeventyEight)
{
    EXPECT_EQ(tipTextId(0), 170);
    EXPECT_EQ(tipTextId(8), 178);
    EXPECT_EQ(tipTextId(9), 170);
    // 32767 % 9 is 7, so this is text 177.
    EXPECT_EQ(tipTextId(32767), 170 + 32767 % 9);
}

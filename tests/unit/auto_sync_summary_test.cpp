// What an alignment tells: the lines the command line prints and the short
// form the progress window's six lines hold.
#include "operations/work/auto_sync/alignment_summary.h"

#include <string>
#include <vector>

#include "tests/unit/test_support.h"

namespace {

class AlignmentSummaryTest : public SubliraTest {};

TEST_F(AlignmentSummaryTest, NamesTheRatioEachBlockWhereItBeginsAndTheConfidence)
{
    Alignment alignment;
    alignment.ratio = 23.976 / 25;
    alignment.confidence = 0.874;
    // The third value is the offset in milliseconds: -7000.94 is shown as -7.001 s. The printed
    // times come from lineStarts instead: 2066185 ms would read 0:34:26.185, not the 1:02:03.456
    // expected for the second block.
    alignment.blocks = {{0, 57191, -7000.94, 100}, {100, 2066185, 12300, 50}};
    const std::vector<double> starts(150, 0.0);
    std::vector<double> lineStarts = starts;
    lineStarts[0] = 57191;
    lineStarts[100] = 3723456;
    EXPECT_EQ(alignmentSummary(alignment, 2, lineStarts),
              (std::vector<std::string>{"Frame-rate ratio: 0.959040 (23.976/25)",
                                        "From line 2 (0:00:57.191): offset -7.001 s",
                                        "From line 102 (1:02:03.456): offset +12.300 s", "Confidence: 87 %"}));
}

TEST_F(AlignmentSummaryTest, ValuesAreShownAsTheUserReadsThem)
{
    EXPECT_EQ(ratioText(1.0), "1.000000");
    EXPECT_EQ(ratioText(25 / 23.976), "1.042709 (25/23.976)");
    // The name is chosen by nearness, not equality: 0.96 times 1.000001 prints as 0.960001 and
    // still gets (24/25), while 1.02 gets no name.
    EXPECT_EQ(ratioText(24 / 25.0 * 1.000001), "0.960001 (24/25)") << "a fitted ratio next to a usual one";
    EXPECT_EQ(ratioText(1.02), "1.020000");
    EXPECT_EQ(offsetText(7300), "+7.300");
    EXPECT_EQ(offsetText(-12600.4), "-12.600");
    EXPECT_EQ(clockText(3723456), "1:02:03.456");
    EXPECT_EQ(percentText(0.966), "97 %");
}

TEST_F(AlignmentSummaryTest, TheProgressWindowGetsAtMostFourBlockLines)
{
    const std::vector<std::string> few = {"ratio", "block 1", "block 2", "confidence"};
    EXPECT_EQ(shortSummary(few), "ratio\r\nblock 1\r\nblock 2\r\nconfidence");
    const std::vector<std::string> many = {"ratio",   "block 1", "block 2",   "block 3",
                                           "block 4", "block 5", "confidence"};
    // With five blocks the first two and the last stay, and one line of dots stands for blocks 3
    // and 4, so the text keeps to six lines.
    EXPECT_EQ(shortSummary(many), "ratio\r\nblock 1\r\nblock 2\r\n...\r\nblock 5\r\nconfidence");
}

}  // namespace

// The MicroDVD frame-rate line: "{1}{1}" and a number alone.
#include <gtest/gtest.h>

#include "formats/frame_rate_record.h"

TEST(FrameRateRecord, OnlyFrameOneAndANumberAloneDeclareARate)
{
    const struct {
        int start;
        int end;
        const char* text;
        double rate;  // 0: no rate declared
    } cases[] = {
        {1, 1, "23.976\r\n", 23.976}, {1, 1, "25\n", 25},  {1, 1, "29.97", 29.97}, {1, 1, "0\r\n", 0},  // not above 0
        {1, 1, "23,976\r\n", 0},      // a comma: a text
        {1, 1, "23.976 fps\r\n", 0},  // more than the number
        {1, 1, "Hello\r\n", 0},       {1, 2, "25\r\n", 0}, {0, 1, "25\r\n", 0},    {1, 1, ".5\r\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double rate = 0;
        const bool declares = isFrameRateRecord(StandardLine{c.start, c.end, c.text}, &rate);
        EXPECT_EQ(declares, c.rate > 0);
        if (declares) {
            EXPECT_DOUBLE_EQ(rate, c.rate);
        }
    }
}

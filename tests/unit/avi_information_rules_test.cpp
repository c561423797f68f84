/*
 * Checks how the figures of an AVI file are turned into text for display. A table of rate and
 * scale pairs goes through framesPerSecondText, and one filled AviFileFacts goes through
 * aviFieldTexts, whose frame rate must match the table's for the same pair.
 */
#include "video/avi_information/avi_information_rules.h"

#include "tests/unit/test_support.h"

namespace {

const std::string kFixtures = std::string(SUBLIRA_SOURCE_DIR) + "/tests/fixtures/";

struct RateCase {
    std::uint32_t rate;
    std::uint32_t scale;
    const char* shown;
};

void PrintTo(const RateCase& c, std::ostream* out)
{
    *out << c.rate << " / " << c.scale;
}

class AviFrameRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(AviFrameRate, IsRateOverScaleWithSixDecimalsOrNothing)
{
    const RateCase& c = GetParam();
    EXPECT_EQ(framesPerSecondText(c.rate, c.scale), c.shown);
}

// A scale of 0 gives an empty text instead of a division by zero, and a rate of 0 is empty too.
// The tiny rate 1 / 4294967295 is still a rate and shows as 0.000000.
const RateCase kRates[] = {
    {25, 1, "25.000000"},
    {30000, 1001, "29.970030"},
    {24000, 1001, "23.976024"},
    {1000000, 40000, "25.000000"},
    {4294967295u, 1, "4294967295.000000"},  // the rate is unsigned
    {1, 4294967295u, "0.000000"},
    {25, 0, ""},
    {0, 1, ""},
    {0, 0, ""},
};
INSTANTIATE_TEST_SUITE_P(Rates, AviFrameRate, ::testing::ValuesIn(kRates));

TEST(AviFields, AreUnsignedDecimalsAndTheFileTypeAsReported)
{
    AviFileFacts facts;
    facts.maxBytesPerSecond = 3600;
    facts.streams = 2;
    facts.width = 720;
    facts.height = 576;
    facts.scale = 1001;
    facts.rate = 30000;
    // The largest 32-bit value: taken as signed it would show as -1.
    facts.length = 4294967295u;
    facts.fileType = "AVI-default-filehandler";
    const AviFieldTexts texts = aviFieldTexts(facts);
    EXPECT_EQ(texts.maxBytesPerSecond, "3600");
    EXPECT_EQ(texts.streams, "2");
    EXPECT_EQ(texts.width, "720");
    EXPECT_EQ(texts.height, "576");
    EXPECT_EQ(texts.scale, "1001");
    EXPECT_EQ(texts.rate, "30000");
    EXPECT_EQ(texts.framesPerSecond, "29.970030");
    EXPECT_EQ(texts.length, "4294967295");
    EXPECT_EQ(texts.fileType, "AVI-default-filehandler");
}

}  // namespace

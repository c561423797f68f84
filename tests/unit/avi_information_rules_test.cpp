/*
 * Checks how AVI facts become display text and how a file is scanned for streams whose rate or
 * scale is zero. The text cases use plain numbers; the scan cases use fixture files and damaged
 * copies written to the test's folder.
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

// GoogleTest finds this by its name and prints a failing row as "30000 / 1001" instead of as raw
// bytes.
void PrintTo(const RateCase& c, std::ostream* out) { *out << c.rate << " / " << c.scale; }

class AviFrameRate : public ::testing::TestWithParam<RateCase> {};

TEST_P(AviFrameRate, IsRateOverScaleWithSixDecimalsOrNothing)
{
    const RateCase& c = GetParam();
    // The sixth decimal is rounded: 30000 / 1001 is 29.97002997..., shown as "29.970030".
    EXPECT_EQ(framesPerSecondText(c.rate, c.scale), c.shown);
}

// A zero on either side gives empty text, whereas 1 / 4294967295 is a real rate that merely rounds
// to "0.000000".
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
    // The largest 32-bit value, which would come out as -1 if it were formatted as signed.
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

using AviStreamHeaders = SubliraTest;

TEST_F(AviStreamHeaders, AZeroScaleOrRateIsFoundBeforeTheLibrarySeesTheFile)
{
    // Two sound files come first, so a scan that reported every file would fail.
    EXPECT_FALSE(hasStreamWithoutRate(kFixtures + "avi_25_fps.avi"));
    EXPECT_FALSE(hasStreamWithoutRate(kFixtures + "avi_30000_1001.avi"));
    EXPECT_TRUE(hasStreamWithoutRate(kFixtures + "avi_scale_zero.avi"));
    EXPECT_TRUE(hasStreamWithoutRate(kFixtures + "avi_rate_zero.avi"));
}

TEST_F(AviStreamHeaders, FilesThatAreNoAviOrAreCutShortAreLeftToTheLibrary)
{
    // The cut copies come from a file that is reported when whole, so each false below is due to
    // the damage alone.
    const std::string whole = readFile(kFixtures + "avi_scale_zero.avi");
    // Makes sure that the cut at 120 bytes really shortens the file and that the bytes replaced at
    // offset 28 exist.
    ASSERT_GT(whole.size(), 200u);
    // Cut inside the stream header, before its scale.
    EXPECT_FALSE(hasStreamWithoutRate(writeFile("cut.avi", whole.substr(0, 120))));
    EXPECT_FALSE(hasStreamWithoutRate(writeFile("head_only.avi", whole.substr(0, 12))));
    EXPECT_FALSE(hasStreamWithoutRate(writeFile("empty.avi", "")));
    EXPECT_FALSE(hasStreamWithoutRate(writeFile("text.avi", "RIFF is not enough\r\n")));
    EXPECT_FALSE(hasStreamWithoutRate(path("missing.avi")));
    // The main header claiming more bytes than the file has ends the scan.
    std::string huge = whole;
    // Offset 28 holds the size of the main header's chunk, after 12 bytes of RIFF header, 12 of
    // list header and the chunk's 4-byte name. Read as little-endian the new bytes are 2147483647,
    // so a scan that added this size to its position without a check would leave the file.
    huge.replace(28, 4, std::string("\xff\xff\xff\x7f", 4));
    EXPECT_FALSE(hasStreamWithoutRate(writeFile("huge.avi", huge)));
}

}  // namespace

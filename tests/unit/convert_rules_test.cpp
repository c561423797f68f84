/*
 * Checks the rules a conversion follows before it touches subtitles. A frame rate goes through two
 * steps: frameRateFromText reads the text as a double, and conversionFactorOf decides whether that
 * number can be used and hands it on as a float. Other tests go through pairs of formats, to see
 * which lose their end times and which need a frame rate. The last one places the SSA panel in the
 * widened dialog.
 */
#include "operations/convert/convert_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "formats/format_handler.h"

namespace {

struct FrameRateCase {
    const char* text;
    double read;    // what the box's rule reads
    bool accepted;  // whether a conversion may use it
};

// GoogleTest finds this function by the type of its argument and prints the text of a failing case
// instead of its raw bytes.
void PrintTo(const FrameRateCase& c, std::ostream* out)
{
    *out << '"' << c.text << '"';
}

class FrameRateBox : public ::testing::TestWithParam<FrameRateCase> {};

TEST_P(FrameRateBox, ReadsTheWholeNumberAndRefusesWhatNoConversionCanUse)
{
    const FrameRateCase& c = GetParam();
    const double read = frameRateFromText(c.text);
    EXPECT_DOUBLE_EQ(read, c.read);
    // No accepted rate is negative, so a factor still at -1 shows that a refusal wrote nothing.
    float factor = -1.0f;
    EXPECT_EQ(conversionFactorOf(read, factor), c.accepted);
    if (c.accepted)
        EXPECT_FLOAT_EQ(factor, static_cast<float>(c.read));
    else
        EXPECT_EQ(factor, -1.0f) << "a refused value leaves the factor alone";
}

const std::string kThirtyEightBlanks(38, ' ');

// Refusal comes at either step. Text that is no whole number reads as 0, and 0 is refused; -5,
// 1e39 and 1e-50 are read as they stand and refused only as factors.
const FrameRateCase kFrameRates[] = {
    {"25.00000", 25.0, true},
    {"23.976", 23.976, true},
    {"29.970030", 29.97003, true},
    {"  +30", 30.0, true},
    {"\t24 ", 24.0, true},
    {".5", 0.5, true},
    {"5.", 5.0, true},
    {"2.5e1", 25.0, true},
    // Text after the number is no part of a rate: refused, never read in part.
    {"23,976", 0.0, false},  // text 0074 asks for "." in place of ","
    {"25,5", 0.0, false},
    {"\t24fps", 0.0, false},
    {"2.5E+1x", 0.0, false},
    {"25e", 0.0, false},
    {"25e-", 0.0, false},
    {"25 25", 0.0, false},
    {"0", 0.0, false},
    {"0.000", 0.0, false},
    {"abc", 0.0, false},
    {"", 0.0, false},
    {".", 0.0, false},
    {"-", 0.0, false},
    {"-5", -5.0, false},
    {"- 5", 0.0, false},
    {",5", 0.0, false},
    {"inf", 0.0, false},
    {"infinity", 0.0, false},
    {"nan", 0.0, false},
    {"0x19", 0.0, false},     // no hexadecimal: the number is the 0 before the x
    {"1e39", 1e39, false},    // beyond a float
    {"1e-50", 1e-50, false},  // a float holds it as 0
    {"1e400", HUGE_VAL, false},
};
INSTANTIATE_TEST_SUITE_P(Texts, FrameRateBox, ::testing::ValuesIn(kFrameRates));

TEST(FrameRateBoxLength, TheWholeTextIsReadHoweverLong)
{
    // The three texts are 40, 41 and 44 characters long, with the number at the very end, so a
    // reader that stopped early would lose digits.
    EXPECT_DOUBLE_EQ(frameRateFromText(kThirtyEightBlanks + "25"), 25.0);
    EXPECT_DOUBLE_EQ(frameRateFromText(kThirtyEightBlanks + " 25"), 25.0);
    EXPECT_DOUBLE_EQ(frameRateFromText(kThirtyEightBlanks + "  25.5"), 25.5);
}

TEST(ConvertFormats, EndTimesAreLostOnlyFromFormatsThatKeepThemToTheClockAndSubViewer1Formats)
{
    // The expected answer depends on direction: Srt to Clock1 loses end times, Clock1 to Srt does
    // not, as the source had none to lose.
    const int keepers[] = {MicroDvd, Mpl2, Srt, Ssa, SubViewer2};
    const int droppers[] = {Clock2, Clock1, SubViewer1};
    for (int source = Clock2; source <= SubViewer2; ++source) {
        for (int target = Clock2; target <= SubViewer2; ++target) {
            bool expected = false;
            for (int keeper : keepers)
                for (int dropper : droppers) expected = expected || (source == keeper && target == dropper);
            EXPECT_EQ(losesEndTimes(source, target), expected) << source << " -> " << target;
        }
    }
}

// MicroDVD counts in frames and the other formats in time, so going from one to the other takes a
// rate.
TEST(ConvertFormats, AFrameRateIsNeededWhenMicroDvdIsOnEitherSide)
{
    EXPECT_TRUE(needsFrameRate(MicroDvd, Srt));
    EXPECT_TRUE(needsFrameRate(Srt, MicroDvd));
    EXPECT_TRUE(needsFrameRate(MicroDvd, Clock1));
    EXPECT_FALSE(needsFrameRate(Srt, Ssa));
    EXPECT_FALSE(needsFrameRate(Mpl2, Clock2));
}

TEST(SsaPanelGeometry, TheDialogGrowsBothWaysAndThePanelFillsTheNewRightPart)
{
    const ScreenRect dialog{200, 100, 674, 461};
    const ScreenRect widened = widenedForSsaPanel(dialog);
    // The width grows from 474 to 744, by 135 on each side, so the dialog keeps its centre; top
    // and bottom stay.
    EXPECT_EQ(widened.left, 65);
    EXPECT_EQ(widened.right, 809);
    EXPECT_EQ(widened.top, 100);
    EXPECT_EQ(widened.bottom, 461);

    const ScreenRect panel = ssaPanelPlace(widened);
    // The panel is 255 wide and ends 15 before the right edge at 809. It starts 30 below the top
    // and is 40 lower than the dialog's height of 361, which gives 321.
    EXPECT_EQ(panel.left, 539);
    EXPECT_EQ(panel.right, 794);
    EXPECT_EQ(panel.top, 130);
    EXPECT_EQ(panel.bottom, 130 + 361 - 40);

    // Laid out from the right, the panel fills the new left part instead.
    const ScreenRect mirrored = ssaPanelPlace(widened, true);
    // The same 15 and 255 counted from the left edge: 65 + 15 = 80, and 80 + 255 = 335.
    EXPECT_EQ(mirrored.left, 80);
    EXPECT_EQ(mirrored.right, 335);
    EXPECT_EQ(mirrored.top, 130);
    EXPECT_EQ(mirrored.bottom, panel.bottom);
}

}  // namespace

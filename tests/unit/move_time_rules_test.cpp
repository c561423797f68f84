// The move-time dialogs' scroll arithmetic, summaries and shifts, as tables.
#include "operations/move_time/move_time_rules.h"

#include <gtest/gtest.h>

#include "formats/format_handler.h"

namespace {

// The rules take the scroll request as a plain int, so the named values are converted once here
// for use in the tables.
constexpr int kLineLeft = static_cast<int>(ScrollRequest::LineLeft);
constexpr int kLineRight = static_cast<int>(ScrollRequest::LineRight);
constexpr int kPageLeft = static_cast<int>(ScrollRequest::PageLeft);
constexpr int kPageRight = static_cast<int>(ScrollRequest::PageRight);
constexpr int kThumbPosition = static_cast<int>(ScrollRequest::ThumbPosition);
constexpr int kThumbTrack = static_cast<int>(ScrollRequest::ThumbTrack);
// This request and the next are given as plain numbers and stand for those the bars must ignore.
constexpr int kEndScroll = 8;  // SB_ENDSCROLL
constexpr int kTop = 6;        // SB_TOP

// One scroll event on a clock bar: value is the position before it, thumb matters to the two thumb
// requests, and hoursMax limits the hours bar alone.
struct ClockCase {
    const char* name;
    ClockBar bar;
    int value;
    int request;
    int thumb;
    int hoursMax;
    int expected;  // -1: nothing changes
};

// GoogleTest calls this to print a parameter, so a failure shows the case's name.
void PrintTo(const ClockCase& c, std::ostream* out)
{
    *out << c.name;
}

class ClockBarScroll : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockBarScroll, GivesTheNewValue)
{
    const ClockCase& c = GetParam();
    const std::optional<int> next = clockBarValue(c.bar, c.value, c.request, c.thumb, c.hoursMax);
    // Nothing changed comes back as an empty optional, which differs from an unchanged value: a
    // line left at 0 still gives 0.
    if (c.expected < 0) {
        EXPECT_FALSE(next.has_value());
    } else {
        ASSERT_TRUE(next.has_value());
        EXPECT_EQ(*next, c.expected);
    }
}

constexpr ClockBar S = ClockBar::Seconds;
constexpr ClockBar M = ClockBar::Minutes;
constexpr ClockBar H = ClockBar::Hours;

// A page is 10 on the seconds and minutes bars but 2 on the hours bar, and results are held to the
// bar's range. So seconds 5 becomes 15, while 55 would become 65 and stops at 59. An hours thumb
// at 9 with a limit of 2 gives 2, yet minutes go from 58 to 59 under that same limit.
const ClockCase kClockCases[] = {
    {"seconds_line_right", S, 0, kLineRight, 0, 5, 1},
    {"seconds_line_left_stops_at_zero", S, 0, kLineLeft, 0, 5, 0},
    {"seconds_page_right", S, 5, kPageRight, 0, 5, 15},
    {"seconds_page_right_stops_at_59", S, 55, kPageRight, 0, 5, 59},
    {"minutes_page_left_stops_at_zero", M, 4, kPageLeft, 0, 5, 0},
    {"minutes_thumb_position", M, 0, kThumbPosition, 42, 5, 42},
    {"minutes_thumb_track", M, 10, kThumbTrack, 17, 5, 17},
    {"minutes_thumb_past_59_is_held", M, 10, kThumbTrack, 70, 5, 59},
    {"hours_page_right_moves_two", H, 0, kPageRight, 0, 5, 2},
    {"hours_page_left_moves_two", H, 3, kPageLeft, 0, 5, 1},
    {"hours_page_right_stops_at_srt_limit", H, 4, kPageRight, 0, 5, 5},
    {"hours_line_right_stops_at_limit", H, 5, kLineRight, 0, 5, 5},
    {"hours_thumb_held_to_limit", H, 0, kThumbPosition, 9, 2, 2},
    {"hours_limit_does_not_hold_minutes", M, 58, kLineRight, 0, 2, 59},
    {"end_scroll_changes_nothing", S, 7, kEndScroll, 0, 5, -1},
    {"top_changes_nothing", H, 3, kTop, 0, 5, -1},
};

// The case names become part of the test names, so they must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, ClockBarScroll, ::testing::ValuesIn(kClockCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MoveTimeRules, HoursLimitFollowsTheFormat)
{
    const std::pair<int, int> limits[] = {{Clock2, 9},     {Clock1, 8}, {Srt, 5},
                                          {SubViewer1, 4}, {Ssa, 3},    {SubViewer2, 2}};
    for (const auto& [format, limit] : limits) EXPECT_EQ(hoursLimit(format), limit) << "format " << format;
}

// Runs over the format numbers 1 to 8 and demands the exact answer for each, so a format that
// wrongly gets the count dialog fails as well as one that misses it.
TEST(MoveTimeRules, OnlyMicroDvdAndMpl2CountTheirShift)
{
    for (int format = 1; format <= 8; ++format)
        EXPECT_EQ(usesCountDialog(format), format == MicroDvd || format == Mpl2) << "format " << format;
}

// Steps are 1 for a line and 10 for a page. From 5 a page left would give -5 and is held at 0,
// while 30000 may still step to 30001.
TEST(MoveTimeRules, CountBarStepsAndHoldsAtZeroOnly)
{
    EXPECT_EQ(countBarValue(0, kLineRight, 0), 1);
    EXPECT_EQ(countBarValue(5, kPageLeft, 0), 0);
    EXPECT_EQ(countBarValue(20, kPageRight, 0), 30);
    EXPECT_EQ(countBarValue(0, kThumbTrack, 25000), 25000);
    EXPECT_EQ(countBarValue(30000, kLineRight, 0), 30001) << "only the bar's own range holds it from above";
    EXPECT_FALSE(countBarValue(3, kEndScroll, 0).has_value());
}

// Digits are read as a number and held to 30000, with held telling that the typed value was
// larger. Empty text counts as 0, and a sign, space, letter or comma makes it no count. 4294967296
// is 2 to the power of 32, which would wrap to 0 in 32 bits and must still come out as 30000.
TEST(MoveTimeRules, TypedCountIsDigitsAloneHeldToTheBarsRange)
{
    struct Case {
        const char* typed;
        int value;  // -1: not a count
        bool held;
    };
    const Case cases[] = {
        {"", 0, false},          {"0", 0, false},        {"25", 25, false},      {"007", 7, false},
        {"30000", 30000, false}, {"30001", 30000, true}, {"99999", 30000, true}, {"4294967296", 30000, true},
        {"-5", -1, false},       {"+5", -1, false},      {"1 2", -1, false},     {"12a", -1, false},
        {"2,5", -1, false},
    };
    for (const Case& c : cases) {
        const std::optional<TypedCount> typed = typedCount(c.typed);
        if (c.value < 0) {
            EXPECT_FALSE(typed.has_value()) << "'" << c.typed << "'";
            // There is no value to look at in a refused text, so the checks that dereference it
            // are skipped.
            continue;
        }
        ASSERT_TRUE(typed.has_value()) << "'" << c.typed << "'";
        EXPECT_EQ(typed->value, c.value) << "'" << c.typed << "'";
        EXPECT_EQ(typed->held, c.held) << "'" << c.typed << "'";
    }
}

// A summary made from amounts has a space after the sign, the initial one for a count has none.
// withDirection changes just the sign and keeps the rest as it stands, so both forms pass through
// it, and an empty summary stays empty.
TEST(MoveTimeRules, SummariesShowDirectionAndAmount)
{
    EXPECT_EQ(clockSummary(true, 0, 0, 0), "+ 00:00:00");
    EXPECT_EQ(clockSummary(false, 1, 5, 30), "- 01:05:30");
    EXPECT_EQ(clockSummary(true, 9, 59, 7), "+ 09:59:07");
    EXPECT_EQ(countSummary(true, 25, "frames"), "+ 25 frames");
    EXPECT_EQ(countSummary(false, 300, "TPOS"), "- 300 TPOS");
    EXPECT_EQ(initialCountSummary("frames"), "+0 frames");
    EXPECT_EQ(withDirection("+ 00:00:02", false), "- 00:00:02");
    EXPECT_EQ(withDirection("-0 TPOS", true), "+0 TPOS");
    EXPECT_EQ(withDirection("", true), "");
}

// Clock shifts are in tenths of a second: 2 seconds give 20, and 1:05:30 gives 36000 + 3000 + 300
// = 39300, negative when moving earlier. A count shift keeps its unit and takes just the sign.
TEST(MoveTimeRules, ShiftsAreSignedByDirection)
{
    EXPECT_EQ(clockShift(true, 0, 0, 2), 20);
    EXPECT_EQ(clockShift(false, 0, 0, 2), -20);
    EXPECT_EQ(clockShift(false, 1, 5, 30), -(36000 + 3000 + 300));
    EXPECT_EQ(clockShift(true, 9, 59, 59), 9 * 36000 + 59 * 600 + 590);
    EXPECT_EQ(countShift(true, 25), 25);
    EXPECT_EQ(countShift(false, 25), -25);
}

}  // namespace

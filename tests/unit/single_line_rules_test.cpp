// The line rules of the four single-line formats on string literals.
#include "formats/reader_rules.h"

#include <gtest/gtest.h>

namespace {

struct LineCase {
    const char* name;
    SubtitleFormat format;
    std::string line;
    LineVerdict verdict;
    std::string standardLine;  // when recognised
};

void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << c.name;
}

// Two rules serve four formats: bracketLine is told which brackets to expect, clockLine how many
// digits the hours have.
LineRecord parse(const LineCase& c)
{
    switch (c.format) {
    case MicroDvd: return bracketLine(c.line, '{', '}');
    case Mpl2: return bracketLine(c.line, '[', ']');
    case Clock2: return clockLine(c.line, 2);
    // Clock1 comes through the default, so a case of another format added to the table would be
    // read by the Clock1 rule unless it gets its own label.
    default: return clockLine(c.line, 1);
    }
}

class SingleLineRule : public ::testing::TestWithParam<LineCase> {};

TEST_P(SingleLineRule, ReadsTheLine)
{
    const LineCase& c = GetParam();
    const LineRecord record = parse(c);
    // Ends the test on a wrong verdict, since start, end and text are compared only for a
    // recognised line.
    ASSERT_EQ(record.verdict, c.verdict);
    if (c.verdict == LineVerdict::Recognised) {
        // Joining the record into one line checks both times and the text together. Clock times
        // are in tenths of a second: 01:02:03 is 3723 seconds, giving 0037230, and the end is 0
        // because the line holds none.
        EXPECT_EQ(standardRecordLine(record.start, record.end, record.text), c.standardLine);
    }
}

constexpr LineVerdict kOk = LineVerdict::Recognised;
// Skipped is for lines too short to hold a record, bad for those long enough but wrongly built.
constexpr LineVerdict kSkipped = LineVerdict::NotRecognised;
constexpr LineVerdict kBad = LineVerdict::Bad;

const LineCase kLines[] = {
    {"microdvd_two_text_lines", MicroDvd, "{1}{25}Hello|World\r\n", kOk, "0000001|0000025|Hello|World\r\n"},
    {"microdvd_empty_end", MicroDvd, "{100}{}Text\r\n", kOk, "0000100|0000000|Text\r\n"},
    {"microdvd_both_empty", MicroDvd, "{}{}x\r\n", kOk, "0000000|0000000|x\r\n"},
    {"microdvd_codes_stay_in_text", MicroDvd, "{1}{2}{y:i}a|b\n", kOk, "0000001|0000002|{y:i}a|b\n"},
    {"microdvd_byte_after_start_not_examined", MicroDvd, "{100}x200}Text\r\n", kOk, "0000100|0000200|Text\r\n"},
    {"microdvd_leading_zeros", MicroDvd, "{0000005}{0006}x\r\n", kOk, "0000005|0000006|x\r\n"},
    {"microdvd_largest_value", MicroDvd, "{9999999}{1}x\r\n", kOk, "9999999|0000001|x\r\n"},
    {"microdvd_value_past_the_field", MicroDvd, "{10000000}{1}x\r\n", kBad, ""},
    {"microdvd_digits_past_64_bits", MicroDvd, "{1}{123456789012345678901234567890}x\r\n", kBad, ""},
    {"microdvd_letter_in_start", MicroDvd, "{12a}{20}x\r\n", kBad, ""},
    {"microdvd_letter_in_end", MicroDvd, "{12}{2a}x\r\n", kBad, ""},
    {"microdvd_opening_brace_in_start", MicroDvd, "{1{2}x\r\n", kBad, ""},
    {"microdvd_end_runs_into_line_end", MicroDvd, "{1}{2\r\n", kBad, ""},
    {"microdvd_line_ends_after_start", MicroDvd, "{1}\r\n", kBad, ""},
    {"microdvd_other_first_byte", MicroDvd, "[1][2]x\r\n", kBad, ""},
    {"microdvd_one_letter_is_bad", MicroDvd, "a\r\n", kBad, ""},
    {"microdvd_empty_line_skipped", MicroDvd, "\r\n", kSkipped, ""},
    {"microdvd_one_byte_line_skipped", MicroDvd, "a\n", kSkipped, ""},
    // A line of blanks holds no subtitle: refusing it would show an invisible line.
    {"microdvd_blank_line_skipped", MicroDvd, " \r\n", kSkipped, ""},
    {"mpl2_blanks_and_tab_skipped", Mpl2, " \t  \r\n", kSkipped, ""},
    {"clock2_blank_line_skipped", Clock2, "   \n", kSkipped, ""},
    {"microdvd_end_below_start_accepted", MicroDvd, "{50}{10}x\r\n", kOk, "0000050|0000010|x\r\n"},
    {"mpl2_no_ordering_check", Mpl2, "[15][9]x\r\n", kOk, "0000015|0000009|x\r\n"},
    {"mpl2_braces_are_bad", Mpl2, "{15}{9}x\r\n", kBad, ""},
    {"mpl2_bare_lf_kept", Mpl2, "[1][2]x\n", kOk, "0000001|0000002|x\n"},
    {"clock2_line", Clock2, "01:02:03:Hello\r\n", kOk, "0037230|0000000|Hello\r\n"},
    {"clock2_largest_clock", Clock2, "99:99:99:x\r\n", kOk, "3624390|0000000|x\r\n"},
    {"clock2_byte_after_seconds_not_examined", Clock2, "00:00:05 x\r\n", kOk, "0000050|0000000|x\r\n"},
    {"clock2_without_text", Clock2, "00:00:05\n", kOk, "0000050|0000000|\n"},
    {"clock2_one_digit_hours_bad", Clock2, "1:02:03:Hi\r\n", kBad, ""},
    {"clock2_short_line_skipped", Clock2, "x\n", kSkipped, ""},
    {"clock1_line", Clock1, "1:02:03:Hi\r\n", kOk, "0037230|0000000|Hi\r\n"},
    {"clock1_two_digit_hours_bad", Clock1, "01:02:03:Hi\r\n", kBad, ""},
    {"clock1_text_line_bad", Clock1, "Hello\r\n", kBad, ""},
};

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Readers, SingleLineRule, ::testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StandardRecordLine, AlwaysEndsItsLineWithinTheLimit)
{
    // A source line cut at 999 bytes has no line end: the record gets one.
    EXPECT_EQ(standardRecordLine(1, 2, "abc"), "0000001|0000002|abc\r\n");
    // The two time fields with their bars take 16 bytes, so with 1201 bytes of text the record is
    // over the limit.
    const std::string cut = standardRecordLine(1, 2, std::string(1200, 'a') + "\n");
    EXPECT_EQ(cut.size(), kMaxLineBytes);
    // The text gives way and the line end is kept: a cut that dropped the LF would run this record
    // into the next one.
    EXPECT_EQ(cut.substr(cut.size() - 2), "a\n");
}

}  // namespace

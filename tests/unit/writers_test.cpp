/*
 * Checks the subtitle record writers against literal expected output, byte for byte, line ends
 * included. A table drives the format cases: each RecordCase pairs a rule with one input line, the
 * parameterised test runs that rule, and a result without a value becomes a marker string, so
 * refusals and written records are compared in the same way. Separate tests cover what the
 * one-argument rules of the table cannot express: the record counter, a kept SSA event, the length
 * limit of event text and the built-in headers.
 */
#include "formats/record_writers.h"

#include <gtest/gtest.h>

#include "core/config_store.h"
#include "core/product.h"

namespace {

// The numbers go in without conversion, so their unit depends on the rule under test: tenths of a
// second for the clock formats, frames for MicroDvd. The text must bring its own line end, because
// the rules carry that through to the output.
StandardLine record(int start, int end, const std::string& text)
{
    StandardLine line;
    line.start = start;
    line.end = end;
    line.text = text;
    return line;
}

// One record rule applied to one record: the expected bytes, or "DROPPED".
struct RecordCase {
    const char* name;
    std::function<RecordBytes(const StandardLine&)> rule;
    StandardLine input;
    std::string expected;
};

// GoogleTest finds this operator through the namespace of RecordCase and uses it to print the
// parameter of a failing case. Without it the struct would be shown as raw bytes.
std::ostream& operator<<(std::ostream& out, const RecordCase& c)
{
    return out << c.name;
}

// Stands for a result without a value. It cannot be mistaken for a written record here, since each
// record expected in the table ends with a line break and this text has none.
const char* const kDropped = "DROPPED";

// This wrapper and those after it give the record functions the single signature that
// RecordCase::rule stores, so one test body can run them all.
RecordBytes clock2(const StandardLine& r)
{
    return clock2Record(r);
}
RecordBytes clock1(const StandardLine& r)
{
    return clock1Record(r);
}
RecordBytes mpl2(const StandardLine& r)
{
    return mpl2Record(r);
}
RecordBytes microDvd(const StandardLine& r)
{
    return microDvdRecord(r);
}
// The counter is fixed at 1, which is why the Srt records expected in the table begin with
// "1\r\n". Other numbers are covered by the SrtRecord test.
RecordBytes srtFirst(const StandardLine& r)
{
    return srtRecord(r, 1);
}
RecordBytes subViewer2(const StandardLine& r)
{
    return subViewer2Record(r);
}
RecordBytes subViewer1(const StandardLine& r)
{
    return subViewer1Record(r);
}
// The null pointer means that no source event was kept, so the rule has to fill in the NORMAL
// style and the default fields itself.
RecordBytes ssaPlain(const StandardLine& r)
{
    return ssaRecord(r, nullptr);
}

// Limits in tenths of a second: 10 hours are 10 * 3600 * 10 = 360000. One tenth less than a limit
// is the last time that still fits, so kHours100 - 1 reads 99:59:59.9.
constexpr int kHours10 = 360000;
constexpr int kHours100 = 3600000;

class RecordRuleTest : public ::testing::TestWithParam<RecordCase> {};

}  // namespace

TEST_P(RecordRuleTest, WritesTheFormatsExactBytes)
{
    const RecordCase& c = GetParam();
    const RecordBytes bytes = c.rule(c.input);
    // The value is read only when there is one, so a dropped record shows up as a readable
    // mismatch and not as an access to an empty result.
    EXPECT_EQ(bytes ? *bytes : std::string(kDropped), c.expected);
}

// No name generator is passed, so GoogleTest numbers the cases by position and a case inserted in
// the middle renumbers those after it. The recurring start 37235 is 3723.5 seconds, or 1 h 2 min
// 3.5 s: Clock2 cuts it to 01:02:03, Srt writes 01:02:03,500 and SubViewer2 writes 01:02:03.50.
// The limits differ in reach: Srt refuses a start of 100 hours but writes an end beyond it as
// 100:00:01,000, whereas Ssa refuses the record when either time reaches 10 hours.
INSTANTIATE_TEST_SUITE_P(
    Formats, RecordRuleTest,
    ::testing::Values(
        // Clock2: two-digit fields, tenths dropped, limit 99 hours
        RecordCase{"clock2_drops_the_half_second", clock2, record(37235, 0, "Hello\r\n"), "01:02:03:Hello\r\n"},
        RecordCase{"clock2_zero", clock2, record(0, 50, "a|b\n"), "00:00:00:a|b\n"},
        RecordCase{"clock2_99_hours", clock2, record(kHours100 - 1, 0, "x\r\n"), "99:59:59:x\r\n"},
        RecordCase{"clock2_100_hours", clock2, record(kHours100, 0, "x\r\n"), kDropped},
        RecordCase{"clock2_negative_seconds", clock2, record(-15, 0, "x\r\n"), kDropped},
        // a start between -0.9 s and 0 is negative too, though it splits into 0 seconds
        RecordCase{"clock2_negative_tenths", clock2, record(-5, 0, "x\r\n"), kDropped},
        // Clock1: one-digit hours, limit 9
        RecordCase{"clock1_one_digit_hours", clock1, record(37235, 0, "Hello\r\n"), "1:02:03:Hello\r\n"},
        RecordCase{"clock1_9_hours", clock1, record(kHours10 - 1, 0, "x\r\n"), "9:59:59:x\r\n"},
        RecordCase{"clock1_10_hours", clock1, record(kHours10, 0, "x\r\n"), kDropped},
        // Mpl2 / MicroDvd: plain numbers, empty second pair for a missing end
        RecordCase{"mpl2_no_end", mpl2, record(15, 0, "Text\r\n"), "[15][]Text\r\n"},
        RecordCase{"mpl2_end", mpl2, record(15, 40, "Text|Two\r\n"), "[15][40]Text|Two\r\n"},
        // values the reader would refuse are out of range: below 0, past 9,999,999
        RecordCase{"mpl2_negative_start", mpl2, record(-20, -5, "T\r\n"), kDropped},
        RecordCase{"mpl2_negative_end_left_empty", mpl2, record(20, -5, "T\r\n"), "[20][]T\r\n"},
        RecordCase{"microdvd_last_frame", microDvd, record(9999999, 9999999, "T\r\n"), "{9999999}{9999999}T\r\n"},
        RecordCase{"microdvd_start_past_seven_digits", microDvd, record(10000000, 0, "T\r\n"), kDropped},
        RecordCase{"microdvd_end_past_seven_digits", microDvd, record(5, 10000000, "T\r\n"), kDropped},
        RecordCase{"microdvd_end", microDvd, record(37, 100, "T\r\n"), "{37}{100}T\r\n"},
        RecordCase{"microdvd_no_end", microDvd, record(37, 0, "T\r\n"), "{37}{}T\r\n"},
        // Srt: "|" becomes a line break; an end of 0 is written as zero time
        RecordCase{"srt_two_lines", srtFirst, record(15, 40, "Line one|Line two\r\n"),
                   "1\r\n00:00:01,500 --> 00:00:04,000\r\nLine one\r\nLine two\r\n\r\n"},
        RecordCase{"srt_no_end", srtFirst, record(37235, 0, "x\r\n"),
                   "1\r\n01:02:03,500 --> 00:00:00,000\r\nx\r\n\r\n"},
        RecordCase{"srt_99_hours", srtFirst, record(kHours100 - 1, kHours100 + 10, "x\r\n"),
                   "1\r\n99:59:59,900 --> 100:00:01,000\r\nx\r\n\r\n"},
        RecordCase{"srt_100_hours", srtFirst, record(kHours100, 0, "x\r\n"), kDropped},
        RecordCase{"srt_negative_start", srtFirst, record(-5, 10, "x\r\n"), kDropped},
        // SubViewer2: hundredths, "|" kept
        RecordCase{"subviewer2_times", subViewer2, record(15, 30, "a|b\r\n"), "00:00:01.50,00:00:03.00\r\na|b\r\n\r\n"},
        RecordCase{"subviewer2_no_end", subViewer2, record(37235, 0, "x\r\n"), "01:02:03.50,00:00:00.00\r\nx\r\n\r\n"},
        RecordCase{"subviewer2_100_hours", subViewer2, record(kHours100, 0, "x\r\n"), kDropped},
        // SubViewer1: bracketed start, text on the next line
        RecordCase{"subviewer1_time", subViewer1, record(37235, 50000, "Hello\r\n"), "[01:02:03]\r\nHello\r\n"},
        RecordCase{"subviewer1_padding", subViewer1, record(605, 0, "x\r\n"), "[00:01:00]\r\nx\r\n"},
        RecordCase{"subviewer1_100_hours", subViewer1, record(kHours100, 0, "x\r\n"), kDropped},
        // Ssa without kept event: NORMAL style, "|" as \n, both times checked
        RecordCase{"ssa_plain", ssaPlain, record(15, 37235, "One|Two\r\n"),
                   "Dialogue: Marked=0,0:00:01.50,1:02:03.50,NORMAL,00,0000,0000,0000,,One\\nTwo\r\n"},
        RecordCase{"ssa_no_end", ssaPlain, record(6000, 0, "x\n"),
                   "Dialogue: Marked=0,0:10:00.00,0:00:00.00,NORMAL,00,0000,0000,0000,,x\n"},
        RecordCase{"ssa_start_10_hours", ssaPlain, record(kHours10, kHours10 + 10, "x\r\n"), kDropped},
        RecordCase{"ssa_end_10_hours", ssaPlain, record(10, kHours10, "x\r\n"), kDropped},
        RecordCase{"ssa_negative_end", ssaPlain, record(10, -20, "x\r\n"), kDropped}));

TEST(SrtRecord, NumberIsTheCounterPassedIn)
{
    // Four characters hold the two digits and the line break, so the comparison also proves that
    // nothing stands between the counter and its line end.
    EXPECT_EQ(srtRecord(record(0, 0, "x\r\n"), 17).value().substr(0, 4), "17\r\n");
}

// With a kept event, everything after the two times comes from the remainder, including its line
// end, and "Standard text" must not appear in the output. The hour limit still applies: a start of
// 10 hours gives no record even though an event was kept.
TEST(SsaRecord, KeptEventGivesItsMarkedValueAndFieldsAndTakesOnlyTheTimes)
{
    SsaEventExtra extra;
    extra.marked = 1;
    extra.remainder = "ITALIC,Narrator,0010,0020,0030,Scroll up,{\\i1}Source text\\Nline\r\n";
    EXPECT_EQ(ssaRecord(record(15, 30, "Standard text\r\n"), &extra).value(),
              "Dialogue: Marked=1,0:00:01.50,0:00:03.00,"
              "ITALIC,Narrator,0010,0020,0030,Scroll up,{\\i1}Source text\\Nline\r\n");
    EXPECT_FALSE(ssaRecord(record(kHours10, 30, "x\r\n"), &extra).has_value());
}

// Each "|" grows from one byte to the two bytes of "\n", so text can pass the limit only through
// conversion. The limit of 999 bytes includes the line end.
TEST(SsaEventText, LongTextIsCutBeforeItsLineEndAndNeverInsideABreak)
{
    // 998 bytes with "|" at the end: the break no longer fits whole.
    const std::string body(996, 'a');
    // Keeping the break would need 996 + 2 + 2 = 1000 bytes, one too many. The cut therefore falls
    // before the break, "b" goes with it, and the line end is put back for a total of 998.
    const std::string converted = ssaEventText(body + "|b\r\n");
    EXPECT_EQ(converted, body + "\r\n");
    EXPECT_LE(converted.size(), kMaxLineBytes);

    // The longest text that survives whole: 994 + 2 for the break + 1 for "b" + 2 for the line end
    // = 999.
    const std::string fits = ssaEventText(std::string(994, 'a') + "|b\r\n");
    EXPECT_EQ(fits, std::string(994, 'a') + "\\nb\r\n");
    EXPECT_EQ(fits.size(), kMaxLineBytes);

    // A line cut at 999 bytes has no line end to keep.
    EXPECT_EQ(ssaEventText(std::string(998, 'c') + "|"), std::string(998, 'c'));
}

// The address is taken from kHomePage, so changing that constant does not break this test, while a
// change to the fixed text around it does.
TEST(BuiltInHeaders, SubViewer2NamesTheHomePage)
{
    EXPECT_EQ(subViewer2BuiltInHeader(),
              std::string("[INFORMATION]\r\n[TITLE]\r\n[AUTHOR]\r\n[SOURCE]\r\n[PRG]\r\n[FILEPATH]\r\n"
                          "[DELAY]\r\n[CD TRACK]\r\n[COMMENT]Subtitle synchronized using Sublira: ") +
                  kHomePage +
                  "\r\n[END INFORMATION]\r\n[SUBTITLE]\r\n[COLF]&HFFFFFF,[STYLE]bd,[SIZE]16,[FONT]Arial\r\n");
}

// Both constants are C strings, so EXPECT_STREQ is needed to compare their characters; EXPECT_EQ
// would compare pointers.
TEST(BuiltInHeaders, SubViewer1HeaderAndClosingLines)
{
    EXPECT_STREQ(kSubViewer1BuiltInHeader,
                 "[TITLE]\r\n\r\n[AUTHOR]\r\n\r\n[SOURCE]\r\n\r\n[PRG]\r\n\r\n[FILEPATH]\r\n\r\n[DELAY]\r\n0\r\n"
                 "[CD TRACK]\r\n0\r\n[BEGIN]\r\n******** START SCRIPT ********\r\n");
    EXPECT_STREQ(kSubViewer1ClosingLines, "[END]\r\n******** End Script ********\r\n");
}

TEST(BuiltInHeaders, SsaHeaderWordForWord)
{
    // The NORMAL style line is expected twice, before and after ITALIC, so removing the apparent
    // duplicate from the header would fail this test.
    const std::string normal =
        "Style: NORMAL,Times New Roman CE,28,16777215,65535,65535,0,1,0,1,3,5,2,30,30,10,0,238\r\n";
    EXPECT_EQ(ssaBuiltInHeader(),
              "[Script info]\r\nPlayResY: 304\r\n\r\n"
              "[V4 Styles]\r\nFormat: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, TertiaryColour, "
              "BackColour, Bold, Italic, BorderStyle, Outline, Shadow, Alignment, MarginL, MarginR, MarginV, "
              "AlphaLevel, Encoding\r\n" +
                  normal + "Style: ITALIC,Times New Roman CE,28,16777215,65535,65535,0,1,1,1,3,5,2,30,30,10,0,238\r\n" +
                  normal +
                  "\r\n[Events]\r\nFormat: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, "
                  "Text\r\n");
}

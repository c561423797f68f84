// Files that would be read wrongly, or not at all, are refused with text
// 0045 and a line naming the cause; nothing is read from them. Each case is
// a small fixture named after it.
#include <memory>
#include <string>
#include <vector>

#include "formats/detect_format.h"
#include "formats/format_handlers.h"
#include "formats/format_table.h"
#include "formats/refusal.h"
#include "formats/standard_file.h"
#include "operations/work/fix_line_ends.h"
#include "tests/unit/test_support.h"

#ifndef SUBLIRA_SOURCE_DIR
// The fallback is relative to the working directory, so without the definition the fixtures are
// found only when the tests run from the project's folder.
#define SUBLIRA_SOURCE_DIR "."
#endif

namespace {

// A fixture of the project, or one of the reproducers beside it ("repro3/...").
std::string fixture(const std::string& name)
{
    // rfind with position 0 looks only at the start of the name, so "repro3/" further inside a
    // name would not match.
    if (name.rfind("repro3/", 0) == 0) return std::string(SUBLIRA_SHARED_DIR) + "/realworld/" + name;
    return std::string(SUBLIRA_SOURCE_DIR) + "/tests/fixtures/" + name;
}

struct RefusalCase {
    const char* fixture;
    RefusalCause cause;
    const char* causeWords;  // the cause's line holds these words
};

// GoogleTest prints a parameter through this operator, so a failing case shows its fixture's name
// and not the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const RefusalCase& c)
{
    return out << c.fixture;
}

// Serves both TEST_P and TEST_F. GetParam may be called only in the TEST_P test; the plain tests
// share just open and the handler.
class RefusalTest : public SubliraTest, public ::testing::WithParamInterface<RefusalCase> {
protected:
    // Detects and reads the file as the open command does; the format, or 0
    // when it was refused.
    int open(const std::string& path)
    {
        // Only the refusal is forgotten, not the messages: a test that opens several files either
        // clears fake.messages itself or counts them all together.
        forgetRefusal();
        const int format = detectFormat(nullptr, path);
        if (format == NotRecognised) return 0;
        handler = createWriterHandler(format);
        // The standard file is read into the place the application uses, so tests can look there
        // for what a refused file left behind.
        return handler->read(path, appState().standardFile1) == 0 ? format : 0;
    }

    std::unique_ptr<FormatHandler> handler;
};

}  // namespace

TEST_P(RefusalTest, IsRefusedNamingTheCause)
{
    const RefusalCase& c = GetParam();
    EXPECT_EQ(open(fixture(c.fixture)), 0);
    EXPECT_EQ(lastRefusal(), c.cause);
    // Exactly one box: detection and reader must not both report. The assertion also guards the
    // access to the first message below.
    ASSERT_EQ(fake.messages.size(), 1u);
    const RecordedMessage& box = fake.messages[0];
    EXPECT_EQ(box.caption, "WARNING !");
    EXPECT_EQ(box.icon, Icon::Error);
    // rfind limited to position 0 gives 0 only when the text begins with the heading; otherwise it
    // gives npos.
    EXPECT_EQ(box.text.rfind("Invalid file format !\r\n", 0), 0u) << box.text;
    EXPECT_NE(box.text.find(c.causeWords), std::string::npos) << box.text;
    EXPECT_FALSE(fileExists(appState().standardFile1));
}

// Several fixtures share a cause, such as NothingRead, and there the words alone tell one case
// from another. A change to a message's wording has to be made here too.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusalTest,
    ::testing::Values(
        RefusalCase{"srt_utf32_bom.srt", RefusalCause::ByteOrderMark, "It is UTF-32 text"},
        RefusalCase{"srt_utf16_without_mark.srt", RefusalCause::Utf16WithoutMark,
                    "UTF-16 text without a byte-order mark"},
        RefusalCase{"srt_lf_line_ends.srt", RefusalCause::LfLineEnds, "LF only"},
        RefusalCase{"srt_blank_first_line.srt", RefusalCause::BlankFirstLine, "blank line"},
        RefusalCase{"srt_two_digit_first_counter.srt", RefusalCause::LongFirstCounter, "first counter, 12,"},
        RefusalCase{"not_a_subtitle.txt", RefusalCause::UnknownOpening, "matches none of the eight formats"},
        RefusalCase{"srt_dot_before_millis.srt", RefusalCause::NothingRead, "passed over: 2 (the first is line 2)"},
        RefusalCase{"srt_one_digit_hours.srt", RefusalCause::NothingRead, "No subtitle could be read"},
        RefusalCase{"srt_arrow_without_blanks.srt", RefusalCause::NothingRead, "passed over: 2"},
        RefusalCase{"ass_v4plus_styles.ass", RefusalCause::SsaVersion4Plus, "SSA v4+ (ASS)"},
        RefusalCase{"ssa_two_digit_hours.ssa", RefusalCause::SsaEventLayout, "Line 11 is not an SSA v4 event"},
        RefusalCase{"ssa_negative_time.ssa", RefusalCause::SsaEventLayout, "Line 10 is not an SSA v4 event"},
        RefusalCase{"ssa_reduced_format_line.ssa", RefusalCause::SsaFormatLine, "Format line"}));

// Real files whose refusal quoted their correct first line "1" or said nothing.
INSTANTIATE_TEST_SUITE_P(
    Reproducers, RefusalTest,
    ::testing::Values(
        RefusalCase{"repro3/n3_srt_cr_only.srt", RefusalCause::CrLineEnds,
                    "Line 1 ends in CR alone instead of CR LF: repair the file's line ends first (Repair, line ends)"},
        RefusalCase{"repro3/n3_srt_negative_first_time.srt", RefusalCause::NegativeTime,
                    "Line 2 holds a negative time: \"-00:00:01,000 --> 00:00:02,000\"."},
        RefusalCase{"repro3/n6_sv2_negative_first_cue.sub", RefusalCause::NegativeTime,
                    "Line 14 holds a negative time: \"-00:00:01.47,00:00:00.95\"."},
        RefusalCase{"repro3/n4_srt_lf_only.srt", RefusalCause::LfLineEnds, "(Repair, line ends)"}));

// Like RefusalCase, but it carries the file's bytes itself, so the damage can be read beside the
// line number it must give.
struct WrittenRefusalCase {
    const char* name;
    std::string bytes;
    RefusalCause cause;
    const char* causeWords;
};

// Files whose first lines a format matches: the reader itself finds the cause.
TEST_F(RefusalTest, DamageAfterTheFirstBytesIsRefusedNamingItsLine)
{
    const std::vector<WrittenRefusalCase> cases = {
        {"MicroDVD with CR alone", "{1}{25}Hello\r{30}{50}World\r", RefusalCause::CrLineEnds,
         "Line 1 ends in CR alone"},
        {"MPL2 with CR alone", "[1][25]Hello\r[30][50]World\r", RefusalCause::CrLineEnds, "Line 1 ends in CR alone"},
        {"CR alone on the third line", "{1}{25}a\r\n{30}{50}b\r\n{60}{70}c\r{80}{90}d\r\n", RefusalCause::CrLineEnds,
         "Line 3 ends in CR alone"},
        {"CR alone inside an SRT text", "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\rB\r\n\r\n", RefusalCause::CrLineEnds,
         "Line 3 ends in CR alone"},
        {"SRT negative start on a later record",
         "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n2\r\n-00:00:01,000 --> 00:00:04,000\r\nB\r\n\r\n",
         RefusalCause::NegativeTime, "Line 6 holds a negative time: \"-00:00:01,000 --> 00:00:04,000\""},
        {"SRT negative end", "1\r\n00:00:01,000 --> -00:00:02,000\r\nA\r\n\r\n", RefusalCause::NegativeTime,
         "Line 2 holds a negative time"},
        {"SubViewer 2 negative end",
         "[INFORMATION]\r\n[END INFORMATION]\r\n[SUBTITLE]\r\n00:00:01.00,-00:00:02.00\r\nA\r\n\r\n",
         RefusalCause::NegativeTime, "Line 4 holds a negative time"},
        {"SubViewer 1 negative start", "[TITLE]\r\nx\r\n[-00:00:01]\r\nA\r\n", RefusalCause::NegativeTime,
         "Line 3 holds a negative time"},
    };
    for (const WrittenRefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Needed in each pass, since exactly one message is expected and the fixture lives through
        // the whole loop.
        fake.messages.clear();
        EXPECT_EQ(open(writeFile("damaged.txt", c.bytes)), 0);
        EXPECT_EQ(lastRefusal(), c.cause);
        // A failure here ends the whole test, not only this pass, because the next lines read the
        // first message.
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_EQ(fake.messages[0].text.rfind("Invalid file format !\r\n", 0), 0u) << fake.messages[0].text;
        EXPECT_NE(fake.messages[0].text.find(c.causeWords), std::string::npos) << fake.messages[0].text;
        EXPECT_FALSE(fileExists(appState().standardFile1));
    }
}

TEST_F(RefusalTest, OnTheCommandLineDamagedLineEndsNameItsOwnRepair)
{
    // The choice is not tied to this fixture's handler: it holds for the opens that follow, until
    // it is set again.
    setLineEndRepair(LineEndRepair::CommandLine);
    EXPECT_EQ(open(fixture("repro3/n4_srt_lf_only.srt")), 0);
    EXPECT_EQ(open(fixture("repro3/n3_srt_cr_only.srt")), 0);
    EXPECT_EQ(open(writeFile("cr.sub", "{1}{25}Hello\r{30}{50}World\r")), 0);
    // Put back before the first assertion that could leave the test early, so later tests find the
    // dialog's wording again.
    setLineEndRepair(LineEndRepair::RepairDialog);
    // The messages are not cleared between the three opens, so one box per file adds up to three.
    ASSERT_EQ(fake.messages.size(), 3u);
    for (const RecordedMessage& box : fake.messages) {
        EXPECT_NE(box.text.find("'sublira-cli fix-line-ends FILE -o REPAIRED'"), std::string::npos) << box.text;
        // The command line's advice must replace the dialog's, not stand beside it.
        EXPECT_EQ(box.text.find("(Repair, line ends)"), std::string::npos) << box.text;
    }
}

TEST_F(RefusalTest, EmptyFileIsRefusedAsHoldingNoSubtitle)
{
    // No byte is there to match a format, yet the user gets the same single line as for a file
    // whose reader found nothing. The whole text is compared, so nothing may be added to it.
    EXPECT_EQ(open(writeFile("empty.srt", "")), 0);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "Invalid file format !\r\nNo subtitle could be read from it.");
}

TEST_F(RefusalTest, ReaderThatFindsNothingLeavesNoStandardFile)
{
    // Every format: only blank lines, or a header and nothing after it.
    for (const auto& [format, bytes] :
         std::vector<std::pair<int, std::string>>{{Clock2, "\r\n\r\n"},
                                                  {MicroDvd, "\r\n"},
                                                  {Srt, "1\r\n\r\n"},
                                                  {SubViewer1, "[TITLE]\r\nno times\r\n"},
                                                  {Ssa, "[Script Info]\r\nTitle: none\r\n"}}) {
        SCOPED_TRACE(formatName(format));
        fake.messages.clear();
        // The handler is made directly, without detectFormat, so it is the reader itself that must
        // refuse the text and remove or never make the standard file.
        handler = createWriterHandler(format);
        EXPECT_EQ(handler->read(writeFile("source.txt", bytes), appState().standardFile1), -1);
        EXPECT_FALSE(fileExists(appState().standardFile1));
        ASSERT_EQ(fake.messages.size(), 1u);
        EXPECT_NE(fake.messages[0].text.find("No subtitle could be read"), std::string::npos);
    }
}

TEST_F(RefusalTest, RecordsReadButTimeLikeLinesPassedOverAreCounted)
{
    // A passed-over record does not refuse the file: the format comes back, and the user is told
    // by a warning, not an error.
    EXPECT_EQ(open(fixture("srt_two_digit_millis_in_second_record.srt")), Srt);
    // Times are in tenths padded to seven digits, so 0000010 is one second. Only the record that
    // could be read is there.
    EXPECT_EQ(readFile(appState().standardFile1), "0000010|0000020|Hello\r\n");
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].icon, Icon::Warning);
    EXPECT_NE(fake.messages[0].text.find("passed over: 1 (the first is line 6)"), std::string::npos)
        << fake.messages[0].text;
}

TEST_F(RefusalTest, LinesPastTheLimitAreShownAndKeptAsTheSourcesCut)
{
    std::string bytes;
    // One line more than the limit of 20000, the smallest file that is cut.
    for (int i = 0; i < 20001; ++i) bytes += "[1][2]x\r\n";
    handler = createWriterHandler(Mpl2);
    // A cut file still counts as read, so read returns 0 and the loss shows only in the warning
    // and in sourceCut.
    ASSERT_EQ(handler->read(writeFile("long.txt", bytes), appState().standardFile1), 0);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "Lines after line 20000 were not read: a file is read up to that many lines.");
    EXPECT_EQ(fake.messages[0].icon, Icon::Warning);
    EXPECT_EQ(appState().sourceCut, fake.messages[0].text);

    // A file read whole leaves no cut behind.
    ASSERT_EQ(handler->read(writeFile("short.txt", "[1][2]x\r\n"), appState().standardFile1), 0);
    // The short file is read by the same handler, so the earlier cut must be cleared by the new
    // read and not by a new object.
    EXPECT_EQ(appState().sourceCut, "");
}

TEST_F(RefusalTest, FixLineEndsRefusesWideTextItDoesNotReadAndMakesNothing)
{
    for (const char* name : {"srt_utf32_bom.srt", "srt_utf16_without_mark.srt"}) {
        SCOPED_TRACE(name);
        fake.messages.clear();
        // Removed first, so that a file found afterwards could only have been made by this call.
        removeFile(appState().outputPath);
        fixLineEnds(fixture(name));
        EXPECT_EQ(appState().outputModified, 0);
        EXPECT_FALSE(fileExists(appState().outputPath));
        ASSERT_EQ(fake.messages.size(), 1u);
        // The blank before "UTF-" lets one check serve both fixtures, whichever wide encoding the
        // message names.
        EXPECT_NE(fake.messages[0].text.find(" UTF-"), std::string::npos) << fake.messages[0].text;
    }
}

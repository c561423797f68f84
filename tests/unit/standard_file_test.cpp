// The standard file's primitives: time units, one standard line, the line
// rule, the final line end and the work-file paths.
#include "formats/standard_file.h"

#include <cstdlib>
#include <filesystem>

#include "tests/unit/test_support.h"

namespace {

using StandardFileTest = SubliraTest;

// One hour, two minutes and three seconds are 36000 + 1200 + 30 = 37230 tenths. Minutes and
// seconds above 59 are simply multiplied and added, so 75 minutes and 99 seconds give 45990.
TEST(TimeUnits, ClockPartsAreNotRangeChecked)
{
    EXPECT_EQ(toTpos(1, 2, 3), 37230);
    EXPECT_EQ(toTpos(0, 75, 99), 75 * 600 + 99 * 10);
}

// 37235 loses 36000 for the hour and 1200 for two minutes, which leaves 35: three seconds and five
// tenths. Below zero no hours or minutes are taken out, so -36005 becomes -3600 seconds and -5
// tenths; the parts still add up to the value.
TEST(TimeUnits, SplitTruncatesTowardZero)
{
    struct Case {
        int value;
        ClockParts parts;
    };
    const Case cases[] = {
        {37235, {1, 2, 3, 5}}, {35999, {0, 59, 59, 9}}, {36000, {1, 0, 0, 0}},       {599, {0, 0, 59, 9}},
        {-5, {0, 0, 0, -5}},   {-15, {0, 0, -1, -5}},   {-36005, {0, 0, -3600, -5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const ClockParts parts = splitTpos(c.value);
        EXPECT_EQ(parts.hours, c.parts.hours);
        EXPECT_EQ(parts.minutes, c.parts.minutes);
        EXPECT_EQ(parts.seconds, c.parts.seconds);
        EXPECT_EQ(parts.tenths, c.parts.tenths);
    }
}

TEST(StandardLineFields, ParseAndFormat)
{
    // Only the first two bars separate fields; later ones divide display lines and stay in the
    // text, as does the line end.
    const StandardLine record = parseStandardLine("0000015|0000040|Line one|Line two\r\n");
    EXPECT_EQ(record.start, 15);
    EXPECT_EQ(record.end, 40);
    EXPECT_EQ(record.text, "Line one|Line two\r\n");
    // Reading accepts a negative start, and a missing end field reads as 0. Writing is stricter,
    // as the last check shows: -3 becomes 0 and 12345678 becomes 9999999.
    EXPECT_EQ(parseStandardLine("-000005|0000000|x\n").start, -5);
    EXPECT_EQ(parseStandardLine("0000007|").end, 0);
    EXPECT_EQ(parseStandardLine("0000007|").text, "");

    EXPECT_EQ(formatStandardLine(15, 0, "x\r\n"), "0000015|0000000|x\r\n");
    // The seven-digit field never overflows into the text.
    EXPECT_EQ(formatStandardLine(-3, 12345678, "x\n"), "0000000|9999999|x\n");
}

// A reference is a 0x1E byte, digits and another 0x1E, right after the second bar. Without digits,
// without the closing mark or with seven digits it is ordinary text and the event stays kNoEvent.
TEST(StandardLineFields, EventReferenceTravelsWithTheRecordAndNothingElseReadsAsOne)
{
    struct Case {
        const char* line;
        int event;
        const char* text;
    };
    // The literals are split after \x1E because a hex escape takes in all the hex digits that
    // follow, so \x1E12 in one piece would not be the mark followed by 12.
    const Case cases[] = {
        {"0000015|0000040|\x1E"
         "12\x1Etwo |lines\r\n",
         12, "two |lines\r\n"},
        {"0000015|0000040|\x1E"
         "0\x1E\r\n",
         0, "\r\n"},
        {"0000015|0000040|plain\r\n", kNoEvent, "plain\r\n"},
        // Not a whole reference: the text stays as it is.
        {"0000015|0000040|\x1E\x1Ex\r\n", kNoEvent, "\x1E\x1Ex\r\n"},
        {"0000015|0000040|\x1E"
         "12x\r\n",
         kNoEvent,
         "\x1E"
         "12x\r\n"},
        {"0000015|0000040|\x1E"
         "1234567\x1Ex\r\n",
         kNoEvent,
         "\x1E"
         "1234567\x1Ex\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const StandardLine record = parseStandardLine(c.line);
        EXPECT_EQ(record.event, c.event);
        EXPECT_EQ(record.text, c.text);
        // With a reference, formatting the parsed record must give back the same bytes, and
        // withoutEventReference must take out the marks and number but keep the times and text.
        if (c.event != kNoEvent) {
            EXPECT_EQ(formatStandardLine(record), c.line);
            EXPECT_EQ(withoutEventReference(c.line), std::string("0000015|0000040|") + c.text);
        }
    }
    // A record without an event never writes a text that would read as one.
    const std::string written = formatStandardLine(1, 2,
                                                   "\x1E"
                                                   "3\x1Ex\r\n");
    // The opening mark becomes a space, which is enough to stop the text from reading as a
    // reference; the second mark stays.
    EXPECT_EQ(written, "0000001|0000002| 3\x1Ex\r\n");
    EXPECT_EQ(parseStandardLine(written).event, kNoEvent);
}

// The 1000 b's come back as a piece of 999 without a line end, then "b" with its line feed. The
// unended "last" is not returned, but its 4 bytes still count in bytesRead: 3 + 1001 + 4 = 1008.
TEST_F(StandardFileTest, LineReaderCutsAt999BytesAndDropsAnUnendedLastLine)
{
    const std::string file = writeFile("lines.txt", "a\r\n" + std::string(1000, 'b') + "\nlast");
    File input(file, "rb");
    LineReader lines(input.get());
    std::string line;
    ASSERT_TRUE(lines.next(line));
    EXPECT_EQ(line, "a\r\n");
    ASSERT_TRUE(lines.next(line));
    EXPECT_EQ(line, std::string(999, 'b'));
    ASSERT_TRUE(lines.next(line));
    EXPECT_EQ(line, "b\n");
    EXPECT_FALSE(lines.next(line));
    EXPECT_EQ(lines.bytesRead(), 3u + 1001u + 4u);
}

// A line feed as the last byte is enough, with or without a carriage return before it. A final
// bare carriage return gets just the line feed, so it isn't doubled, and an empty file gets a
// whole line end.
TEST_F(StandardFileTest, FinalLineEndIsAddedOnlyWhereMissing)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string after;
    };
    const Case cases[] = {
        {"empty", "", "\r\n"},
        {"no line end", "a\r\nb", "a\r\nb\r\n"},
        {"bare carriage return", "a\r", "a\r\n"},
        {"line feed", "a\n", "a\n"},
        {"carriage return and line feed", "a\r\n", "a\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = writeFile("work.tmp", c.bytes);
        ensureFinalLineEnd(file);
        EXPECT_EQ(readFile(file), c.after);
    }
}

// The file loses its owner write permission first, so the line end can be added only after the
// function has restored it. A missing file must not be created by the attempt.
TEST_F(StandardFileTest, FinalLineEndClearsReadOnlyAndLeavesMissingFilesAlone)
{
    const std::string file = writeFile("read_only.tmp", "x");
    std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    ensureFinalLineEnd(file);
    EXPECT_EQ(readFile(file), "x\r\n");
    EXPECT_NE(std::filesystem::status(file).permissions() & std::filesystem::perms::owner_write,
              std::filesystem::perms::none);

    ensureFinalLineEnd(path("missing.tmp"));
    EXPECT_FALSE(fileExists(path("missing.tmp")));
}

// The names are compared exactly as spelled, and headerFile is the path of standardFile1 with a
// suffix, so a change to the one name changes both.
TEST_F(StandardFileTest, WorkFilesFollowTemp)
{
    EXPECT_EQ(appState().standardFile1, folder() + "/_SL_TMP_STANDATD_FILE_1.tmp");
    EXPECT_EQ(appState().standardFile2, folder() + "/_SL_TMP_STANDATD_FILE_2.tmp");
    EXPECT_EQ(appState().headerFile, folder() + "/_SL_TMP_STANDATD_FILE_1.tmpHEARDER");
    EXPECT_EQ(appState().outputStandardFile1, folder() + "/_SL_TMP_STANDATD_OUTPUT_FILE_1.tmp");
    EXPECT_EQ(appState().outputStandardFile2, folder() + "/_SL_TMP_STANDATD_OUTPUT_FILE_2.tmp");
    EXPECT_EQ(appState().outputPath, folder() + "/_LSv1_0__TEMP_FILE.tmp");
    EXPECT_EQ(appState().output2Path, folder() + "/_LSv1_0__TEMP2_FILE.tmp");
}

// A TEMP of fewer than three characters counts as unset: "ab" falls back to the current directory,
// while "abc" is taken as it is.
TEST_F(StandardFileTest, UnsetOrShortTempMeansTheCurrentDirectory)
{
    const std::string current = std::filesystem::current_path().string();
    // The cast gives the null entry the same type as the strings; a bare nullptr would keep the
    // loop from deducing one element type.
    for (const char* temp : {static_cast<const char*>(nullptr), "", "ab"}) {
        SCOPED_TRACE(temp ? temp : "(unset)");
        if (temp)
            setenv("TEMP", temp, 1);
        else
            unsetenv("TEMP");
        // The work-file paths are kept in the app state, so they must be built again after TEMP
        // changes.
        standardPaths();
        EXPECT_EQ(tempFolder(), current);
        EXPECT_EQ(appState().standardFile1, current + "/_SL_TMP_STANDATD_FILE_1.tmp");
    }
    setenv("TEMP", "abc", 1);
    EXPECT_EQ(tempFolder(), "abc");
}

}  // namespace

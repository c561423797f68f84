/*
 * Checks the operations that treat a standard file as a list of records: counting them, picking
 * one, joining two files and splitting one. Each test writes its records to a temporary file and
 * compares the returned value or the written files. A file that can't be opened shows up as a
 * message in the fake together with a failure value, so message counts are checked along with
 * results. Records are counted from 0 when picked, while a split takes the number of records that
 * go into the first part.
 */
#include "operations/work/standard_file_functions.h"

#include <string>
#include <vector>

#include "core/language_texts.h"
#include "tests/unit/standard_records.h"
#include "tests/unit/test_support.h"

namespace {

class StandardFileFunctionsTest : public SubliraTest {};

// The result is an index, not a count: three records give 2, and an empty file gives 0 just as a
// single record does. Only a file that can't be opened gives -1, with a message.
TEST_F(StandardFileFunctionsTest, CountRecordsGivesTheLastRecordIndex)
{
    struct Case {
        const char* name;
        std::string bytes;
        int expected;
    };
    // A line holding just CR LF is not counted but reading goes on, so the two records around it
    // give 1. A line that starts with a control byte or a bare line feed stops the count, and the
    // record after it is left out.
    const std::vector<Case> cases = {
        {"empty", "", 0},
        {"one record", standardBytes({{1, 2, "a"}}), 0},
        {"three records", standardBytes({{1, 2, "a"}, {3, 4, "b"}, {5, 6, "c"}}), 2},
        {"an empty line is passed over", "0000001|0000002|a\r\n\r\n0000003|0000004|b\r\n", 1},
        {"a control byte ends the count", "0000001|0000002|a\r\n\x01\r\n0000003|0000004|b\r\n", 0},
        {"a bare line feed ends the count", "0000001|0000002|a\r\n\n0000003|0000004|b\r\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(countRecords(writeFile("records.std", c.bytes)), c.expected);
    }
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(countRecords(path("missing.std")), -1);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, text(46));
}

// An index past the end or below zero gives an empty string without a message. A missing file
// gives the same empty string, so the message is what tells the two apart.
TEST_F(StandardFileFunctionsTest, ReadRecordAtPicksOneLineWithItsLineEnd)
{
    const std::string file = writeFile("records.std", standardBytes({{1, 2, "a"}, {3, 4, "b"}, {5, 6, "c"}}));
    EXPECT_EQ(readRecordAt(0, file), "0000001|0000002|a\r\n");
    EXPECT_EQ(readRecordAt(2, file), "0000005|0000006|c\r\n");
    EXPECT_EQ(readRecordAt(3, file), "");
    EXPECT_EQ(readRecordAt(-1, file), "");
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(readRecordAt(0, path("missing.std")), "");
    EXPECT_EQ(fake.messages.size(), 1u);
}

// Times are in tenths of a second, so 36000 is one hour. An empty record gives a start of 0 rather
// than an error.
TEST_F(StandardFileFunctionsTest, TimesAndClockText)
{
    EXPECT_EQ(parseTimes("0036000|0036025|Hello\r\n").start, 36000);
    EXPECT_EQ(parseTimes("0036000|0036025|Hello\r\n").end, 36025);
    EXPECT_EQ(parseTimes("").start, 0);
    EXPECT_EQ(formatClock(3, 7, 5), "03:07:05");
    EXPECT_EQ(formatClock(12, 30, 59), "12:30:59");
    EXPECT_EQ(formatClock(0, 0, 0), "00:00:00");
}

TEST_F(StandardFileFunctionsTest, AppendPutsTheSecondFileAfterTheFirst)
{
    const std::string first = writeFile("first.std", standardBytes({{1, 2, "a"}}));
    // The last record has no line end, and the append drops it as incomplete.
    const std::string second = writeFile("second.std", standardBytes({{3, 4, "b"}}) + "0000005|0000006|cut");
    appendStandardFile(first, second, path("out.std"));
    EXPECT_EQ(readFile(path("out.std")), standardBytes({{1, 2, "a"}, {3, 4, "b"}}));
    EXPECT_EQ(appState().outputModified, 1);
}

TEST_F(StandardFileFunctionsTest, SplitCutsAfterTheGivenLine)
{
    const std::vector<Rec> records = {{1, 0, "a"}, {2, 0, "b"}, {3, 0, "c"}, {4, 0, "d"}, {5, 0, "e"}};
    const std::string source = writeFile("in.std", standardBytes(records));
    // Both flags start at 1 so that the zeros expected below prove that the split clears them.
    appState().outputModified = 1;
    appState().output2Modified = 1;
    EXPECT_TRUE(splitStandardFile(source, path("one.std"), path("two.std"), 2));
    EXPECT_EQ(readFile(path("one.std")), standardBytes({records[0], records[1]}));
    EXPECT_EQ(readFile(path("two.std")), standardBytes({records[2], records[3], records[4]}));
    EXPECT_EQ(appState().outputModified, 0);
    EXPECT_EQ(appState().output2Modified, 0);

    // A split at 0 is allowed: the first file is created empty and the second gets all the
    // records.
    EXPECT_TRUE(splitStandardFile(source, path("one.std"), path("two.std"), 0));
    EXPECT_EQ(readFile(path("one.std")), "");
    EXPECT_EQ(readFile(path("two.std")), standardBytes(records));
}

TEST_F(StandardFileFunctionsTest, SplitOfAMissingFileNamesTheThreeFiles)
{
    // An output left from earlier must not survive a failed split, or it could pass for a fresh
    // first part.
    writeFile("one.std", "old");
    EXPECT_FALSE(splitStandardFile(path("missing.std"), path("one.std"), path("two.std"), 1));
    EXPECT_FALSE(fileExists(path("one.std")));
    EXPECT_FALSE(fileExists(path("two.std")));
    ASSERT_EQ(fake.messages.size(), 2u);
    EXPECT_EQ(fake.messages[0].text, text(46));
    EXPECT_EQ(fake.messages[1].text, path("missing.std") + " " + path("one.std") + " " + path("two.std"));
    EXPECT_EQ(fake.messages[1].caption, "ok");
}

}  // namespace

/*
 * Checks how a file's lines become list entries. fillListFromFile reads a work copy, named by
 * appState().outputPath plus "_ZAPELNIJ_", so the listed file keeps its bytes. Each line loses two
 * characters as its line end and shows at most 200 of the rest. A file that cannot be reached
 * gives one message and no entries.
 */
#include "shell/documents/list_filling.h"

#include "formats/standard_file.h"
#include "tests/unit/test_support.h"

using ListFillingTest = SubliraTest;

using Lines = std::vector<std::string>;

TEST_F(ListFillingTest, ListsEveryLineWithoutItsLastTwoCharacters)
{
    struct Case {
        const char* name;
        std::string bytes;
        Lines lines;
    };
    // An empty file still lists one blank entry, because the line end added to the copy makes a
    // line of its own.
    const Case cases[] = {
        {"crlf", "1\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\n\r\n",
         {"1", "00:00:01,000 --> 00:00:02,000", "Hello", ""}},
        // A lone LF takes the line's last character with it.
        {"lf_only", "abc\nde\n", {"ab", "d"}},
        // The work copy gets a final line end, so the last line shows.
        {"no_final_end", "first\r\nlast", {"first", "last"}},
        {"empty", "", {""}},
    };
    for (const Case& c : cases) {
        // The case name is also the file name, so it must be valid as one and differ between
        // cases.
        const std::string file = writeFile(c.name, c.bytes);
        EXPECT_EQ(fillListFromFile(file), c.lines) << c.name;
        EXPECT_EQ(readFile(file), c.bytes) << "the listed file itself is untouched";
    }
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(ListFillingTest, LongLinesShowTheirFirstTwoHundredCharacters)
{
    const std::string longText(250, 'x');
    const std::string exact(200, 'y');
    const std::string file = writeFile("long.txt", longText + "\r\n" + exact + "\r\nok\r\n");
    const Lines lines = fillListFromFile(file);
    // Three entries prove that the 50 characters cut from the first line do not turn up as a line
    // of their own.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(200, 'x'));
    EXPECT_EQ(lines[1], exact);
    EXPECT_EQ(lines[2], "ok");
}

TEST_F(ListFillingTest, AMissingFileIsReportedGivesNoLinesAndLeavesNoWorkCopy)
{
    // A copy left from an earlier listing must not be shown instead.
    writeFile("stale.txt", "old line\r\n");
    ASSERT_FALSE(fillListFromFile(path("stale.txt")).empty());
    // Plants the old copy by hand, so the test does not depend on whether the listing above left
    // one.
    ASSERT_TRUE(copyFileOver(path("stale.txt"), appState().outputPath + "_ZAPELNIJ_"));

    EXPECT_TRUE(fillListFromFile(path("missing.txt")).empty());
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "There was a problem during accessing a file.");
    EXPECT_EQ(fake.messages[0].caption, "WARNING !");
    EXPECT_EQ(fake.messages[0].icon, Icon::Error);
    EXPECT_FALSE(fileExists(appState().outputPath + "_ZAPELNIJ_"));
}

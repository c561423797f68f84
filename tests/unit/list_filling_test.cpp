#include "shell/documents/list_filling.h"

#include "formats/standard_file.h"
#include "tests/unit/iconv_text.h"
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
    const Case cases[] = {
        {"crlf",
         "1\r\n00:00:01,000 --> 00:00:02,000\r\nHello\r\n\r\n",
         {"1", "00:00:01,000 --> 00:00:02,000", "Hello", ""}},
        // A lone LF takes the line's last character with it.
        {"lf_only", "abc\nde\n", {"ab", "d"}},
        // The work copy gets a final line end, so the last line shows.
        {"no_final_end", "first\r\nlast", {"first", "last"}},
        {"empty", "", {""}},
    };
    for (const Case& c : cases) {
        const std::string file = writeFile(c.name, c.bytes);
        const ListedLines listed = fillListFromFile(file);
        EXPECT_EQ(listed.lines, c.lines) << c.name;
        EXPECT_FALSE(listed.utf8) << c.name;
        EXPECT_EQ(readFile(file), c.bytes) << "the listed file itself is untouched";
    }
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(ListFillingTest, LongLinesShowTheirFirstTwoHundredCharacters)
{
    const std::string longText(250, 'x');
    const std::string exact(200, 'y');
    const std::string file = writeFile("long.txt", longText + "\r\n" + exact + "\r\nok\r\n");
    const Lines lines = fillListFromFile(file).lines;
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], std::string(200, 'x'));
    EXPECT_EQ(lines[1], exact);
    EXPECT_EQ(lines[2], "ok");
}

TEST_F(ListFillingTest, AMissingFileIsReportedGivesNoLinesAndLeavesNoWorkCopy)
{
    // A copy left from an earlier listing must not be shown instead.
    writeFile("stale.txt", "old line\r\n");
    ASSERT_FALSE(fillListFromFile(path("stale.txt")).lines.empty());
    ASSERT_TRUE(copyFileOver(path("stale.txt"), appState().outputPath + "_ZAPELNIJ_"));

    EXPECT_TRUE(fillListFromFile(path("missing.txt")).lines.empty());
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "There was a problem during accessing a file.");
    EXPECT_EQ(fake.messages[0].caption, "WARNING !");
    EXPECT_EQ(fake.messages[0].icon, Icon::Error);
    EXPECT_FALSE(fileExists(appState().outputPath + "_ZAPELNIJ_"));
}

TEST_F(ListFillingTest, AUnicodeFileListsItsTextInUtf8WithoutTheMark)
{
    // "Zażółć" and "Ελλάδα": the first line no longer begins with the mark
    // read as three letters of the code page.
    const std::string text =
        "1\r\nZa\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\r\n\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1\n";
    const Lines expected = {"1", "Za\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87", "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4"};
    for (const auto& [name, bytes] : {std::pair<const char*, std::string>{"utf8_mark", "\xEF\xBB\xBF" + text},
                                      {"utf8", text},
                                      {"utf16le", "\xFF\xFE" + iconvText(text, "UTF-8", "UTF-16LE")}}) {
        SCOPED_TRACE(name);
        const ListedLines listed = fillListFromFile(writeFile(name, bytes));
        EXPECT_TRUE(listed.utf8);
        // The LF-only last line loses its last letter, both of its bytes.
        EXPECT_EQ(listed.lines, expected);
    }
}

TEST_F(ListFillingTest, AUnicodeLineIsCutAtTwoHundredLettersNotBytes)
{
    std::string letters;
    for (int i = 0; i < 250; ++i) letters += "\xC5\xBC";
    const Lines lines = fillListFromFile(writeFile("long.txt", letters + "\r\n")).lines;
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], letters.substr(0, 400));
}

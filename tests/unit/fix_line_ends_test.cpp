#include "operations/work/fix_line_ends.h"

#include <string>
#include <vector>

#include "core/language_texts.h"
#include "formats/standard_file.h"
#include "tests/unit/test_support.h"

namespace {

class FixLineEndsTest : public SubliraTest {
protected:
    std::string repaired(const std::string& bytes)
    {
        fixLineEnds(writeFile("film.srt", bytes));
        return readFile(appState().outputPath);
    }
    std::string scratch() const { return path("_LSv1_0__TEMP2_FILE_BADENTERS.tmp"); }
};

// repairs is true only when a lone LF was replaced. A line end added at the end of the file shows
// up in expected but leaves repairs false.
struct LineEndCase {
    const char* name;
    std::string source;
    std::string expected;
    bool repairs;
};

TEST_F(FixLineEndsTest, TurnsEveryOtherLineEndIntoCrLf)
{
    const std::string longText(997, 'x');
    const std::vector<LineEndCase> cases = {
        {"all lone", "1\n00:00:01,000 --> 00:00:02,000\nHi\n\n", "1\r\n00:00:01,000 --> 00:00:02,000\r\nHi\r\n\r\n",
         true},
        {"mixed", "a\r\nb\nc\r\n", "a\r\nb\r\nc\r\n", true},
        {"already right", "a\r\nb\r\n", "a\r\nb\r\n", false},
        {"missing final end alone is no repair", "a\r\nb", "a\r\nb\r\n", false},
        {"leading empty line", "\nx\r\n", "\r\nx\r\n", true},
        // 997 text bytes, then CR as byte 998 and LF as the first byte of the
        // next piece: a real CR LF that the 999-byte cut splits.
        {"CR LF split by the cut", longText + "y\r\nz\r\n", longText + "y\r\nz\r\n", false},
        // A long line with a lone LF after the cut is repaired at its LF only.
        {"long line with a lone LF", longText + "yzw\nq\r\n", longText + "yzw\r\nq\r\n", true},
        {"long line without any line end", longText + "yzwv", longText + "yzwv\r\n", false},
        // Lines ended by CR alone, in the whole file or here and there.
        {"CR alone everywhere", "1\r00:00:01,000 --> 00:00:02,500\rHello\r\r2\r",
         "1\r\n00:00:01,000 --> 00:00:02,500\r\nHello\r\n\r\n2\r\n", true},
        {"CR alone in a CR LF file", "{1}{25}a\r\n{30}{50}b\r{60}{70}c\r\n", "{1}{25}a\r\n{30}{50}b\r\n{60}{70}c\r\n",
         true},
        {"CR alone, LF alone and CR LF", "a\rb\nc\r\n", "a\r\nb\r\nc\r\n", true},
        {"doubled CR before LF", "a\r\r\nb\r\n", "a\r\nb\r\n", true},
        // In a file whose lines end in CR alone, CR CR is a line and an empty line.
        {"CR alone with an empty last line", "a\rb\r\r", "a\r\nb\r\n\r\n", true},
        {"CR alone, then CR CR LF", "a\rb\r\r\nc\r", "a\r\nb\r\n\r\nc\r\n", true},
        // A CR LF split between two of the repair's 64 KiB blocks stays one line end.
        {"CR LF across a block", std::string(65535, 'x') + "\r\ny\r\n", std::string(65535, 'x') + "\r\ny\r\n", false},
        {"CR alone across a block", std::string(65535, 'x') + "\ry\r\n", std::string(65535, 'x') + "\r\ny\r\n", true},
    };
    for (const LineEndCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(repaired(c.source), c.expected);
        EXPECT_EQ(appState().outputModified, c.repairs ? 1 : 0);
        EXPECT_EQ(fake.lastStatus(), text(c.repairs ? 54 : 25));
        EXPECT_EQ(fake.lastCaption(), text(24));
        EXPECT_FALSE(fileExists(scratch()));
    }
}

TEST_F(FixLineEndsTest, RepairsFilesPastTwentyThousandLines)
{
    std::string source;
    for (int n = 0; n < 20005; ++n) source += "line\n";
    const std::string result = repaired(source);
    // Each of the 20005 lone LFs gains one CR, so the output grows by exactly that many bytes. The
    // last 12 bytes are two whole lines of 6, which shows that the tail was neither lost nor
    // doubled.
    EXPECT_EQ(result.size(), source.size() + 20005);
    EXPECT_EQ(result.substr(result.size() - 12), "line\r\nline\r\n");
}

TEST_F(FixLineEndsTest, LeavesTheSourceItselfUntouched)
{
    const std::string source = writeFile("film.srt", "a\nb\n");
    fixLineEnds(source);
    EXPECT_EQ(readFile(source), "a\nb\n");
}

TEST_F(FixLineEndsTest, QuickScanLooksOnlyAtTheFirstLine)
{
    struct Case {
        std::string bytes;
        int expected;
    };
    const std::vector<Case> cases = {
        {"a\r\nb\n", 0}, {"a\nb\r\n", -1}, {"\n", -1},       {"no line feed", 0},
        {"", 0},         {"a\rb\r", -1},   {"a\r\r\nb", -1}, {"a\r", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        EXPECT_EQ(checkLineEnds(writeFile("scan.txt", c.bytes)), c.expected);
    }
    // The open command names CR alone in its question.
    EXPECT_EQ(firstLineEnd(writeFile("scan.txt", "a\rb\r")), FirstLineEnd::CrAlone);
    EXPECT_EQ(firstLineEnd(writeFile("scan.txt", "a\nb\r")), FirstLineEnd::LfAlone);
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(checkLineEnds(path("missing.srt")), -1);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, text(46));
}

}  // namespace

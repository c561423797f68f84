// Unicode subtitle files where the program looks at a file itself rather
// than through a reader: the quick line-end scan, the counts of the status
// bar and the information window, the name a result is saved under, the
// join of two files, and the messages that quote a line of the file.
#include <memory>

#include "core/app_state.h"
#include "formats/detect_format.h"
#include "formats/format_handlers.h"
#include "formats/format_table.h"
#include "formats/result_file_name.h"
#include "formats/standard_file.h"
#include "operations/file_information/file_information_rules.h"
#include "operations/work/commands.h"
#include "operations/work/fix_line_ends.h"
#include "operations/work/join_split.h"
#include "tests/unit/iconv_text.h"
#include "tests/unit/test_support.h"

namespace {

const char* const kSrt =
    "1\r\n00:00:01,000 --> 00:00:02,000\r\nZa\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\r\n\r\n"
    "2\r\n00:00:03,000 --> 00:00:04,000\r\n\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1\r\n\r\n";

std::string utf16Le(const std::string& text)
{
    return "\xFF\xFE" + iconvText(text, "UTF-8", "UTF-16LE");
}
std::string utf16Be(const std::string& text)
{
    return "\xFE\xFF" + iconvText(text, "UTF-8", "UTF-16BE");
}

class UnicodeFilesTest : public SubliraTest {
protected:
    // Reads `path` as the open command does.
    void open(const std::string& path)
    {
        AppState& state = appState();
        state.sourcePath = path;
        state.sourceFormat = detectFormat(nullptr, path);
        handler = createHandler(state.sourceFormat, path);
        state.sourceReader = handler.get();
        state.sourceOpen = 1;
    }
    void TearDown() override
    {
        appState().sourceReader = nullptr;
        SubliraTest::TearDown();
    }

    std::unique_ptr<FormatHandler> handler;
};

}  // namespace

TEST_F(UnicodeFilesTest, QuickScanReadsTheFirstLineEndOfTheText)
{
    const struct {
        const char* what;
        std::string bytes;
        int expected;
    } cases[] = {
        {"UTF-16 LE with CR LF (0D 00 0A 00)", utf16Le("1\r\n00:00:01,000"), 0},
        {"UTF-16 BE with CR LF (00 0D 00 0A)", utf16Be("1\r\n00:00:01,000"), 0},
        {"UTF-16 LE with LF only", utf16Le("1\n00:00:01,000"), -1},
        {"UTF-16 BE with LF only", utf16Be("1\n00:00:01,000"), -1},
        {"UTF-8 with mark and CR LF",
         "\xEF\xBB\xBF"
         "1\r\n00",
         0},
        {"ANSI with LF only", "1\n00", -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(checkLineEnds(writeFile("scan.srt", c.bytes)), c.expected);
    }
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(UnicodeFilesTest, RecordsAndLinesAreCountedInTheText)
{
    const std::string srt = writeFile("film.srt", utf16Be(kSrt));
    SrtHandler srtHandler;
    EXPECT_EQ(srtHandler.countRecordsInLines(6, srt), 2);  // up to the second record's time line
    EXPECT_EQ(srtHandler.countRecordsInLines(5, srt), 1);
    EXPECT_EQ(subtitleCountOf(srt), 2);
    const std::string microDvd = writeFile("film.sub", utf16Le("{1}{2}a\r\n{3}{4}b\r\n{5}{6}c\r\n"));
    EXPECT_EQ(subtitleCountOf(microDvd), 3);
    EXPECT_EQ(formatDescriptionText(formatOfFile(microDvd)), 320);
    // Save As names a UTF-16 result after its format too.
    EXPECT_EQ(resultFormat(srt), Srt);
    EXPECT_STREQ(resultExtension(resultFormat(microDvd)), "sub");
}

TEST_F(UnicodeFilesTest, TwoUnicodeFilesJoinInTheFirstOnesEncoding)
{
    open(writeFile("first.srt", "\xEF\xBB\xBF" + std::string(kSrt)));
    const std::string second = writeFile("second.srt", utf16Be(kSrt));
    ASSERT_TRUE(secondSourceEncodingJoins(nullptr, second));
    ASSERT_EQ(appState().sourceReader->read(second, appState().standardFile2), 0);
    joinFiles(100);
    ASSERT_EQ(appState().outputModified, 1);
    const std::string joined = readFile(appState().outputPath);
    EXPECT_EQ(joined.rfind("\xEF\xBB\xBF"
                           "1\r\n",
                           0),
              0u)
        << "the first file's mark";
    EXPECT_EQ(joined.find('\0'), std::string::npos) << "no UTF-16 in it";
    EXPECT_NE(joined.find("3\r\n00:00:11,000 --> 00:00:12,000\r\nZa\xC5\xBC\xC3\xB3\xC5\x82\xC4\x87\r\n"),
              std::string::npos)
        << joined;
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(UnicodeFilesTest, AnAnsiFileAndAUnicodeFileDoNotJoinAndBothEncodingsAreNamed)
{
    open(writeFile("first.srt", "1\r\n00:00:01,000 --> 00:00:02,000\r\nGr\xFC\xDF\r\n\r\n"));
    EXPECT_FALSE(secondSourceEncodingJoins(nullptr, writeFile("second.srt", kSrt)));
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text,
              "The two files are in different encodings: the first in ANSI, code page 1252, the second in UTF-8. "
              "Save the second one in the first one's encoding in a text editor, then join them.");
    EXPECT_EQ(fake.messages[0].icon, Icon::Error);
}

TEST_F(UnicodeFilesTest, ALineQuotedInAMessageIsInTheLanguagesCodePage)
{
    // A bad MicroDVD line of a UTF-8 file: the English texts are code page
    // 1252, which holds "ó" but not "ż".
    open(writeFile("film.sub", "\xEF\xBB\xBF{1}{2}ok\r\n{x}{2}\xC5\xBC\xC3\xB3\xC5\x82w\r\n"));
    ASSERT_FALSE(fake.messages.empty());
    EXPECT_NE(fake.messages.back().text.find("{x}{2}?\xF3?w"), std::string::npos) << fake.messages.back().text;
    fake.messages.clear();
    EXPECT_EQ(detectFormat(nullptr, writeFile("notes.txt", "\xEF\xBB\xBF\xC5\xBC\xC3\xB3\xC5\x82w notes\r\n")), 0);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_NE(fake.messages[0].text.find("\"?\xF3?w notes\""), std::string::npos) << fake.messages[0].text;
}

TEST_F(UnicodeFilesTest, AStoredSsaFontNameReachesAUnicodeResultInItsLetters)
{
    open(writeFile("film.srt", utf16Le(kSrt)));
    SsaOutputSettings settings;
    settings.fontName = "Caf\xE9";  // stored in the language's code page, 1252
    runConvert(Ssa, 1.0f, settings);
    ASSERT_EQ(appState().outputModified, 1);
    const std::string text = iconvText(readFile(appState().outputPath).substr(2), "UTF-16LE", "UTF-8");
    EXPECT_NE(text.find("Style: NORMAL,Caf\xC3\xA9,"), std::string::npos) << text;
}

TEST_F(UnicodeFilesTest, AnAlignedUtf16FileKeepsItsMilliseconds)
{
    // The alignment gives a result the digits finer than tenths back, in the
    // file's own text: in UTF-16 too.
    const std::string source =
        "1\r\n00:00:01,250 --> 00:00:02,750\r\nZa\xC5\xBC\r\n\r\n2\r\n00:00:04,250 --> 00:00:05,750\r\nB\r\n\r\n"
        "3\r\n00:00:09,250 --> 00:00:10,750\r\nC\r\n\r\n";
    const std::string reference =
        "1\r\n00:00:11,250 --> 00:00:12,750\r\nA\r\n\r\n2\r\n00:00:14,250 --> 00:00:15,750\r\nB\r\n\r\n"
        "3\r\n00:00:19,250 --> 00:00:20,750\r\nC\r\n\r\n";
    open(writeFile("film.srt", utf16Le(source)));
    AlignRequest request;
    request.referencePath = writeFile("reference.srt", reference);
    runAlign(request);
    ASSERT_EQ(appState().outputModified, 1);
    const std::string text = iconvText(readFile(appState().outputPath).substr(2), "UTF-16LE", "UTF-8");
    // Within a few milliseconds of 11.250 s, not cut to the tenth (11.200).
    ASSERT_EQ(text.rfind("1\r\n00:00:11,2", 0), 0u) << text;
    const int milliseconds = std::stoi(text.substr(12, 3));
    EXPECT_GT(milliseconds, 240) << text;
    EXPECT_LT(milliseconds, 260) << text;
}

/*
 * Checks how a subtitle file's format is told from its opening bytes. The table tries
 * formatOfOpeningBytes on texts in memory, without a file. The later tests go through
 * detectFormat, which opens a real file, gives the format and tells the owner window when there is
 * none. Both kinds of failure return NotRecognised, so only the message tells them apart.
 */
#include "formats/detect_format.h"

#include "tests/unit/test_support.h"

namespace {

struct OpeningCase {
    const char* name;
    std::string bytes;
    SubtitleFormat expected;
};

// Shows a failing case by its name; the bytes hold line ends and would be hard to read.
void PrintTo(const OpeningCase& c, std::ostream* out)
{
    *out << c.name;
}

class OpeningBytes : public ::testing::TestWithParam<OpeningCase> {};

TEST_P(OpeningBytes, GiveTheirFormat)
{
    EXPECT_EQ(formatOfOpeningBytes(GetParam().bytes), GetParam().expected);
}

// A pair such as "}{" counts only inside the first fifteen bytes. With twelve digits it takes the
// fourteenth and fifteenth byte and is found; with thirteen its second half is the sixteenth byte
// and is missed. The SRT cases show a fixed layout: one digit, then CR and LF, then the time, with
// nothing before them. For SSA the word after "[Script" may differ, but the capital S may not.
const OpeningCase kOpenings[] = {
    {"clock2", "00:00:01:Hello\r\n", Clock2},
    {"clock1", "0:00:01:Hello\r\n", Clock1},
    {"clock2_without_colon_after_seconds", "00:00:01,Hello\r\n", NotRecognised},
    {"clock1_without_colon_after_seconds", "0:00:01 Hello\r\n", NotRecognised},
    {"microdvd", "{1}{25}Hello\r\n", MicroDvd},
    {"microdvd_empty_start", "{}{}x\r\n", MicroDvd},
    {"microdvd_twelve_digit_start", "{123456789012}{1}x", MicroDvd},
    {"microdvd_thirteen_digit_start", "{1234567890123}{1}x", NotRecognised},
    {"microdvd_without_pair", "{1} {2}x\r\n", NotRecognised},
    {"mpl2", "[15][9]x\r\n", Mpl2},
    {"srt", std::string("1\r\n00:00:01,500 --> 00:00:04,000\r\n"), Srt},
    {"srt_two_digit_counter", "12\r\n00:00:01,500", NotRecognised},
    {"srt_bare_lf", "1\n00:00:01,500 -->", NotRecognised},
    {"srt_after_byte_order_mark",
     "\xEF\xBB\xBF"
     "1\r\n00:00:01,500",
     NotRecognised},
    {"srt_after_blank_line", "\r\n1\r\n00:00:01,500", NotRecognised},
    {"srt_after_space", " 1\r\n00:00:01,500", NotRecognised},
    {"subviewer1", "[TITLE]\r\nName\r\n", SubViewer1},
    {"ssa_lower_case_info", "[Script info]\r\n", Ssa},
    {"ssa_capital_info", "[Script Info]\r\n", Ssa},
    {"ssa_other_word_same_width", "[ScriptXXXXX]\r\n", Ssa},
    {"ssa_lower_case_script", "[script info]\r\n", NotRecognised},
    {"subviewer2", "[INFORMATION]\r\n", SubViewer2},
    // A "][" pair is found before the header names are tried.
    {"bracket_pair_wins_over_title", "[TITLE][x]\r\n", Mpl2},
    {"empty_file", "", NotRecognised},
    {"plain_text", "Hello world\r\n", NotRecognised},
};

// The case names become parts of the test names, where GoogleTest takes only letters, digits and
// underscores and no name twice. A new case must keep to that.
INSTANTIATE_TEST_SUITE_P(Detection, OpeningBytes, ::testing::ValuesIn(kOpenings),
                         [](const auto& info) { return std::string(info.param.name); });

class DetectFormatTest : public SubliraTest {};

TEST_F(DetectFormatTest, RecognisedFileShowsNoMessage)
{
    const std::string file = writeFile("a.srt", "1\r\n00:00:01,500 --> 00:00:04,000\r\nHi\r\n\r\n");
    EXPECT_EQ(detectFormat(nullptr, file), Srt);
    EXPECT_TRUE(fake.messages.empty());
}

TEST_F(DetectFormatTest, OnlyTheFirstFifteenBytesCount)
{
    // "}{" at positions 15-16 lies outside what is read.
    EXPECT_EQ(detectFormat(nullptr, writeFile("a.sub", "{12345678901234}{1}x\r\n")), NotRecognised);
}

TEST_F(DetectFormatTest, UnknownFormatIsReportedToTheOwner)
{
    // The handle is made up and serves only to compare the message's owner with the one passed in.
    const WindowHandle owner = reinterpret_cast<WindowHandle>(0x77);
    // An empty file opens without trouble but has no opening to recognise, so it gets the format
    // message and not the one about access.
    EXPECT_EQ(detectFormat(owner, writeFile("empty.txt", "")), NotRecognised);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "Invalid file format !\r\nNo subtitle could be read from it.");
    EXPECT_EQ(fake.messages[0].caption, "WARNING !");
    EXPECT_EQ(fake.messages[0].owner, owner);
    EXPECT_EQ(fake.messages[0].icon, Icon::Error);
}

TEST_F(DetectFormatTest, FileThatCannotBeOpenedIsReported)
{
    const WindowHandle owner = reinterpret_cast<WindowHandle>(0x78);
    // No file of this name was written, so the opening fails before there are bytes to judge.
    EXPECT_EQ(detectFormat(owner, path("missing.srt")), NotRecognised);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "There was a problem during accessing a file.");
    EXPECT_EQ(fake.messages[0].caption, "WARNING !");
    EXPECT_EQ(fake.messages[0].owner, owner);
    EXPECT_EQ(fake.messages[0].icon, Icon::Error);
}

}  // namespace

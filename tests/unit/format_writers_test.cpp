// Each handler's write() end to end: the frame wired to its format's rule,
// header, closing lines, conversion kind and line limit.
#include <algorithm>

#include "core/config_store.h"
#include "formats/format_handlers.h"
#include "formats/format_table.h"
#include "formats/record_writers.h"
#include "tests/unit/test_support.h"

namespace {

// A standard record is start, end and text, and further bars in the text part its lines. Read as
// tenths of a second, 15 is 1.5 s and 37235 is 1:02:03.5. The second record's end of 0 means that
// it has none, which makes the formats that need an end work one out: 8 tenths plus 6 characters
// at half a tenth is 11, so 37246, or 1:02:04.6.
const char* const kTwoRecords = "0000015|0000040|Line one|Line two\r\n0037235|0000000|Second\r\n";

struct FormatOutputCase {
    SubtitleFormat format;
    std::string expected;
};

// GoogleTest prints the parameter through this operator, so a failure names the format instead of
// showing raw bytes.
std::ostream& operator<<(std::ostream& out, const FormatOutputCase& c)
{
    return out << formatName(c.format);
}

class FormatWriterTest : public SubliraTest {
protected:
    // Makes a new handler on each call and owns it, so a flag set on one, such as headerCaptured,
    // does not reach the next write.
    std::unique_ptr<FormatHandler> handlerOf(SubtitleFormat format) { return findFormat(format)->make(); }
    std::string standard(const std::string& bytes) { return writeFile("standard.tmp", bytes); }
    std::string output() const { return appState().outputPath; }
};

class FormatOutputTest : public FormatWriterTest, public ::testing::WithParamInterface<FormatOutputCase> {};

}  // namespace

TEST_P(FormatOutputTest, BuiltInOutputOfTwoRecords)
{
    const FormatOutputCase& c = GetParam();
    handlerOf(c.format)->write(standard(kTwoRecords), output(), 1, 0, 0);
    EXPECT_EQ(readFile(output()), c.expected);
    // A run that finishes with these arguments removes its input. The cancelled run further down
    // passes the same ones and must keep it.
    EXPECT_FALSE(fileExists(path("standard.tmp")));
}

// The same two records show what each format loses or changes. The clock formats and SubViewer1
// cut 1.5 s down to 00:00:01 and write no end. MicroDvd and Mpl2 copy the numbers as they are and
// leave the missing end empty. Srt puts each part of the text on its own line, Ssa joins the parts
// with a written \n, and the others keep the bar.
INSTANTIATE_TEST_SUITE_P(
    Formats, FormatOutputTest,
    ::testing::Values(
        FormatOutputCase{Clock2, "00:00:01:Line one|Line two\r\n01:02:03:Second\r\n"},
        FormatOutputCase{Clock1, "0:00:01:Line one|Line two\r\n1:02:03:Second\r\n"},
        FormatOutputCase{MicroDvd, "{15}{40}Line one|Line two\r\n{37235}{}Second\r\n"},
        FormatOutputCase{Mpl2, "[15][40]Line one|Line two\r\n[37235][]Second\r\n"},
        FormatOutputCase{Srt,
                         "1\r\n00:00:01,500 --> 00:00:04,000\r\nLine one\r\nLine two\r\n\r\n"
                         "2\r\n01:02:03,500 --> 01:02:04,600\r\nSecond\r\n\r\n"},
        FormatOutputCase{SubViewer1, std::string(kSubViewer1BuiltInHeader) +
                                         "[00:00:01]\r\nLine one|Line two\r\n[01:02:03]\r\nSecond\r\n" +
                                         kSubViewer1ClosingLines},
        FormatOutputCase{SubViewer2, subViewer2BuiltInHeader() + "00:00:01.50,00:00:04.00\r\nLine one|Line two\r\n\r\n"
                                                                 "01:02:03.50,01:02:04.60\r\nSecond\r\n\r\n"},
        FormatOutputCase{Ssa, ssaBuiltInHeader() +
                                  "Dialogue: Marked=0,0:00:01.50,0:00:04.00,NORMAL,00,0000,0000,0000,,"
                                  "Line one\\nLine two\r\n"
                                  "Dialogue: Marked=0,1:02:03.50,1:02:04.60,NORMAL,00,0000,0000,0000,,Second\r\n"}));

TEST_F(FormatWriterTest, SrtNumbersOnlyTheRecordsItWrites)
{
    // With this setting at "1" the record at 3600000 tenths, which is 100 hours, is left out
    // without an answer being queued. The number 2 then goes to the third record, so the count
    // follows the records written and not those read.
    configSet("_CNF_ASK_4", "1");
    handlerOf(Srt)->write(standard("0000010|0000020|a\r\n3600000|0000000|b\r\n0000030|0000040|c\r\n"), output(), 0, 0,
                          0);
    EXPECT_EQ(readFile(output()),
              "1\r\n00:00:01,000 --> 00:00:02,000\r\na\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nc\r\n\r\n");
}

TEST_F(FormatWriterTest, ConversionKindFollowsTheTargetFormat)
{
    // Going to Mpl2, frames become tenths: 100 / 25 × 10 is 40, and 101 gives 40.4, cut to 40. The
    // end of 0 stays a missing end.
    conversionFactor = 25.0f;
    handlerOf(Mpl2)->write(standard("0000100|0001000|x\r\n0000101|0000000|y\r\n"), output(), 0, 1, 0);
    EXPECT_EQ(readFile(output()), "[40][400]x\r\n[40][]y\r\n");
    // The write puts the factor back to 1, so it has to be set again before the next conversion.
    EXPECT_EQ(conversionFactor, 1.0f);

    conversionFactor = 25.0f;
    // Here tenths become frames, the other way round: 15 × 25 / 10 is 37.5, cut to 37, and 40
    // gives 100.
    handlerOf(MicroDvd)->write(standard("0000015|0000040|x\r\n"), output(), 0, 1, 0);
    EXPECT_EQ(readFile(output()), "{37}{100}x\r\n");
    EXPECT_EQ(conversionFactor, 1.0f);
}

TEST_F(FormatWriterTest, SsaTakesEachRecordsOwnEventWhereverItStands)
{
    auto handler = handlerOf(Ssa);
    auto& events = static_cast<SsaHandler&>(*handler).eventExtras;
    // The new slots hold null pointers. Only 5 and 7 are filled below, so reference 6 finds an
    // empty slot and 99 lies past the table.
    events.resize(8);
    events[5] = std::make_unique<SsaEventExtra>(SsaEventExtra{1, "ITALIC,Anna,0010,0020,0030,,Kept one\r\n"});
    events[7] = std::make_unique<SsaEventExtra>(SsaEventExtra{0, "NORMAL,,0000,0000,0000,,Kept three\r\n"});
    configSet("_CNF_ASK_4", "1");

    // The references, not the positions, choose the events; the first record
    // index no longer matters. A reference to no event, or past the table,
    // gives the record's own text in the NORMAL style.
    handler->write(standard("0000010|0000020|\x1E"
                            "7\x1Enew one\r\n0000030|0000040|new two\r\n"
                            "0360000|0000000|\x1E"
                            "5\x1E"
                            "dropped\r\n0000050|0000060|\x1E"
                            "5\x1Enew four\r\n"
                            "0000070|0000080|\x1E"
                            "6\x1Eno event\r\n0000090|0000100|\x1E"
                            "99\x1Epast\r\n"),
                   output(), 0, 0, 4);
    const std::string written = readFile(output());
    // A record that finds its event takes style, fields and text from it, so "Kept three" replaces
    // "new one", while the times stay the record's own. The record at 360000 tenths, 10 hours, is
    // dropped, and its reference to event 5 does not use that event up: the next record with a 5
    // still gets it.
    EXPECT_EQ(written.substr(ssaBuiltInHeader().size()),
              "Dialogue: Marked=0,0:00:01.00,0:00:02.00,NORMAL,,0000,0000,0000,,Kept three\r\n"
              "Dialogue: Marked=0,0:00:03.00,0:00:04.00,NORMAL,00,0000,0000,0000,,new two\r\n"
              "Dialogue: Marked=1,0:00:05.00,0:00:06.00,ITALIC,Anna,0010,0020,0030,,Kept one\r\n"
              "Dialogue: Marked=0,0:00:07.00,0:00:08.00,NORMAL,00,0000,0000,0000,,no event\r\n"
              "Dialogue: Marked=0,0:00:09.00,0:00:10.00,NORMAL,00,0000,0000,0000,,past\r\n");
}

TEST_F(FormatWriterTest, OtherFormatsWriteAnSsaRecordsTextWithoutItsReference)
{
    // The literal is split after \x1E because a hex escape takes in all hex digits that follow, so
    // an unsplit "\x1E3" would be read as one escape.
    handlerOf(Srt)->write(standard("0000010|0000020|\x1E"
                                   "3\x1Etwo|lines\r\n"),
                          output(), 0, 0, 0);
    EXPECT_EQ(readFile(output()), "1\r\n00:00:01,000 --> 00:00:02,000\r\ntwo\r\nlines\r\n\r\n");
}

TEST_F(FormatWriterTest, SsaStopsAtTenThousandLines)
{
    std::string lines;
    // Five records more than the limit, so a writer that ignored it would give a higher count.
    for (int i = 0; i < kSsaWriterLineLimit + 5; ++i) lines += "0000010|0000020|x\r\n";
    handlerOf(Ssa)->write(standard(lines), output(), 0, 0, 0);
    const std::string written = readFile(output());
    std::size_t events = 0;
    // Counts events by their prefix, each search starting one past the last hit so that it moves
    // on. This relies on the built-in header not containing "Dialogue:" itself.
    for (std::size_t at = written.find("Dialogue:"); at != std::string::npos; at = written.find("Dialogue:", at + 1))
        ++events;
    EXPECT_EQ(events, static_cast<std::size_t>(kSsaWriterLineLimit));
}

TEST_F(FormatWriterTest, CapturedHeaderReplacesTheBuiltInOneAndClosingLinesFollow)
{
    writeFile("header.tmp", "[TITLE]\r\nMy film\r\n[BEGIN]\r\n");
    appState().headerFile = path("header.tmp");
    auto handler = handlerOf(SubViewer1);
    // The flag and the file path set above work together: the header text comes from the file,
    // while the closing lines are still the built-in ones.
    handler->headerCaptured = 1;
    handler->write(standard("0000010|0000000|a\r\n"), output(), 0, 0, 0);
    EXPECT_EQ(readFile(output()),
              std::string("[TITLE]\r\nMy film\r\n[BEGIN]\r\n[00:00:01]\r\na\r\n") + kSubViewer1ClosingLines);
}

TEST_F(FormatWriterTest, CancelledSubViewer1RunHasNoClosingLines)
{
    fake.answers = {Answer::Cancel};
    // The second record starts at 100 hours and the skip setting is not made here, so the queued
    // Cancel answers the question about it. What was written before stays in the output, but the
    // closing lines are left off and the input is kept.
    handlerOf(SubViewer1)->write(standard("0000010|0000000|a\r\n3600000|0000000|b\r\n"), output(), 1, 0, 0);
    EXPECT_EQ(readFile(output()), std::string(kSubViewer1BuiltInHeader) + "[00:00:01]\r\na\r\n");
    EXPECT_TRUE(fileExists(path("standard.tmp")));
    EXPECT_EQ(appState().outputModified, 0);
}

TEST_F(FormatWriterTest, RecordsWithoutAnEndGetOneAfterTheirStart)
{
    // Reading time: 8 tenths and half a tenth a character.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"the next start when it comes sooner", "0000010|0000000|Hello world, a long line\r\n0000015|0000030|b\r\n"},
        {"the reading time when the next comes later", "0000010|0000000|Hi\r\n0000100|0000120|b\r\n"},
        {"the reading time when the next is not later", "0000010|0000000|Hi\r\n0000010|0000020|b\r\n"},
        {"the last record its reading time", "0000010|0000020|b\r\n0000100|0000000|Hi\r\n"},
    };
    // One end for each case, in the same order. The 24 characters of the first text would give 8 +
    // 12 = 20 tenths and an end at 3.0 s, but the next start cuts it to 1.5 s. "Hi" gives 8 + 1 =
    // 9 tenths, so 1.9 s after a start at 1.0 s and 10.9 s after one at 10.0 s. A next start equal
    // to the record's own does not cut it.
    const std::vector<std::string> srtEnds = {"00:00:01,500", "00:00:01,900", "00:00:01,900", "00:00:10,900"};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].first);
        handlerOf(Srt)->write(standard(cases[i].second), output(), 0, 0, 0);
        EXPECT_NE(readFile(output()).find(" --> " + srtEnds[i] + "\r\n"), std::string::npos) << readFile(output());
        EXPECT_EQ(readFile(output()).find("--> 00:00:00,000"), std::string::npos);
    }
    // The formats that can say "no end" keep saying it.
    handlerOf(MicroDvd)->write(standard("0000010|0000000|Hi\r\n"), output(), 0, 0, 0);
    EXPECT_EQ(readFile(output()), "{10}{}Hi\r\n");
}

TEST_F(FormatWriterTest, MissingEndsAreFilledAfterAFrameConversion)
{
    // Frames 250 and 260 at 25 frames a second: 10 s and 10.3 s (260 / 25 × 10 truncates to 103).
    conversionFactor = 25.0f;
    // Reading time alone would carry the first record past 10.8 s, so the expected end is the next
    // start, and that start must already be converted to 103 tenths when the two are compared.
    handlerOf(Srt)->write(standard("0000250|0000000|a\r\n0000260|0000300|b\r\n"), output(), 0, 1, 0);
    EXPECT_NE(readFile(output()).find("00:00:10,000 --> 00:00:10,300"), std::string::npos) << readFile(output());
}

TEST_F(FormatWriterTest, SrtNeverWritesAnEmptyLineInsideASubtitle)
{
    // An empty line ends a subtitle in this format, so an empty part of the text would cut the
    // record in two. The records hold empty parts in the middle, at the end and at the start, and
    // all three must vanish.
    handlerOf(Srt)->write(standard("0000010|0000020|One||Two|\r\n0000030|0000040||Three\r\n"), output(), 0, 0, 0);
    EXPECT_EQ(readFile(output()),
              "1\r\n00:00:01,000 --> 00:00:02,000\r\nOne\r\nTwo\r\n\r\n"
              "2\r\n00:00:03,000 --> 00:00:04,000\r\nThree\r\n\r\n");
}

// The readers on files: the shared frame (work copy, limits, messages,
// clean-up) and the multi-line and header formats.
#include <memory>
#include <string>
#include <vector>

#include "formats/format_handlers.h"
#include "formats/format_table.h"
#include "formats/standard_file.h"
#include "tests/unit/test_support.h"

#ifndef SUBLIRA_SOURCE_DIR
// Used when the build does not define the source folder; fixture paths are then relative to the
// directory the tests run in.
#define SUBLIRA_SOURCE_DIR "."
#endif

namespace {

std::string fixture(const std::string& name)
{
    return std::string(SUBLIRA_SOURCE_DIR) + "/tests/fixtures/" + name;
}

std::string repeated(const std::string& line, int times)
{
    std::string bytes;
    for (int i = 0; i < times; ++i) bytes += line;
    return bytes;
}

// Counts line feeds, so CRLF and bare LF lines count alike, and a last piece without a line end is
// not counted.
int lineCount(const std::string& bytes)
{
    int lines = 0;
    for (char c : bytes) lines += c == '\n';
    return lines;
}

// Runs one handler on a source file and leaves its results in the files named by the application
// state. The handler stays in a member so that a test can look at its header flag and event slots
// after the read.
class ReaderTest : public SubliraTest {
protected:
    // Reads `source` with the handler of `format` into standardFile1.
    int read(int format, const std::string& source)
    {
        // Each call replaces the handler, so event slots and the header flag start fresh. Tests
        // about a second read with the same handler must call handler->read or readJoined
        // themselves.
        handler = createWriterHandler(format);
        return handler->read(source, appState().standardFile1);
    }
    // The file name is fixed, so a second call within a test overwrites the first source.
    int readBytes(int format, const std::string& bytes) { return read(format, writeFile("source.txt", bytes)); }
    std::string standard() const { return readFile(appState().standardFile1); }
    std::string header() const { return readFile(appState().headerFile); }

    std::unique_ptr<FormatHandler> handler;
};

// ---- the frame -----------------------------------------------------------------

TEST_F(ReaderTest, LastLineWithoutLineEndIsReadAndTheWorkCopyDeleted)
{
    ASSERT_EQ(readBytes(MicroDvd, "{1}{2}a\r\n{3}{4}b"), 0);
    EXPECT_EQ(standard(), "0000001|0000002|a\r\n0000003|0000004|b\r\n");
    EXPECT_FALSE(fileExists(appState().outputPath));
    EXPECT_TRUE(fake.messages.empty());
    EXPECT_EQ(readFile(path("source.txt")), "{1}{2}a\r\n{3}{4}b");  // the source is not touched
}

TEST_F(ReaderTest, StopsAfterTwentyThousandLines)
{
    ASSERT_EQ(readBytes(Mpl2, repeated("[1][2]x\r\n", 25000)), 0);
    EXPECT_EQ(lineCount(standard()), 20000);
}

TEST_F(ReaderTest, BlankLinesCountTowardsTheLimit)
{
    ASSERT_EQ(readBytes(Mpl2, repeated("\r\n", 19999) + "[1][2]a\r\n[3][4]b\r\n"), 0);
    EXPECT_EQ(standard(), "0000001|0000002|a\r\n");
}

TEST_F(ReaderTest, MissingSourceShowsTheTempFileMessage)
{
    EXPECT_EQ(read(Srt, path("missing.srt")), -1);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, "There was a problem during TEMP file creation!");
    EXPECT_EQ(fake.messages[0].caption, "WARNING !");
    EXPECT_EQ(fake.messages[0].owner, nullptr);
    EXPECT_EQ(fake.messages[0].icon, Icon::Error);
    EXPECT_FALSE(fileExists(appState().standardFile1));
    EXPECT_FALSE(fileExists(appState().outputPath));
}

TEST_F(ReaderTest, StandardFileThatCannotBeCreatedFailsAndCleansUp)
{
    handler = createWriterHandler(Mpl2);
    // The source is fine here; the target's folder does not exist, so it is the standard file that
    // fails to open. The work copy must still be removed.
    EXPECT_EQ(handler->read(writeFile("a.txt", "[1][2]x\r\n"), path("no/such/folder/std.tmp")), -1);
    EXPECT_EQ(fake.messageTexts(), std::vector<std::string>{"There was a problem during TEMP file creation!"});
    EXPECT_FALSE(fileExists(appState().outputPath));
}

TEST_F(ReaderTest, HeaderFileThatCannotBeCreatedFails)
{
    handler = createWriterHandler(SubViewer2);
    // The path has to be changed before the read, which creates the header file itself. A failure
    // there must also remove the standard file, not just the work copy.
    appState().headerFile = path("no/such/folder/header.tmp");
    EXPECT_EQ(handler->read(fixture("subviewer2_with_header.sub"), appState().standardFile1), -1);
    EXPECT_EQ(fake.messageTexts(), std::vector<std::string>{"There was a problem during TEMP file creation!"});
    EXPECT_FALSE(fileExists(appState().standardFile1));
    EXPECT_FALSE(fileExists(appState().outputPath));
    EXPECT_EQ(handler->headerCaptured, 0);
}

TEST_F(ReaderTest, LineLongerThanTheLineRuleContinuesAsTheNextLine)
{
    // The first 999 bytes are one line (a record that gets a line end); the
    // rest starts with "a" and is a bad line 2.
    fake.answers = {Answer::No};
    EXPECT_EQ(readBytes(MicroDvd, "{1}{2}" + std::string(1500, 'a') + "\r\n"), -1);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_NE(fake.messages[0].text.find("line (2): "), std::string::npos);
}

// ---- the bad-line report -----------------------------------------------------

TEST_F(ReaderTest, BadLineIsReportedWithItsNumberAndNothingIsKept)
{
    fake.answers = {Answer::No};
    EXPECT_EQ(readBytes(MicroDvd, "{1}{2}a\r\n\r\n{3}{4}b\r\n{12a}{20}x\r\n{5}{6}c\r\n"), -1);
    ASSERT_EQ(fake.messages.size(), 1u);
    const RecordedMessage& box = fake.messages[0];
    EXPECT_EQ(box.text,
              "Error found in the following line (4): \r\n\r\n{12a}{20}x\r\n\r\n"
              "Please repair it yourself under text editor, before loading this file to Sublira.\r\n\r\n"
              "Do you want to open this file in text editor now ?");
    EXPECT_EQ(box.caption, "ERROR !");
    EXPECT_EQ(box.icon, Icon::Error);
    EXPECT_EQ(box.buttons, Buttons::YesNo);
    EXPECT_EQ(box.owner, nullptr);
    EXPECT_FALSE(fileExists(appState().standardFile1));
    EXPECT_FALSE(fileExists(appState().outputPath));
    EXPECT_TRUE(fake.shellOpens.empty());
}

TEST_F(ReaderTest, BadLineReportIsCutToTheTextBuffer)
{
    fake.answers = {Answer::No};
    EXPECT_EQ(readBytes(Clock1, std::string(990, 'x') + "\r\n"), -1);
    ASSERT_EQ(fake.messages.size(), 1u);
    // The 990 letters and the wording around them pass the limit, so the end of the message, with
    // its question, is cut off. The report is built in the shared text buffer, which still holds
    // the same text afterwards.
    EXPECT_EQ(fake.messages[0].text.size(), 999u);
    EXPECT_EQ(fake.messages[0].text, appState().textBuffer);
}

TEST_F(ReaderTest, YesOpensTheSourceInTheEditorBesideTheDesktopFolder)
{
    // The editor's path is the desktop folder with its last part replaced: "...\Ann\Desktop" gives
    // "...\Ann\write.exe". No answer is queued, and the fake's default leads to the editor; tests
    // that must not open it queue Answer::No.
    fake.shellFolders["Desktop"] = "C:\\Documents and Settings\\Ann\\Desktop";
    const std::string source = writeFile("bad.txt", "00:00:01:a\r\nb\r\n");
    EXPECT_EQ(read(Clock2, source), -1);
    ASSERT_EQ(fake.shellOpens.size(), 1u);
    EXPECT_EQ(fake.shellOpens[0].first, "C:\\Documents and Settings\\Ann\\write.exe");
    EXPECT_EQ(fake.shellOpens[0].second, "\"" + source + "\"");
}

TEST_F(ReaderTest, EditorThatFailsLeavesTheFileToItsAssociatedProgram)
{
    // ShellExecute reports success with a value above 32, so 32 is the highest failing result. The
    // fake returns it for both attempts, and the read still ends with -1.
    fake.shellOpenResult = 32;
    const std::string source = writeFile("bad.txt", "b\r\n");
    EXPECT_EQ(read(Clock2, source), -1);
    ASSERT_EQ(fake.shellOpens.size(), 2u);
    EXPECT_EQ(fake.shellOpens[0].first, "write.exe");  // no desktop folder known
    EXPECT_EQ(fake.shellOpens[1].first, "\"" + source + "\"");
    EXPECT_EQ(fake.shellOpens[1].second, "");
}

// ---- SubRip ------------------------------------------------------------------

TEST_F(ReaderTest, SrtRecordJoinsItsTextLines)
{
    ASSERT_EQ(readBytes(Srt,
                        "1\r\n00:00:01,500 --> 00:00:04,000\r\nLine one\r\nLine two\r\n\r\n"
                        "2\r\n00:00:05,999 --> 00:00:06,099\r\nThree\r\n\r\n"),
              0);
    // Times are cut to tenths, not rounded: 5.999 s becomes 59 and 6.099 s becomes 60. Rounding
    // would give 60 and 61.
    EXPECT_EQ(standard(), "0000015|0000040|Line one|Line two\r\n0000059|0000060|Three\r\n");
}

TEST_F(ReaderTest, SrtKeepsFiveOfSevenTextLines)
{
    ASSERT_EQ(read(Srt, fixture("srt_seven_text_lines.srt")), 0);
    // The sixth and seventh text lines are dropped, but they must still be read past, or the next
    // record would not be found in its place.
    EXPECT_EQ(standard(), "0000010|0000020|L1|L2|L3|L4|L5\r\n0000030|0000045|Next\r\n");
}

TEST_F(ReaderTest, SrtWithBareLineFeedsKeepsEveryCharacter)
{
    ASSERT_EQ(readBytes(Srt, "1\n00:00:01,000 --> 00:00:02,000\nAb\nCd\n\n2\n00:00:03,000 --> 00:00:04,000\nEf\n"), 0);
    // The record keeps the line end of its source, a bare line feed here. Code that removed two
    // bytes for every line end would cut the last letter of "Ab", "Cd" and "Ef".
    EXPECT_EQ(standard(), "0000010|0000020|Ab|Cd\n0000030|0000040|Ef\n");
}

TEST_F(ReaderTest, SrtEmptyLineGivenBackAcrossTheReadBufferCountsOnce)
{
    // 19,998 filler lines of 65,501 bytes put the empty line after the
    // first record's text at bytes 65,535-65,536, across the reader's
    // 64 KiB buffer. Fillers, the record and that empty line make 20,000
    // lines, so the second record lies past the limit.
    const std::string fillers = repeated("x\r\n", 14491) + repeated("xx\r\n", 5507);
    // 14,491 lines of 3 bytes and 5,507 of 4 bytes make 65,501. The time line adds 31 and "A" with
    // its line end 3, so the empty line starts at byte 65,535. Changing any of these texts moves
    // it off the buffer's edge, and the test would no longer cover that case.
    ASSERT_EQ(fillers.size(), 65501u);
    ASSERT_EQ(readBytes(Srt, fillers + "00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n"
                                       "00:00:03,000 --> 00:00:04,000\r\nB\r\n\r\n"),
              0);
    EXPECT_EQ(standard(), "0000010|0000020|A\r\n");
}

TEST_F(ReaderTest, SrtCounterAfterAMissingEmptyLineBeginsTheNextRecord)
{
    struct Case {
        const char* name;
        std::string bytes;
        std::string expected;
    };
    // Whether a number is a counter shows only on the line after it, so the reader has to look one
    // line ahead and be able to go back. In the second case "2" is dropped after "B", while "1984"
    // stays text both before an empty line and at the end of the file.
    const std::vector<Case> cases = {
        {"the reproducer",
         readFile(std::string(SUBLIRA_SHARED_DIR) + "/realworld/repro3/n7_srt_missing_blank_line.srt"),
         "0000010|0000020|Hello\r\n0000030|0000040|World\r\n"},
        {"on the second text line",
         "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\nB\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nC\r\n",
         "0000010|0000020|A|B\r\n0000030|0000040|C\r\n"},
        // A number that no time line follows is text.
        {"a number as text",
         "1\r\n00:00:01,000 --> 00:00:02,000\r\nYear\r\n1984\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nC\r\n",
         "0000010|0000020|Year|1984\r\n0000030|0000040|C\r\n"},
        {"a number as the last line", "1\r\n00:00:01,000 --> 00:00:02,000\r\nYear\r\n1984\r\n",
         "0000010|0000020|Year|1984\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(readBytes(Srt, c.bytes), 0);
        EXPECT_EQ(standard(), c.expected);
    }
}

TEST_F(ReaderTest, SrtTimeLineWithoutTextGivesEmptyRecordAndKeepsTheNext)
{
    ASSERT_EQ(readBytes(Srt,
                        "1\r\n00:00:01,000 --> 00:00:02,000\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000\r\nText\r\n\r\n"),
              0);
    // The empty line straight after the times ends the record, so its text is empty. Skipping that
    // line in search of text would take the next counter and times as this record's text.
    EXPECT_EQ(standard(), "0000010|0000020|\r\n0000030|0000040|Text\r\n");
}

TEST_F(ReaderTest, SrtTimeLineAsLastLineMakesNoRecord)
{
    // The second time line ends the file without a line end. Unlike a time line followed by an
    // empty line, it leaves no empty record behind.
    ASSERT_EQ(readBytes(Srt, "1\r\n00:00:01,000 --> 00:00:02,000\r\nA\r\n\r\n2\r\n00:00:03,000 --> 00:00:04,000"), 0);
    EXPECT_EQ(standard(), "0000010|0000020|A\r\n");
}

TEST_F(ReaderTest, SrtOversizedFieldsStayWithinTheStandardLine)
{
    ASSERT_EQ(readBytes(Srt, "1\r\n99:99:99,999 --> 00:00:00,99999999999999999999\r\n" + std::string(900, 'a') +
                                 "\r\n" + std::string(900, 'b') + "\r\n\r\n"),
              0);
    const std::string bytes = standard();
    // Minutes and seconds above 59 are accepted and added up: 99 * 3600 + 99 * 60 + 99 = 362,439
    // s, which with the 9 tenths gives 3624399. The overlong fraction is held at 9999999, so the
    // field keeps its seven digits.
    EXPECT_EQ(bytes.substr(0, 16), "3624399|9999999|");
    // The two fields, the first text line and the "|" take 917 bytes, so the second text line is
    // what gets cut. The cut leaves room for CRLF, as the next check shows.
    EXPECT_EQ(bytes.size(), kMaxLineBytes);
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "bb\r\n");
    EXPECT_EQ(lineCount(bytes), 1);
}

// ---- SubViewer -----------------------------------------------------------------

TEST_F(ReaderTest, SubViewer1KeepsItsHeaderAndHasNoEndTimes)
{
    ASSERT_EQ(read(SubViewer1, fixture("subviewer1_with_header.sub")), 0);
    // The end field is filled with zeros so that records keep the same three-field shape as in
    // other formats.
    EXPECT_EQ(standard(), "0000010|0000000|First\r\n0037230|0000000|Second|line\r\n");
    EXPECT_EQ(header(),
              "[TITLE]\r\nA film\r\n[AUTHOR]\r\n\r\n[DELAY]\r\n0\r\n[BEGIN]\r\n"
              "******** START SCRIPT ********\r\n");
    EXPECT_EQ(handler->headerCaptured, 1);
}

TEST_F(ReaderTest, SubViewer2KeepsItsHeaderAndTextAsItStands)
{
    ASSERT_EQ(read(SubViewer2, fixture("subviewer2_with_header.sub")), 0);
    // SubViewer 2's "[br]" stays in the text as it is, while the SubViewer 1 reader joins text
    // lines with "|".
    EXPECT_EQ(standard(), "0000015|0000030|One[br]two\r\n0000600|0000629|Three\r\n");
    EXPECT_EQ(header(),
              "[INFORMATION]\r\n[TITLE]Film\r\n[END INFORMATION]\r\n[SUBTITLE]\r\n"
              "[COLF]&HFFFFFF,[STYLE]bd,[SIZE]16,[FONT]Arial\r\n");
    EXPECT_EQ(handler->headerCaptured, 1);
}

TEST_F(ReaderTest, SubViewer2KeepsEveryTextLineOfARecord)
{
    // The second text line joined by SubViewer 2's own "[br]"; a time line
    // right after a text line starts the next record.
    ASSERT_EQ(read(SubViewer2, fixture("subviewer2_two_text_lines.sub")), 0);
    EXPECT_EQ(standard(),
              "0000010|0000025|First line[br]Second line\r\n0000030|0000040|Next\r\n"
              "0000050|0000060|No empty line before\r\n");
}

// ---- SSA -------------------------------------------------------------------------

TEST_F(ReaderTest, SsaKeepsHeaderEventsAndTheirFields)
{
    ASSERT_EQ(read(Ssa, fixture("ssa_events_with_comment.ssa")), 0);
    // Each record refers to its event by number.
    EXPECT_EQ(standard(),
              "0000015|0000040|\x1E"
              "0\x1Etwo |words, and more\r\n"
              "0037239|0037250|\x1E"
              "1\x1E"
              "a |b\\ |c\r\n"
              "0000090|0000100|\x1E"
              "2\x1E\r\n");
    EXPECT_EQ(header(),
              "[Script Info]\r\nTitle: test\r\n\r\n[Events]\r\n"
              "Format: Marked, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\r\n");
    EXPECT_EQ(handler->headerCaptured, 1);

    // The cast is unchecked and holds only because read was called with Ssa.
    const auto& slots = static_cast<SsaHandler&>(*handler).eventExtras;
    ASSERT_NE(slots[0], nullptr);
    EXPECT_EQ(slots[0]->marked, 0);
    // The slot keeps the rest of the event as it stood in the source, from the style on and with
    // its line end. "\N" is still there, though the standard file has " |" in its place.
    EXPECT_EQ(slots[0]->remainder, "NORMAL,,0000,0000,0000,,two\\Nwords, and more\r\n");
    ASSERT_NE(slots[1], nullptr);
    EXPECT_EQ(slots[1]->marked, 1);
    EXPECT_EQ(slots[1]->remainder, "ITALIC,Bob,0010,0020,0030,fx,a\\nb\\\\Nc\r\n");
    ASSERT_NE(slots[2], nullptr);
    EXPECT_EQ(slots[2]->remainder, "NORMAL,few,commas\r\n");
    EXPECT_EQ(slots.size(), 3u);
}

TEST_F(ReaderTest, SsaFormatLineIsReadWithOrWithoutBlanks)
{
    ASSERT_EQ(read(Ssa, std::string(SUBLIRA_SHARED_DIR) + "/realworld/repro3/n8_ssa_format_line_no_blanks.ssa"), 0);
    EXPECT_EQ(standard(),
              "0000010|0000040|\x1E"
              "0\x1EHello\r\n");
    const std::string events =
        "[Events]\r\nFormat:Marked ,  Start,End ,Style,Name,MarginL,MarginR,MarginV,Effect,Text\r\n"
        "Dialogue: Marked=0,0:00:02.00,0:00:03.00,Default,,0000,0000,0000,,Hi\r\n";
    // This read gets a new handler, so its event is number 0 again.
    ASSERT_EQ(readBytes(Ssa, "[Script Info]\r\n" + events), 0);
    EXPECT_EQ(standard(),
              "0000020|0000030|\x1E"
              "0\x1EHi\r\n");
}

TEST_F(ReaderTest, SsaLineBreaksOfTheTextBecomeStandardLineBreaks)
{
    // A backslash and "N" or "n" become " |"; of a doubled backslash only the
    // second begins a pair; a comma and a last backslash in the text stay.
    ASSERT_EQ(readBytes(Ssa,
                        "[Script Info]\r\n[Events]\r\n"
                        "Dialogue: Marked=0,0:00:02.00,0:00:03.00,Default,,0000,0000,0000,,"
                        "One\\Ntwo\\\\nthree, four\\\r\n"),
              0);
    EXPECT_EQ(standard(),
              "0000020|0000030|\x1E"
              "0\x1EOne |two\\ |three, four\\\r\n");
}

TEST_F(ReaderTest, SsaShortEventLineStillEndsItsRecord)
{
    ASSERT_EQ(readBytes(Ssa, "[Script Info]\r\nDialogue: Marked=0,0:00:01.00,0:00:02.00,"), 0);
    EXPECT_EQ(standard(),
              "0000010|0000020|\x1E"
              "0\x1E\r\n");
    // The source stops right after the comma behind the end time, without a line end. Both the
    // record and the kept remainder are given one.
    const auto& slots = static_cast<SsaHandler&>(*handler).eventExtras;
    ASSERT_NE(slots[0], nullptr);
    EXPECT_EQ(slots[0]->remainder, "\r\n");
}

TEST_F(ReaderTest, SsaSecondFileRefillsTheSlotsFromTheStart)
{
    ASSERT_EQ(read(Ssa, fixture("ssa_events_with_comment.ssa")), 0);
    // The same handler reads again, so its slots still hold the first file's three events when
    // this read begins.
    ASSERT_EQ(handler->read(writeFile("second.ssa",
                                      "[Script Info]\r\n"
                                      "Dialogue: Marked=0,0:00:07.00,0:00:08.00,X,,0,0,0,,only\r\n"),
                            appState().standardFile2),
              0);
    EXPECT_EQ(readFile(appState().standardFile2),
              "0000070|0000080|\x1E"
              "0\x1Eonly\r\n");
    EXPECT_EQ(header(), "[Script Info]\r\n");
    const auto& slots = static_cast<SsaHandler&>(*handler).eventExtras;
    ASSERT_EQ(slots.size(), 1u);  // nothing left of the first file
    EXPECT_EQ(slots[0]->remainder, "X,,0,0,0,,only\r\n");
}

TEST_F(ReaderTest, SsaJoinedFileNumbersItsEventsAfterTheOpenFilesAndKeepsItsHeader)
{
    ASSERT_EQ(read(Ssa, fixture("ssa_events_with_comment.ssa")), 0);
    const std::string firstHeader = header();
    const std::string second = writeFile("second.ssa",
                                         "[Script Info]\r\nTitle: other\r\n"
                                         "Dialogue: Marked=1,0:00:07.00,0:00:08.00,X,,0,0,0,,only\r\n");
    // Read twice, as two joins in a row do: the second read replaces the first.
    for (int join = 0; join < 2; ++join) {
        // The open file owns events 0 to 2, so the joined event is number 3. The second join must
        // give 3 again and leave four slots; appending after the first join would give 4 and five
        // slots.
        ASSERT_EQ(handler->readJoined(second, appState().standardFile2), 0);
        EXPECT_EQ(readFile(appState().standardFile2),
                  "0000070|0000080|\x1E"
                  "3\x1Eonly\r\n");
        EXPECT_EQ(header(), firstHeader);
        const auto& slots = static_cast<SsaHandler&>(*handler).eventExtras;
        ASSERT_EQ(slots.size(), 4u);
        EXPECT_EQ(slots[1]->remainder, "ITALIC,Bob,0010,0020,0030,fx,a\\nb\\\\Nc\r\n");
        EXPECT_EQ(slots[3]->marked, 1);
        EXPECT_EQ(slots[3]->remainder, "X,,0,0,0,,only\r\n");
    }
}

TEST_F(ReaderTest, SubViewerJoinedFileKeepsTheOpenFilesHeader)
{
    ASSERT_EQ(read(SubViewer2, fixture("roundtrip_subviewer2_own_header.sub")), 0);
    const std::string firstHeader = header();
    // The joined file has header lines of its own; they are read past and not stored, so the
    // header file keeps the open file's text.
    ASSERT_EQ(handler->readJoined(writeFile("second.sub",
                                            "[INFORMATION]\r\n[TITLE]Other\r\n"
                                            "00:00:07.00,00:00:08.00\r\nonly\r\n"),
                                  appState().standardFile2),
              0);
    EXPECT_EQ(readFile(appState().standardFile2), "0000070|0000080|only\r\n");
    EXPECT_EQ(header(), firstHeader);
}

TEST_F(ReaderTest, SsaFailedSecondReadKeepsTheOpenFilesEventsAndHeader)
{
    ASSERT_EQ(read(Ssa, fixture("ssa_events_with_comment.ssa")), 0);
    const std::string firstHeader = header();
    // A successful read replaces the slots and the header, but a failed one must leave both alone,
    // because the open file's records still refer to those events by number.
    EXPECT_EQ(handler->read(path("missing.ssa"), appState().standardFile2), -1);
    EXPECT_EQ(fake.messageTexts(), std::vector<std::string>{"There was a problem during TEMP file creation!"});
    const auto& slots = static_cast<SsaHandler&>(*handler).eventExtras;
    ASSERT_EQ(slots.size(), 3u);
    ASSERT_NE(slots[1], nullptr);
    EXPECT_EQ(slots[1]->remainder, "ITALIC,Bob,0010,0020,0030,fx,a\\nb\\\\Nc\r\n");
    EXPECT_EQ(header(), firstHeader);
    EXPECT_EQ(handler->headerCaptured, 1);
}

TEST_F(ReaderTest, SsaStopsAfterTenThousandLinesHeaderIncluded)
{
    const std::string event = "Dialogue: Marked=0,0:00:01.00,0:00:02.00,NORMAL,,0,0,0,,x\r\n";
    ASSERT_EQ(readBytes(Ssa, "[Script Info]\r\n" + repeated(event, 12000)), 0);
    // The "[Script Info]" line uses one of the 10,000 lines, which leaves 9,999 events. This limit
    // is half the one the MPL2 tests show, and the slots must match the records one for one.
    EXPECT_EQ(lineCount(standard()), 9999);
    const auto& slots = static_cast<SsaHandler&>(*handler).eventExtras;
    EXPECT_EQ(slots.size(), 9999u);
}

// ---- record counts -------------------------------------------------------------

struct CountCase {
    // Also becomes the last part of the test's name, where GoogleTest accepts only letters, digits
    // and underscores; it must be unique within the table.
    const char* name;
    int format;
    const char* fixtureName;
    // How many lines from the start of the file are looked at; a number beyond the end of the file
    // covers all of it.
    int lineCount;
    int records;
};

// GoogleTest finds this function by the argument's type and uses it to print the parameter;
// without it the struct would be shown as raw bytes.
void PrintTo(const CountCase& c, std::ostream* out)
{
    *out << c.name;
}

// SubliraTest is already a GoogleTest fixture, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class RecordCount : public SubliraTest, public ::testing::WithParamInterface<CountCase> {};

TEST_P(RecordCount, CountsRecordsBeginningWithinTheLines)
{
    const CountCase& c = GetParam();
    std::unique_ptr<FormatHandler> handler(createWriterHandler(c.format));
    EXPECT_EQ(handler->countRecordsInLines(c.lineCount, fixture(c.fixtureName)), c.records);
}

// A SubRip record counts as soon as its time line is within the given lines, wherever its text
// ends: 11 lines reach the second counter and give 1, the twelfth is the second time line and
// gives 2. A format with one record per line counts lines without checking them, so MicroDVD finds
// 7 in a SubRip file.
const CountCase kCounts[] = {
    {"srt_whole_file", Srt, "srt_seven_text_lines.srt", 1000, 2},
    {"srt_first_time_line_only", Srt, "srt_seven_text_lines.srt", 11, 1},
    {"srt_second_time_line_reached", Srt, "srt_seven_text_lines.srt", 12, 2},
    {"subviewer1", SubViewer1, "subviewer1_with_header.sub", 1000, 2},
    {"subviewer2", SubViewer2, "subviewer2_with_header.sub", 6, 1},
    {"ssa_comment_not_counted", Ssa, "ssa_events_with_comment.ssa", 1000, 3},
    {"single_line_format_counts_lines", MicroDvd, "srt_seven_text_lines.srt", 7, 7},
};

INSTANTIATE_TEST_SUITE_P(Readers, RecordCount, ::testing::ValuesIn(kCounts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReaderTest, RecordCountOfMissingFileIsMinusOneAfterAMessage)
{
    // Counting needs no earlier read; a newly made handler will do.
    SrtHandler srt;
    EXPECT_EQ(srt.countRecordsInLines(10, path("missing.srt")), -1);
    EXPECT_EQ(fake.messageTexts(), std::vector<std::string>{"There was a problem during TEMP file creation!"});
}

}  // namespace

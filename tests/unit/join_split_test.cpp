/*
 * Runs joining and splitting on real temporary files in the standard format and compares the bytes
 * handed to the format handler. The fixture puts a CopyingHandler into the shared appState, where
 * the operations find it, and the handler keeps each write for the checks. Tests first write the
 * input files and queue settings or answers, then call the operation, and finally read the writes,
 * the modified flags and the files left behind.
 */
#include "operations/work/join_split.h"

#include <climits>
#include <string>
#include <vector>

#include "core/language_texts.h"
#include "core/text_ids.h"
#include "formats/standard_file.h"
#include "tests/unit/copying_handler.h"
#include "tests/unit/standard_records.h"
#include "tests/unit/test_support.h"

namespace {

// A multi-line format whose records take four source lines each.
class FourLineHandler : public CopyingHandler {
public:
    FourLineHandler() : CopyingHandler(Srt) { linesPerRecord = 99; }
    // Whole division, so a record counts only when all four of its lines are in the selection.
    int countRecordsInLines(int lineCount, const std::string&) override { return lineCount / 4; }
};

class JoinSplitTest : public SubliraTest {
protected:
    void SetUp() override
    {
        SubliraTest::SetUp();
        appState().sourceReader = &handler;
    }
    void TearDown() override
    {
        // appState holds only a pointer to the fixture's member, which is destroyed after this, so
        // the pointer must not outlive the test.
        appState().sourceReader = nullptr;
        SubliraTest::TearDown();
    }
    void firstFile(const std::vector<Rec>& records)
    {
        writeFile("_SL_TMP_STANDATD_FILE_1.tmp", standardBytes(records));
    }
    void secondFile(const std::vector<Rec>& records)
    {
        writeFile("_SL_TMP_STANDATD_FILE_2.tmp", standardBytes(records));
    }

    CopyingHandler handler;
};

TEST_F(JoinSplitTest, JoinProposesTheStartOfTheLastRecord)
{
    firstFile({{100, 120, "a"}, {36000, 36025, "last"}});
    EXPECT_EQ(joinReferenceTime(), 36000);
    // Without a record there is no start to propose, hence 0.
    firstFile({});
    EXPECT_EQ(joinReferenceTime(), 0);
}

TEST_F(JoinSplitTest, AmountsFromClockValues)
{
    EXPECT_EQ(clockAmountInTpos(1, 0, 0), 36000);
    EXPECT_EQ(clockAmountInTpos(0, 1, 5), 650);
    EXPECT_EQ(clockAmountInFrames(0, 1, 0, 25.0), 1500);
    // 23.976 frames are cut to 23.
    EXPECT_EQ(clockAmountInFrames(0, 0, 1, 23.976), 23);
    // Any number can be typed into the three edits; the amount never wraps.
    EXPECT_EQ(clockAmountInTpos(100000, 0, 0), INT_MAX);
    EXPECT_EQ(clockAmountInTpos(-100000, 0, 0), INT_MIN);
    // 2,000,000,000 seconds at 25 frames are 50,000,000,000 frames, far past the int range, so the
    // amount stops at the limit.
    EXPECT_EQ(clockAmountInFrames(0, 0, 2000000000, 25.0), INT_MAX);
}

TEST_F(JoinSplitTest, JoinMovesTheSecondFileAndAppendsIt)
{
    firstFile({{100, 120, "a"}, {36000, 36025, "b"}});
    secondFile({{10, 20, "c"}, {30, 0, "d"}});
    // Only the second file moves: 10 becomes 36010 and 20 becomes 36020. The end of 0 in the last
    // record stays 0 instead of becoming 36000.
    joinFiles(36000);
    ASSERT_EQ(handler.writes.size(), 1u);
    const CopyingHandler::Write& w = handler.writes[0];
    // The joined result is taken from the second output file, and both working files are gone
    // afterwards.
    EXPECT_EQ(w.standardPath, appState().outputStandardFile2);
    EXPECT_EQ(w.outputPath, appState().outputPath);
    EXPECT_EQ(w.firstRecordIndex, 0);
    EXPECT_EQ(w.bytes, standardBytes({{100, 120, "a"}, {36000, 36025, "b"}, {36010, 36020, "c"}, {36030, 0, "d"}}));
    EXPECT_EQ(appState().outputModified, 1);
    EXPECT_FALSE(fileExists(appState().outputStandardFile1));
    EXPECT_FALSE(fileExists(appState().outputStandardFile2));
}

TEST_F(JoinSplitTest, JoinWithTheAutomaticStampStampsTheJoinedFile)
{
    fake.values["STOPKA_AUTO"] = "1";
    fake.values["STOPKA_SELECTION"] = "2";
    fake.values["STOPKA_KONIEC"] = "The end";
    firstFile({{100, 120, "a"}});
    secondFile({{10, 20, "b"}});
    joinFiles(200);
    ASSERT_EQ(handler.writes.size(), 1u);
    // One stamp follows the last joined record, which ends at 220. None is put between the two
    // parts.
    EXPECT_EQ(handler.writes[0].bytes, standardBytes({{100, 120, "a"}, {210, 220, "b"}, {230, 0, "The end"}}));
}

TEST_F(JoinSplitTest, CancelledJoinWritesNothing)
{
    // The answer has to be queued before the call. A shift of -50 would take the second file's
    // record to -40 and -30, before the start.
    fake.answers.push_back(Answer::Cancel);
    firstFile({{100, 120, "a"}});
    secondFile({{10, 20, "b"}});
    joinFiles(-50);
    EXPECT_TRUE(handler.writes.empty());
    EXPECT_EQ(appState().outputModified, 0);
}

TEST_F(JoinSplitTest, SplitAtLineTenMovesTheSecondPartByTheStartOfRecordNine)
{
    std::vector<Rec> records;
    // Record n starts at n x 100 + 50, so each start shows which record it belongs to.
    for (int n = 0; n < 14; ++n) records.push_back({n * 100 + 50, n * 100 + 80, "line " + std::to_string(n)});
    firstFile(records);
    EXPECT_EQ(splitRecordIndex(10), 10);
    const int amount = splitReferenceTime(10);
    // Record 9 starts at 950. Taking that off record 10, which starts at 1050, puts the second
    // part's first record at 100.
    EXPECT_EQ(amount, 950);
    splitFile(10, amount);

    ASSERT_EQ(handler.writes.size(), 2u);
    EXPECT_EQ(handler.writes[0].outputPath, appState().outputPath);
    EXPECT_EQ(handler.writes[0].firstRecordIndex, 0);
    EXPECT_EQ(handler.writes[0].bytes, standardBytes(std::vector<Rec>(records.begin(), records.begin() + 10)));
    EXPECT_EQ(handler.writes[1].outputPath, appState().output2Path);
    // The second write still names the record's place in the source, 10, although its times begin
    // anew.
    EXPECT_EQ(handler.writes[1].firstRecordIndex, 10);
    EXPECT_EQ(handler.writes[1].bytes,
              standardBytes(
                  {{100, 130, "line 10"}, {200, 230, "line 11"}, {300, 330, "line 12"}, {400, 430, "line 13"}}));
    EXPECT_EQ(appState().outputModified, 1);
    EXPECT_EQ(appState().output2Modified, 1);
    EXPECT_FALSE(fileExists(appState().outputStandardFile1));
    EXPECT_FALSE(fileExists(appState().outputStandardFile2));
}

TEST_F(JoinSplitTest, SplitByTheLowestIntMovesTheSecondPartOutOfRange)
{
    // Found by fuzzing: -amount of the lowest int overflowed.
    firstFile({{10, 20, "a"}, {30, 40, "b"}, {50, 60, "c"}});
    fake.answers = {Answer::Ok};
    // The second part is moved by the negated amount, and INT_MIN has no positive counterpart in
    // an int.
    splitFile(2, INT_MIN);
    // Every record of the second part moved past the last time: no second part.
    EXPECT_EQ(handler.writes.size(), 1u);
    // The first part was written, yet neither result is marked as modified, because the split as a
    // whole gave no second file.
    EXPECT_EQ(appState().outputModified, 0);
    EXPECT_EQ(appState().output2Modified, 0);
    ASSERT_EQ(fake.messages.size(), 2u);
    // The "1" is the number of dropped records: splitting three records at index 2 leaves just "c"
    // for the second part.
    EXPECT_EQ(fake.messages[1].text, textWith(kTextNoResultAllDropped, {"1"}));
}

TEST_F(JoinSplitTest, SplitOfAMultiLineFormatCountsRecordsInTheSelectedLines)
{
    FourLineHandler srt;
    appState().sourceReader = &srt;
    // Nine lines hold two full records of four lines; three lines hold none, so the split index is
    // 0.
    EXPECT_EQ(splitRecordIndex(9), 2);
    EXPECT_EQ(splitRecordIndex(3), 0);
}

}  // namespace

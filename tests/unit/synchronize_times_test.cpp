/*
 * Runs the functions that move subtitle times along straight lines through known points, and
 * compares the files they write byte for byte. A test writes its records to in.std in its own
 * folder, runs synchronizeTimes or synchronizeByPoints, then reads the output file, the
 * outputModified flag and the messages caught by the fixture's fake. The checks that refuse
 * unusable points are also called directly, as is the reader that fills the lists.
 */
#include "operations/work/synchronize_times.h"

#include <string>
#include <vector>

#include "core/language_texts.h"
#include "tests/unit/standard_records.h"
#include "tests/unit/test_support.h"

namespace {

class SynchronizeTimesTest : public SubliraTest {
protected:
    // The arguments go old, new, new, old, as synchronizeTimes takes them, so the second point is
    // given new time first. A missing output file reads as an empty string.
    std::string synchronized(const std::vector<Rec>& records, int oldFirst, int newFirst, int newSecond, int oldSecond)
    {
        synchronizeTimes(writeFile("in.std", standardBytes(records)), path("out.std"), oldFirst, newFirst, newSecond,
                         oldSecond);
        return readFile(path("out.std"));
    }
};

struct StretchCase {
    const char* name;
    int oldFirst, newFirst, newSecond, oldSecond;
    Rec record;
    std::string expected;  // empty: dropped
};

TEST_F(SynchronizeTimesTest, MapsAlongTheLineThroughBothPoints)
{
    // The first rows use 100 -> 150 and 900 -> 1050, a ratio of 900 / 800 = 1.125: 500 becomes 150
    // + 400 * 1.125 = 600, and 20 becomes 150 - 80 * 1.125 = 60. The end moves by as much as the
    // start, so the duration is not stretched, and an end of 0 stays 0. Fractions are cut towards
    // zero, and a start still below 0 after that drops the record.
    const std::vector<StretchCase> cases = {
        {"between the points, duration kept", 100, 150, 1050, 900, {500, 520, "Mid"}, "0000600|0000620|Mid\r\n"},
        {"the first point itself", 100, 150, 1050, 900, {100, 130, "P1"}, "0000150|0000180|P1\r\n"},
        {"the second point itself", 100, 150, 1050, 900, {900, 0, "P2"}, "0001050|0000000|P2\r\n"},
        {"extrapolated after the second", 100, 150, 1050, 900, {1700, 1710, "Far"}, "0001950|0001960|Far\r\n"},
        {"extrapolated before the first", 100, 150, 1050, 900, {20, 25, "Early"}, "0000060|0000065|Early\r\n"},
        {"-0.5 is cut to 0 and kept", 10, 0, 10, 30, {9, 15, "Half"}, "0000000|0000006|Half\r\n"},
        {"-1.2 is cut to -1 and dropped", 10, 0, 10, 60, {4, 8, "Gone"}, ""},
        {"only the first point moved", 100, 200, 900, 900, {900, 950, "Same"}, "0000900|0000950|Same\r\n"},
        // A real MicroDVD file's last subtitle: a ratio in double gives 417,599.
        {"the second point met exactly",
         14975,
         15025,
         417600,
         417500,
         {417500, 537000, "Okay"},
         "0417600|0537100|Okay\r\n"},
    };
    for (const StretchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The message count below is per case, so earlier messages must go first.
        fake.messages.clear();
        // All cases share out.std. The dropped record expects an empty string although the case
        // before it left a line there, so old output must not survive.
        EXPECT_EQ(synchronized({c.record}, c.oldFirst, c.newFirst, c.newSecond, c.oldSecond), c.expected);
        // A dropped record is the only one: the question, then no result.
        EXPECT_EQ(appState().outputModified, c.expected.empty() ? 0 : 1);
        EXPECT_EQ(fake.messages.size(), c.expected.empty() ? 2u : 0u);
    }
}

TEST_F(SynchronizeTimesTest, RefusesTwoPointsWithTheSameOldStart)
{
    // Both old starts are 100, which leaves no distance to divide by. The refusal comes before any
    // output or progress.
    synchronizeTimes(writeFile("in.std", standardBytes({{100, 0, "A"}, {200, 0, "B"}})), path("out.std"), 100, 150, 300,
                     100);
    EXPECT_FALSE(fileExists(path("out.std")));
    EXPECT_EQ(appState().outputModified, 0);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, synchronizeRefusalText(SyncRefusal::SameOldStarts));
    EXPECT_TRUE(fake.progress.empty());
}

// Records every 37 tenths from 0 to 2000, with ends, for comparing runs.
std::vector<Rec> everyFewSeconds()
{
    // Gives 55 records, the last starting at 1998. Some starts, such as 37, 111 and 1036, fall
    // exactly on points used below.
    std::vector<Rec> records;
    for (int start = 0; start <= 2000; start += 37) records.push_back({start, start + 21, "L" + std::to_string(start)});
    return records;
}

TEST_F(SynchronizeTimesTest, TwoPointsGiveExactlyTheTwoPointResultInEitherOrder)
{
    const std::vector<Rec> records = everyFewSeconds();
    const std::string source = writeFile("in.std", standardBytes(records));
    struct Points {
        int oldFirst, newFirst, newSecond, oldSecond;
    };
    // Ratios whose products round differently in either formula: 7/3, 1000/999, 23976/25000.
    for (const Points& p : {Points{111, 100, 1500, 1911}, Points{1911, 1500, 100, 111}, Points{37, 40, 1039, 1036},
                            Points{0, 13, 23989, 25000}}) {
        synchronizeTimes(source, path("two.std"), p.oldFirst, p.newFirst, p.newSecond, p.oldSecond);
        const std::string twoPoints = readFile(path("two.std"));
        // Here each pair is old time, then new time, unlike the argument order of the call above.
        synchronizeByPoints(source, path("points.std"), {{p.oldFirst, p.newFirst}, {p.oldSecond, p.newSecond}});
        EXPECT_EQ(readFile(path("points.std")), twoPoints) << p.oldFirst << " -> " << p.newFirst;
        // Two empty outputs would also be equal, so this makes sure that records were really
        // compared.
        EXPECT_FALSE(twoPoints.empty());
    }
}

TEST_F(SynchronizeTimesTest, ManyPointsMapPiecewiseAndExtrapolateFromTheOuterSegments)
{
    // Old 100 -> 150, 500 -> 600 (ratio 1.125), 900 -> 1000 (ratio 1), given out of order.
    const std::vector<SyncTimePoint> points = {{900, 1000}, {100, 150}, {500, 600}};
    struct Case {
        const char* name;
        Rec record;
        std::string expected;
    };
    // Before the first point the line of the first segment goes on: start 0 gives 150 - 100 *
    // 1.125 = 37.5, cut to 37. After the last point the second segment's ratio of 1 holds, so 1300
    // becomes 1000 + 400 = 1400.
    const std::vector<Case> cases = {
        {"on the first point", {100, 130, "P1"}, "0000150|0000180|P1\r\n"},
        {"in the first segment", {300, 310, "A"}, "0000375|0000385|A\r\n"},
        {"on the middle point", {500, 0, "P2"}, "0000600|0000000|P2\r\n"},
        {"in the second segment", {700, 720, "B"}, "0000800|0000820|B\r\n"},
        {"on the last point", {900, 905, "P3"}, "0001000|0001005|P3\r\n"},
        {"after the last, along the second segment", {1300, 1310, "C"}, "0001400|0001410|C\r\n"},
        {"before the first, along the first segment", {20, 25, "D"}, "0000060|0000065|D\r\n"},
        {"the start of the file, along the first segment", {0, 2, "E"}, "0000037|0000039|E\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fake.messages.clear();
        synchronizeByPoints(writeFile("in.std", standardBytes({c.record})), path("out.std"), points);
        EXPECT_EQ(readFile(path("out.std")), c.expected);
        EXPECT_EQ(appState().outputModified, 1);
    }
}

TEST_F(SynchronizeTimesTest, PointsThatCannotDefineTheMappingAreRefused)
{
    // A single point is refused with the same reason as too few records, even with 5 records.
    EXPECT_EQ(canSynchronizeByPoints(5, {{10, 20}}), SyncRefusal::TooFewRecords);
    EXPECT_EQ(canSynchronizeByPoints(1, {{10, 20}, {30, 40}}), SyncRefusal::TooFewRecords);
    // The equal old starts are first and last in the list, so comparing neighbours in the given
    // order would miss them.
    EXPECT_EQ(canSynchronizeByPoints(5, {{10, 20}, {30, 40}, {10, 50}}), SyncRefusal::SameOldStarts);
    EXPECT_EQ(canSynchronizeByPoints(5, {{10, 20}, {30, 40}, {50, 45}}), SyncRefusal::None);

    // The file has one record, yet the reason is SameOldStarts: this function refuses because of
    // the points, not the record count.
    synchronizeByPoints(writeFile("in.std", standardBytes({{100, 0, "A"}})), path("out.std"),
                        {{100, 150}, {300, 350}, {100, 400}});
    EXPECT_FALSE(fileExists(path("out.std")));
    EXPECT_EQ(appState().outputModified, 0);
    ASSERT_EQ(fake.messages.size(), 1u);
    EXPECT_EQ(fake.messages[0].text, synchronizeRefusalText(SyncRefusal::SameOldStarts));
}

TEST_F(SynchronizeTimesTest, CheckNamesTheReason)
{
    // The old starts are equal here too, so the record count is checked first.
    EXPECT_EQ(canSynchronize(0, 0, 0), SyncRefusal::TooFewRecords);
    EXPECT_EQ(canSynchronize(1, 10, 20), SyncRefusal::TooFewRecords);
    EXPECT_EQ(canSynchronize(2, 10, 10), SyncRefusal::SameOldStarts);
    EXPECT_EQ(canSynchronize(2, 10, 20), SyncRefusal::None);
    EXPECT_NE(synchronizeRefusalText(SyncRefusal::TooFewRecords), synchronizeRefusalText(SyncRefusal::SameOldStarts));
    EXPECT_EQ(synchronizeRefusalText(SyncRefusal::TooFewRecords).find("//"), std::string::npos);
    EXPECT_TRUE(synchronizeRefusalText(SyncRefusal::None).empty());
}

TEST_F(SynchronizeTimesTest, ReadsTheRecordsForTheTwoLists)
{
    // The list starts with 3 entries and the file has 2 records, so the returned count tells how
    // many were read. The second line is added by hand because standardBytes always writes CR LF,
    // and a bare LF must be accepted too.
    std::vector<StandardLine> list(3);
    const std::string source = writeFile("in.std", standardBytes({{10, 20, "One|Two"}}) + "0000030|0000000|lf\n");
    ASSERT_EQ(readStandardLines(list, source), 2);
    EXPECT_EQ(list[0].start, 10);
    EXPECT_EQ(list[0].end, 20);
    EXPECT_EQ(list[0].text, "One|Two");
    EXPECT_EQ(list[1].text, "lf");
    // A file that cannot be read gives -1 and empties the list, so no records of the previous file
    // stay behind. The single message belongs to this call; the good read gave none.
    EXPECT_EQ(readStandardLines(list, path("missing.std")), -1);
    EXPECT_TRUE(list.empty());
    EXPECT_EQ(fake.messages.size(), 1u);
}

}  // namespace

#include "operations/work/sort_by_start.h"

#include <random>
#include <string>
#include <vector>

#include "core/language_texts.h"
#include "tests/reference/restart_exchange_sort.h"
#include "tests/unit/standard_records.h"
#include "tests/unit/test_support.h"

namespace {

class SortByStartTest : public SubliraTest {
protected:
    // A missing output file comes back as "(no result)", so it can't be mistaken for an empty one.
    // The helper does not remove out.std itself, so a result from an earlier call in the same test
    // could be read again.
    std::string sorted(const std::vector<Rec>& records)
    {
        sortByStart(writeFile("in.std", standardBytes(records)), path("out.std"));
        return fileExists(path("out.std")) ? readFile(path("out.std")) : std::string("(no result)");
    }
};

TEST_F(SortByStartTest, SortsAndReportsTheMoves)
{
    EXPECT_EQ(sorted({{30, 35, "c"}, {10, 15, "a"}, {20, 0, "b"}}),
              standardBytes({{10, 15, "a"}, {20, 0, "b"}, {30, 35, "c"}}));
    EXPECT_EQ(appState().outputModified, 1);
    EXPECT_EQ(fake.lastStatus(),
              std::string("There was 2 movements (using bouble sorting technique).\r\n\r\n") + text(25));
    bool groupText = false;
    for (const auto& event : fake.progress)
        if (event.what == "bar title") groupText = event.text == text(335);
    EXPECT_TRUE(groupText);
    EXPECT_EQ(fake.lastPosition(), 100);
    EXPECT_EQ(fake.lastCaption(), text(24));
}

TEST_F(SortByStartTest, NothingOutOfOrderLeavesNoResult)
{
    // Equal starts count as being in order. With nothing to move there is no output file, the
    // modified flag stays 0 and the status lacks the sentence about movements.
    EXPECT_EQ(sorted({{10, 0, "a"}, {10, 0, "b"}, {20, 0, "c"}}), "(no result)");
    EXPECT_EQ(appState().outputModified, 0);
    EXPECT_EQ(fake.lastStatus(), text(25));
    EXPECT_EQ(sorted({}), "(no result)");
}

TEST_F(SortByStartTest, EqualStartsKeepTheirOrder)
{
    // The record at 5 must pass two of the equal records and the one at 20 must pass all three,
    // yet first, second and third keep their order.
    EXPECT_EQ(sorted({{20, 0, "late"}, {10, 0, "first"}, {10, 0, "second"}, {5, 0, "zero"}, {10, 0, "third"}}),
              standardBytes({{5, 0, "zero"}, {10, 0, "first"}, {10, 0, "second"}, {10, 0, "third"}, {20, 0, "late"}}));
}

TEST_F(SortByStartTest, OnlyTenThousandRecordsAreSorted)
{
    std::vector<Rec> records;
    // Starts run down from 10001 to 1, so the record past the limit is the one starting at 1. The
    // sorted result therefore begins at 2.
    for (int n = 10001; n > 0; --n) records.push_back({n, 0, "x"});
    const std::vector<int> starts = startsOf(sorted(records));
    ASSERT_EQ(starts.size(), 10000u);
    EXPECT_EQ(starts.front(), 2);
    EXPECT_EQ(starts.back(), 10001);
    int sweepSteps = 0;
    for (const auto& event : fake.progress) sweepSteps += event.what == "position" ? 1 : 0;
    EXPECT_GT(sweepSteps, 100);  // the bar keeps sweeping while the sort runs
}

// The merge sort must give exactly the order and the count of the exchange
// sort that restarts after every swap.
TEST(SortRecordsByStart, AgreesWithTheRestartingExchangeSort)
{
    std::mt19937 random(20240611);
    for (int round = 0; round < 400; ++round) {
        const int size = static_cast<int>(random() % 60);
        const int spread = 1 + static_cast<int>(random() % 30);  // small spreads give many equal starts
        std::vector<StandardLine> records(static_cast<std::size_t>(size));
        for (int i = 0; i < size; ++i) {
            records[static_cast<std::size_t>(i)].start = static_cast<int>(random() % static_cast<unsigned>(spread));
            records[static_cast<std::size_t>(i)].text = std::to_string(i);
        }
        std::vector<StandardLine> reference = records;
        std::vector<StandardLine*> pointers;
        for (StandardLine& r : reference) pointers.push_back(&r);
        const long long expectedMoves = restartExchangeSort(pointers);

        int mergesWithMoves = 0;
        const long long moves = sortRecordsByStart(records, [&] { ++mergesWithMoves; });
        ASSERT_EQ(moves, expectedMoves) << "round " << round;
        for (std::size_t i = 0; i < records.size(); ++i)
            ASSERT_EQ(records[i].text, pointers[i]->text) << "round " << round;
        EXPECT_EQ(mergesWithMoves > 0, moves > 0);
        EXPECT_LE(mergesWithMoves, moves);
    }
}

}  // namespace

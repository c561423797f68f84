/*
 * Checks how a number of records is divided between two lists, and which outcome OK gets from the
 * record count and the old and new starts of two points.
 */
#include "operations/synchronize/synchronize_rules.h"

#include "tests/unit/test_support.h"

namespace {

TEST(SynchronizeRulesTest, TheFirstListHoldsTheSmallerHalf)
{
    // An odd record goes to the second list: 11 gives 5 and 6.
    const int cases[][2] = {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {11, 5}, {20000, 10000}};
    for (const auto& c : cases) {
        EXPECT_EQ(firstListCount(c[0]), c[1]) << c[0] << " records";
        EXPECT_EQ(bothListsHaveLines(c[0]), c[0] >= 2) << c[0] << " records";
    }
}

struct OkCase {
    const char* name;
    int records;
    SyncPoints points;  // old first, new first, old second, new second
    SyncOkOutcome outcome;
};

TEST(SynchronizeRulesTest, OkRunsOnlyWithTwoDistinctPointsAndAChange)
{
    // The order of the checks shows in the rows: one record is refused although its points differ
    // and moved, and with four equal starts NoChanges wins over SameOldStarts.
    const OkCase cases[] = {
        {"both points moved", 11, {100, 150, 1100, 1200}, SyncOkOutcome::Run},
        {"only the second moved", 11, {100, 100, 1100, 1200}, SyncOkOutcome::Run},
        {"nothing changed", 11, {100, 100, 1100, 1100}, SyncOkOutcome::NoChanges},
        {"same old starts", 2, {50, 50, 50, 80}, SyncOkOutcome::SameOldStarts},
        {"same old starts, nothing changed", 2, {50, 50, 50, 50}, SyncOkOutcome::NoChanges},
        {"one record", 1, {0, 10, 50, 80}, SyncOkOutcome::TooFewRecords},
    };
    for (const OkCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(synchronizeOkOutcome(c.records, c.points), c.outcome);
    }
}

}  // namespace

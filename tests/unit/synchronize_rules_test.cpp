/*
 * Checks the decisions made around synchronizing: how the records are shared between two lists,
 * whether OK may run, and what the dialog for a reference file proposes. The rules are called
 * directly with plain values. Only the dialog request runs under the SubliraTest fixture, which
 * loads the English texts first.
 */
#include "operations/synchronize/synchronize_rules.h"

#include "tests/unit/test_support.h"

namespace {

TEST(SynchronizeRulesTest, TheFirstListHoldsTheSmallerHalf)
{
    // The half is rounded down: 11 records give 5. A single record leaves the first list empty, so
    // both lists have lines only from 2 records on.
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
    // With both points unmoved and equal old starts the answer is NoChanges, so that reason comes
    // before SameOldStarts. The last row's points are valid and moved; only the record count stops
    // it.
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

class ReferencePickTest : public SubliraTest {};

TEST_F(ReferencePickTest, ProposesTheFilmUsedLastInItsFolderAndOffersSubtitlesAndFilms)
{
    std::string name;
    const FileDialogRequest request = referenceRequest(nullptr, "C:\\films\\film.avi", name);
    EXPECT_EQ(name, "C:\\films\\film.avi");
    EXPECT_EQ(request.startFolder, "C:\\films");
    EXPECT_FALSE(request.save);
    ASSERT_EQ(request.filters.size(), 2u);
    EXPECT_EQ(request.filters[0].first, "Subtitle files and films (*.srt, *.sub, *.txt, *.ssa, *.avi, *.wav)");
    EXPECT_EQ(request.filters[0].second, "*.srt;*.sub;*.txt;*.ssa;*.avi;*.wav");
    EXPECT_EQ(request.filters[1].second, "*.*");

    // The name still holds the film from the first call, so this shows that an empty film clears
    // it.
    referenceRequest(nullptr, "", name);
    EXPECT_EQ(name, "");
}

TEST(ReferencePick, OnlyAnAviFilmIsRememberedAsTheFilmUsedLast)
{
    EXPECT_TRUE(remembersAsLastFilm("C:\\films\\film.avi"));
    EXPECT_TRUE(remembersAsLastFilm("C:\\films\\FILM.AVI"));
    EXPECT_FALSE(remembersAsLastFilm("C:\\films\\film.wav"));
    EXPECT_FALSE(remembersAsLastFilm("C:\\films\\film.srt"));
    // The extension needs its dot; the bare letters are not enough.
    EXPECT_FALSE(remembersAsLastFilm("avi"));
}

}  // namespace

/*
 * Splits the records between the two lists and turns the points at OK into one outcome, leaving
 * the checks on the old starts to canSynchronize.
 */
#include "operations/synchronize/synchronize_rules.h"

int firstListCount(int recordCount)
{
    // An odd record goes to the second list: 5 gives 2 and 3.
    return recordCount > 0 ? recordCount / 2 : 0;
}

bool bothListsHaveLines(int recordCount)
{
    return firstListCount(recordCount) > 0;
}

SyncOkOutcome synchronizeOkOutcome(int recordCount, const SyncPoints& points)
{
    // Tested first, so unchanged points report NoChanges even where canSynchronize would refuse.
    if (points.newFirst == points.oldFirst && points.newSecond == points.oldSecond)
        return SyncOkOutcome::NoChanges;
    switch (canSynchronize(recordCount, points.oldFirst, points.oldSecond)) {
    case SyncRefusal::TooFewRecords: return SyncOkOutcome::TooFewRecords;
    case SyncRefusal::SameOldStarts: return SyncOkOutcome::SameOldStarts;
    case SyncRefusal::None: break;
    }
    return SyncOkOutcome::Run;
}

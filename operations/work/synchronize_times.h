// Stretches a standard file along the straight line through two points whose
// correct times are known.
#pragma once

#include <string>
#include <vector>

#include "formats/standard_file.h"

// Empties `list` and fills it with the records of the standard file `path`
// (at most 20,000), each text without its line end, for the dialog's two
// lists. Returns the number of records, or -1 after text 0046 / 0044 when
// the file cannot be opened.
int readStandardLines(std::vector<StandardLine>& list, const std::string& path);

// Why two points cannot define the line.
enum class SyncRefusal {
    None,
    TooFewRecords,   // fewer than two records: one of the two lists is empty
    SameOldStarts,   // both points have the same old start
};

// The check the synchronize dialog makes before it closes, and
// synchronizeTimes makes again before it divides.
SyncRefusal canSynchronize(int recordCount, int oldFirst, int oldSecond);
// The language text that explains a refusal (empty for None).
std::string synchronizeRefusalText(SyncRefusal refusal);

// new start = (start − oldFirst) × ratio + newFirst, truncated toward zero,
// with ratio = (newSecond − newFirst) ÷ (oldSecond − oldFirst) in double;
// every end that is not 0 keeps its distance to the start. Records outside
// the two points are extrapolated along the same line. Runs under the
// operation frame like moveTimes. Equal old starts are refused with a
// message (no result, outputModified 0).
void synchronizeTimes(const std::string& sourceStdPath, const std::string& resultStdPath,
                      int oldFirst, int newFirst, int newSecond, int oldSecond);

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
// The same records' starts alone, for what needs no texts.
int readStandardStarts(std::vector<int>& starts, const std::string& path);

// Why two points cannot define the line.
enum class SyncRefusal {
    None,
    TooFewRecords,  // fewer than two records: one of the two lists is empty
    SameOldStarts,  // both points have the same old start
};

// The check the synchronize dialog makes before it closes, and
// synchronizeTimes makes again before it divides.
SyncRefusal canSynchronize(int recordCount, int oldFirst, int oldSecond);
// The language text that explains a refusal (empty for None).
std::string synchronizeRefusalText(SyncRefusal refusal);

// new start = (start − oldFirst) × ratio + newFirst, truncated toward zero,
// with ratio = (newSecond − newFirst) ÷ (oldSecond − oldFirst) computed as
// the exact fraction, so that both points are met exactly;
// every end that is not 0 keeps its distance to the start. Records outside
// the two points are extrapolated along the same line. Runs under the
// operation frame like moveTimes. Equal old starts are refused with a
// message (no result, outputModified 0).
void synchronizeTimes(const std::string& sourceStdPath, const std::string& resultStdPath, int oldFirst, int newFirst,
                      int newSecond, int oldSecond);

// A record's start as it is and as it should be.
struct SyncTimePoint {
    int oldStart = 0;
    int newStart = 0;
};

// Why a set of points cannot define the mapping (None when it can): fewer
// than two points, or two with the same old start.
SyncRefusal canSynchronizeByPoints(int recordCount, const std::vector<SyncTimePoint>& points);

// Any number of points, at least two: between two neighbouring points (by
// old start) the straight line through them, before the first and after the
// last the line through the first two or the last two. Each segment's
// arithmetic is synchronizeTimes' own, so two points give exactly its
// result; a record that starts on a point belongs to the segment that
// begins there and lands exactly on its new start. Runs under the operation
// frame like synchronizeTimes; unusable points are refused with a message.
void synchronizeByPoints(const std::string& sourceStdPath, const std::string& resultStdPath,
                         std::vector<SyncTimePoint> points);

// Repair of line order: records sorted by their start.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "formats/standard_file.h"

// Sorts the records by start, keeping the order of equal starts, and
// returns the number of moves: the number of record pairs that were out of
// order (each pair is one swap of neighbours in a plain exchange sort).
// A stable merge sort, O(n log n); `onMovingMerge` is called once for every
// merge of two runs in which at least one record overtook another.
long long sortRecordsByStart(std::vector<StandardLine>& records, const std::function<void()>& onMovingMerge = {});

// Writes the records of `sourceStdPath` (at most 10,000) sorted by start to
// `resultStdPath` under the operation frame: the progress group box shows
// text 0335 and the bar pulses. When something moved: status text 0334 with
// the number of moves, then text 0025, outputModified 1. Otherwise text
// 0025, outputModified 0 and no result file.
void sortByStart(const std::string& sourceStdPath, const std::string& resultStdPath);

// A frame-rate ratio outside the usual set. At the ratio in hand the
// offset then drifts over the film: short windows of the file's lines each
// find their best offset, and the straight line through the most of those
// offsets (the pair of windows whose line the most others agree with, then
// least squares over them) gives the drift, which corrects the ratio.
#pragma once

#include <vector>

#include "operations/work/auto_sync/reference_signal.h"
#include "operations/work/auto_sync/split_search.h"

struct DriftEstimate {
    double ratio = 1;
    double offset = 0;   // ms, the offset at the film's start
    bool found = false;  // enough windows agree on one drift
};

// From `ratio` and `offset` (the coarse search's best), the ratio the
// windows' offsets point to; `sorted` are the file's lines by start.
DriftEstimate estimateDrift(const std::vector<TimedSpan>& sorted, const OnsetScore& score, double ratio, double offset);

// How far from the coarse offset the windows look (ms).
constexpr double kDriftReachMs = 400000;

// The coarse search: for each frame-rate ratio of a set, the correlation of
// the file's lines with the reference's activity at every offset on a
// 200 ms grid, through FFTs (two ratios in each).
#pragma once

#include <vector>

#include "operations/work/auto_sync/reference_signal.h"

constexpr double kCoarseStepMs = 200.0;

struct CoarseMatch {
    double ratio = 1;
    double offset = 0;        // ms: the best offset on the grid
    double height = 0;        // the correlation there, as a cosine (0 to 1)
    double distinctness = 0;  // (best - median) / robust spread over all offsets
};

// 1, then 25/23.976, 24/23.976 and 25/24 and their inverses.
std::vector<double> usualRatios();

// The best offset of each ratio on a grid of `step` ms, the most distinct
// first.
std::vector<CoarseMatch> searchRatios(const std::vector<TimedSpan>& lines, const ReferenceSignal& reference,
                                      const std::vector<double>& ratios, double step = kCoarseStepMs);

// The reference's activity on a grid of `step` ms, each step the mean of
// its frames.
std::vector<double> coarseActivity(const ReferenceSignal& reference, double step);

// Ratios from `lowest` to `highest` so close that neighbours drift apart by
// one grid step (`stepMs`) over a film of `filmMs`.
std::vector<double> ratioGrid(double lowest, double highest, double filmMs, double stepMs);

// Where the offset changes: a search over the lines in time order that
// gives each line one offset of a grid, paying a penalty for every change
// (dynamic programming). A line scores by how near its mapped start lies to
// an onset of the reference, less what a start anywhere scores on average.
#pragma once

#include <cstddef>
#include <vector>

#include "operations/work/auto_sync/reference_signal.h"

struct OffsetRun {
    std::size_t firstLine = 0;  // index into the sorted lines
    double offset = 0;          // ms
};

// The reference's onsets spread into triangles 300 ms wide on either side,
// on the frame grid, less their mean: a start on an onset scores near 1 -
// mean, one far from any -mean (also beyond the reference's ends).
class OnsetScore {
public:
    // Times up to `reach` ms before and after the reference score as silence.
    OnsetScore(const ReferenceSignal& reference, double reach);
    double at(double timeMs) const;
    double mean() const { return mean_; }
    // The scores from `timeMs` on in steps of `stepFrames` frames; `count`
    // of them must lie within the reach.
    const float* from(double timeMs) const;

private:
    std::vector<float> values_;  // the reach's silence on either side included
    std::size_t margin_ = 0;
    double mean_ = 0;
};

// The runs of equal offset for `sorted` lines (by start) mapped by `ratio`,
// each offset taken from centre - range ... centre + range in steps of
// `step` ms; a change of offset costs `penalty` (in line scores).
std::vector<OffsetRun> searchSplits(const std::vector<TimedSpan>& sorted, double ratio, const OnsetScore& score,
                                    double centre, double range, double step, double penalty);

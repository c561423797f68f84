#include "operations/work/auto_sync/alignment_confidence.h"

#include <algorithm>

namespace {

// A line lands on an onset when it is this close.
constexpr double kLandingMs = 150;
// Shifts of the chance measure: a few seconds, away from any line's own.
constexpr double kChanceShiftsMs[] = {-9700, -6100, -3300, 3100, 5900, 9300};

double landed(const std::vector<TimedSpan>& sorted, const BlockFit& fit, const ReferenceSignal& reference)
{
    double count = 0;
    std::size_t block = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        while (block + 1 < fit.blocks.size() && fit.blocks[block + 1].firstLine <= i) ++block;
        if (onsetDistance(sorted, fit, block, i, reference) <= kLandingMs) ++count;
    }
    return count;
}

}  // namespace

double confidenceOf(const std::vector<TimedSpan>& sorted, const BlockFit& fit, const ReferenceSignal& reference)
{
    if (sorted.empty()) return 0;
    const double hits = landed(sorted, fit, reference);
    double chance = 0;
    for (double shift : kChanceShiftsMs) {
        BlockFit moved = fit;
        for (FittedBlock& block : moved.blocks) block.offset += shift;
        chance += landed(sorted, moved, reference);
    }
    chance /= static_cast<double>(std::size(kChanceShiftsMs));
    const double all = static_cast<double>(sorted.size());
    if (all <= chance) return 0;
    return std::clamp((hits - chance) / (all - chance), 0.0, 1.0);
}

bool referenceMatches(double distinctness, double confidence)
{
    // Another film's reference gives a best match that stands out by at most
    // six or seven spreads and confirms a third of the lines at most. A
    // match that stands out clearly may confirm fewer: one offset for a file
    // with splits confirms only its largest block.
    constexpr double kDistinct = 5.0, kSure = 0.45;
    constexpr double kClearlyDistinct = 8.0, kFairlySure = 0.15;
    return (distinctness >= kDistinct && confidence >= kSure) ||
           (distinctness >= kClearlyDistinct && confidence >= kFairlySure);
}

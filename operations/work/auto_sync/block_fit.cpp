#include "operations/work/auto_sync/block_fit.h"

#include <algorithm>
#include <cmath>

#include "operations/work/auto_sync/ratio_search.h"
#include "operations/work/auto_sync/robust_statistics.h"

namespace {

// How far an onset may lie from a mapped start to be paired with it, first
// and after each pass.
constexpr double kFirstWindowMs = 450;
constexpr double kNarrowestWindowMs = 200;
constexpr double kSmallestSpreadMs = 25;
constexpr int kPasses = 3;
constexpr int kReweightings = 6;

struct Pair {
    double source = 0;  // the line's start in the file
    double target = 0;  // where the reference says it begins
    std::size_t block = 0;
    double weight = 1;
};

// The nearest of the sorted times to `time`, or a far value when there is
// none.
double nearest(const std::vector<double>& times, double time)
{
    if (times.empty()) return 1e300;
    const auto after = std::lower_bound(times.begin(), times.end(), time);
    double best = 1e300;
    if (after != times.end()) best = *after;
    if (after != times.begin() && std::fabs(*(after - 1) - time) < std::fabs(best - time)) best = *(after - 1);
    return best;
}

std::vector<Pair> pairLines(const std::vector<TimedSpan>& sorted, const BlockFit& fit, const ReferenceSignal& reference,
                            double window)
{
    std::vector<Pair> pairs;
    for (std::size_t k = 0; k < fit.blocks.size(); ++k) {
        const std::size_t from = fit.blocks[k].firstLine;
        const std::size_t to = k + 1 < fit.blocks.size() ? fit.blocks[k + 1].firstLine : sorted.size();
        for (std::size_t i = from; i < to; ++i) {
            const double mapped = sorted[i].start * fit.ratio + fit.blocks[k].offset;
            const double onset = nearest(reference.onsets, mapped + reference.onsetLead);
            const double target = onset - reference.onsetLead;
            if (std::fabs(target - mapped) <= window) pairs.push_back({sorted[i].start, target, k, 1.0});
        }
    }
    return pairs;
}

// Weighted least squares of target = ratio * source + offset[block], with
// one ratio: the blocks' weighted means first, then the pooled slope.
// Returns the spread of the sources about their blocks' means (ms), which
// sets how well the slope is known.
double solve(const std::vector<Pair>& pairs, BlockFit& fit, bool fitRatio)
{
    const std::size_t blocks = fit.blocks.size();
    std::vector<double> weight(blocks, 0), meanSource(blocks, 0), meanTarget(blocks, 0);
    for (const Pair& p : pairs) {
        weight[p.block] += p.weight;
        meanSource[p.block] += p.weight * p.source;
        meanTarget[p.block] += p.weight * p.target;
    }
    for (std::size_t k = 0; k < blocks; ++k) {
        if (weight[k] <= 0) continue;
        meanSource[k] /= weight[k];
        meanTarget[k] /= weight[k];
    }
    double cross = 0, square = 0;
    for (const Pair& p : pairs) {
        const double s = p.source - meanSource[p.block];
        cross += p.weight * s * (p.target - meanTarget[p.block]);
        square += p.weight * s * s;
    }
    // A slope needs pairs spread over a good part of the film.
    constexpr double kShortestSpreadMs = 60000;
    double total = 0;
    for (double w : weight) total += w;
    const double spread = total > 0 ? std::sqrt(square / total) : 0;
    // A slope far from any film's rate is no ratio but pairs gone wrong.
    constexpr double kSaneLowest = 0.7, kSaneHighest = 1.4;
    const double slope = square > 0 ? cross / square : fit.ratio;
    if (fitRatio && square > 0 && spread > kShortestSpreadMs / 4 && slope > kSaneLowest && slope < kSaneHighest)
        fit.ratio = slope;
    for (std::size_t k = 0; k < blocks; ++k)
        if (weight[k] > 0) fit.blocks[k].offset = meanTarget[k] - fit.ratio * meanSource[k];
    return std::sqrt(square);
}

// The usual ratio nearest to `ratio`.
double nearestUsualRatio(double ratio)
{
    double nearest = 1;
    for (double usual : usualRatios())
        if (std::fabs(usual - ratio) < std::fabs(nearest - ratio)) nearest = usual;
    return nearest;
}

double residual(const Pair& p, const BlockFit& fit)
{
    return p.target - (fit.ratio * p.source + fit.blocks[p.block].offset);
}

}  // namespace

double onsetDistance(const std::vector<TimedSpan>& sorted, const BlockFit& fit, std::size_t block, std::size_t line,
                     const ReferenceSignal& reference)
{
    const double mapped = sorted[line].start * fit.ratio + fit.blocks[block].offset;
    return std::fabs(nearest(reference.onsets, mapped + reference.onsetLead) - reference.onsetLead - mapped);
}

BlockFit fitBlocks(const std::vector<TimedSpan>& sorted, double ratio, const std::vector<FittedBlock>& blocks,
                   const ReferenceSignal& reference)
{
    BlockFit fit;
    fit.ratio = ratio;
    fit.blocks = blocks;
    double window = kFirstWindowMs;
    for (int pass = 0; pass < kPasses; ++pass) {
        std::vector<Pair> pairs = pairLines(sorted, fit, reference, window);
        fit.paired = pairs.size();
        if (pairs.empty()) break;
        double scale = window / 2;
        for (int round = 0; round < kReweightings; ++round) {
            solve(pairs, fit, true);
            std::vector<double> residuals;
            residuals.reserve(pairs.size());
            for (const Pair& p : pairs) residuals.push_back(residual(p, fit));
            scale = std::max(kSmallestSpreadMs, robustSpread(residuals).scale);
            // Tukey's biweight: pairs beyond 4.685 spreads have no say.
            const double cutoff = 4.685 * scale;
            for (Pair& p : pairs) {
                const double u = residual(p, fit) / cutoff;
                p.weight = std::fabs(u) < 1 ? (1 - u * u) * (1 - u * u) : 0;
            }
        }
        const double leverage = solve(pairs, fit, true);
        fit.spread = scale;
        window = std::max(kNarrowestWindowMs, 3 * scale);
        // A film's rate is nearly always one of the usual ones: the fitted
        // slope gives way to it unless the pairs clearly say otherwise.
        const double usual = nearestUsualRatio(fit.ratio);
        const double uncertainty = leverage > 0 ? scale / leverage : 1;
        if (std::fabs(fit.ratio - usual) <= 3 * uncertainty + 1e-6) {
            fit.ratio = usual;
            solve(pairs, fit, false);
        }
    }
    return fit;
}

void placeBoundaries(const std::vector<TimedSpan>& sorted, BlockFit& fit, const ReferenceSignal& reference)
{
    constexpr std::size_t kReach = 12;
    constexpr double kAgreementMs = 200;
    const auto agreement = [&](std::size_t block, std::size_t line) {
        const double d = onsetDistance(sorted, fit, block, line, reference) / kAgreementMs;
        return d < 1 ? 1 - d * d : 0.0;
    };
    for (std::size_t k = 1; k < fit.blocks.size(); ++k) {
        const std::size_t before = fit.blocks[k - 1].firstLine;
        const std::size_t after = k + 1 < fit.blocks.size() ? fit.blocks[k + 1].firstLine : sorted.size();
        const std::size_t at = fit.blocks[k].firstLine;
        const std::size_t lowest = std::max(before + 1, at > kReach ? at - kReach : 0);
        const std::size_t highest = std::min(after - 1, at + kReach);
        if (lowest > highest) continue;
        // Score of each boundary position over the lines from lowest to highest.
        double bestScore = -1;
        std::size_t best = at;
        for (std::size_t b = lowest; b <= highest; ++b) {
            double score = 0;
            for (std::size_t i = lowest; i < highest; ++i) score += i < b ? agreement(k - 1, i) : agreement(k, i);
            if (score > bestScore + 1e-9 || (std::fabs(score - bestScore) <= 1e-9 && b == at)) {
                bestScore = score;
                best = b;
            }
        }
        fit.blocks[k].firstLine = best;
    }
}

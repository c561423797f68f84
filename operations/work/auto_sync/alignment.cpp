#include "operations/work/auto_sync/alignment.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "operations/work/auto_sync/alignment_confidence.h"
#include "operations/work/auto_sync/block_fit.h"
#include "operations/work/auto_sync/drift_search.h"
#include "operations/work/auto_sync/ratio_search.h"
#include "operations/work/auto_sync/split_search.h"

namespace {

// How far from the best offset another block's offset is looked for.
constexpr double kSplitRangeMs = 600000;
// The grid of the offsets the split search gives the lines.
constexpr double kSplitStepMs = 100;
// The ratios looked for: from 25 to 30 frames a second and back, and more.
constexpr double kLowestRatio = 0.8;
constexpr double kHighestRatio = 1.25;
// A result this unsure may come from a ratio outside the usual set, and a
// drifting ratio this far from the usual one found is worth a second try.
constexpr double kUsualRatioDoubtful = 0.5;
constexpr double kOtherRatioShare = 3e-4;
// How many of the next usual ratios an unsure result tries.
constexpr std::size_t kOtherUsualTries = 3;
// Blocks whose offsets differ by less than this are one block.
constexpr double kSameOffsetMs = 150;

struct SortedLines {
    std::vector<TimedSpan> spans;
    std::vector<std::size_t> index;  // the line of the file each span comes from
};

SortedLines sortLines(const std::vector<TimedSpan>& lines)
{
    SortedLines sorted;
    sorted.index.resize(lines.size());
    std::iota(sorted.index.begin(), sorted.index.end(), std::size_t{0});
    std::stable_sort(sorted.index.begin(), sorted.index.end(),
                     [&](std::size_t a, std::size_t b) { return lines[a].start < lines[b].start; });
    for (std::size_t k = 0; k < sorted.index.size(); ++k) {
        TimedSpan span = lines[sorted.index[k]];
        const double next = k + 1 < sorted.index.size() ? lines[sorted.index[k + 1]].start : span.start;
        span.end = assumedEnd(span.start, span.end, next);
        sorted.spans.push_back(span);
    }
    return sorted;
}

std::vector<FittedBlock> blocksOfRuns(const std::vector<OffsetRun>& runs)
{
    std::vector<FittedBlock> blocks;
    for (const OffsetRun& run : runs) blocks.push_back({run.firstLine, run.offset});
    return blocks;
}

// Joins neighbouring blocks whose offsets hardly differ; true when any was
// joined.
bool joinAlikeBlocks(BlockFit& fit)
{
    bool joined = false;
    for (std::size_t k = 1; k < fit.blocks.size();) {
        if (std::fabs(fit.blocks[k].offset - fit.blocks[k - 1].offset) < kSameOffsetMs) {
            fit.blocks.erase(fit.blocks.begin() + static_cast<long>(k));
            joined = true;
        } else {
            ++k;
        }
    }
    return joined;
}

// The blocks and the fit for one ratio and offset to start from.
struct Candidate {
    BlockFit fit;
    double confidence = 0;
};

Candidate alignFrom(const std::vector<TimedSpan>& sorted, const ReferenceSignal& reference, const OnsetScore& score,
                    double ratio, double offset, const AlignSettings& settings)
{
    std::vector<FittedBlock> blocks{{0, offset}};
    if (settings.splits)
        blocks = blocksOfRuns(
            searchSplits(sorted, ratio, score, offset, kSplitRangeMs, kSplitStepMs, settings.splitPenalty));
    Candidate candidate;
    candidate.fit = fitBlocks(sorted, ratio, blocks, reference);
    BlockFit& fit = candidate.fit;
    for (int round = 0; round < 3 && fit.blocks.size() > 1; ++round) {
        const bool joined = joinAlikeBlocks(fit);
        placeBoundaries(sorted, fit, reference);
        fit = fitBlocks(sorted, fit.ratio, fit.blocks, reference);
        if (!joined) break;
    }
    candidate.confidence = confidenceOf(sorted, fit, reference);
    return candidate;
}

// Where to look for a ratio outside the usual set: the usual one found (a
// drift from it), and the best of a scan over 0.8 to 1.25 on a grid of 4 s
// when it stands out clearly, refined on the coarse grid.
std::vector<CoarseMatch> otherRatioStarts(const std::vector<TimedSpan>& sorted, const ReferenceSignal& reference,
                                          const CoarseMatch& usual)
{
    constexpr double kScanStepMs = 4000;
    constexpr double kClearlyDistinct = 10;
    std::vector<CoarseMatch> starts{usual};
    const double film = sorted.back().end - sorted.front().start;
    if (film <= kScanStepMs) return starts;
    const std::vector<CoarseMatch> scanned =
        searchRatios(sorted, reference, ratioGrid(kLowestRatio, kHighestRatio, film, kScanStepMs), kScanStepMs);
    if (scanned.empty() || scanned.front().distinctness < kClearlyDistinct) return starts;
    // A quarter of a scan step either way, on the coarse grid.
    std::vector<double> near;
    for (int k = -2; k <= 2; ++k) near.push_back(scanned.front().ratio * (1 + k * kScanStepMs / 4 / film));
    const std::vector<CoarseMatch> refined = searchRatios(sorted, reference, near);
    if (!refined.empty()) starts.push_back(refined.front());
    return starts;
}

}  // namespace

Alignment findAlignment(const std::vector<TimedSpan>& lines, const ReferenceSignal& reference,
                        const AlignSettings& settings)
{
    Alignment alignment;
    const SortedLines sorted = sortLines(lines);
    if (sorted.spans.size() < 2 || reference.activity.empty()) return alignment;

    const std::vector<CoarseMatch> coarse = searchRatios(sorted.spans, reference, usualRatios());
    if (coarse.empty()) return alignment;
    const CoarseMatch& best = coarse.front();
    const OnsetScore score(reference, kSplitRangeMs + kDriftReachMs + std::fabs(best.offset));

    Candidate chosen = alignFrom(sorted.spans, reference, score, best.ratio, best.offset, settings);
    // A short file can match a wrong ratio by chance a little better than
    // the right one: when the best is unsure, the next usual ratios are
    // aligned too and the surest result is taken.
    for (std::size_t next = 1; next < coarse.size() && next <= kOtherUsualTries; ++next) {
        if (chosen.confidence >= kUsualRatioDoubtful) break;
        Candidate other = alignFrom(sorted.spans, reference, score, coarse[next].ratio, coarse[next].offset, settings);
        if (other.confidence > chosen.confidence) chosen = std::move(other);
    }
    // A ratio outside the usual set shows as a drift of the offset over the
    // film, or stands out of a scan of many ratios.
    if (chosen.confidence < kUsualRatioDoubtful) {
        for (const CoarseMatch& start : otherRatioStarts(sorted.spans, reference, best)) {
            const DriftEstimate drift = estimateDrift(sorted.spans, score, start.ratio, start.offset);
            if (!drift.found || drift.ratio < kLowestRatio || drift.ratio > kHighestRatio ||
                std::fabs(drift.ratio / best.ratio - 1) <= kOtherRatioShare)
                continue;
            Candidate other = alignFrom(sorted.spans, reference, score, drift.ratio, drift.offset, settings);
            if (other.confidence > chosen.confidence) chosen = std::move(other);
        }
    }
    // Where the times stay as they are fits as well as another ratio (a short
    // file, or the file itself as its reference), the times stay.
    if (chosen.fit.ratio != 1.0) {
        for (const CoarseMatch& match : coarse) {
            if (match.ratio != 1.0) continue;
            Candidate same = alignFrom(sorted.spans, reference, score, match.ratio, match.offset, settings);
            if (same.confidence >= chosen.confidence && same.fit.blocks.size() <= chosen.fit.blocks.size())
                chosen = std::move(same);
            break;
        }
    }
    const BlockFit& fit = chosen.fit;

    alignment.ratio = fit.ratio;
    alignment.distinctness = best.distinctness;
    // A ratio found beyond the usual set stands out at its own ratio.
    if (std::fabs(fit.ratio / best.ratio - 1) > kOtherRatioShare) {
        const std::vector<CoarseMatch> own = searchRatios(sorted.spans, reference, {fit.ratio});
        if (!own.empty()) alignment.distinctness = own.front().distinctness;
    }
    alignment.confidence = chosen.confidence;
    alignment.matches = referenceMatches(alignment.distinctness, alignment.confidence);
    for (std::size_t k = 0; k < fit.blocks.size(); ++k) {
        const std::size_t first = fit.blocks[k].firstLine;
        const std::size_t end = k + 1 < fit.blocks.size() ? fit.blocks[k + 1].firstLine : sorted.spans.size();
        AlignedBlock block;
        block.firstLine = sorted.index[first];
        block.sourceStart = sorted.spans[first].start;
        block.offset = fit.blocks[k].offset;
        block.lineCount = end - first;
        alignment.blocks.push_back(block);
    }
    return alignment;
}

double alignedTime(const Alignment& alignment, double time)
{
    if (alignment.blocks.empty()) return time * alignment.ratio;
    std::size_t block = 0;
    while (block + 1 < alignment.blocks.size() && alignment.blocks[block + 1].sourceStart <= time) ++block;
    return time * alignment.ratio + alignment.blocks[block].offset;
}

/*
 * Finds how subtitle times map onto a reference signal: one ratio for the whole file plus an
 * offset for each block of lines. The lines are sorted by start, a coarse search picks the ratio
 * and a first offset, an optional split search cuts the lines into blocks, and fitting refines
 * both. All steps work on positions in the sorted list; only the finished blocks are turned back
 * into line numbers of the file. alignedTime then applies the result to a single time.
 */
#include "operations/auto_sync/alignment.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "operations/auto_sync/alignment_confidence.h"
#include "operations/auto_sync/block_fit.h"
#include "operations/auto_sync/ratio_search.h"
#include "operations/auto_sync/split_search.h"

namespace {

// How far from the best offset another block's offset is looked for.
constexpr double kSplitRangeMs = 600000;
// The grid of the offsets the split search gives the lines.
constexpr double kSplitStepMs = 100;
// Blocks whose offsets differ by less than this are one block.
constexpr double kSameOffsetMs = 150;

// Entry k of both vectors describes the same line, so a block boundary found in sorted order can
// be traced back to the file.
struct SortedLines {
    std::vector<TimedSpan> spans;
    std::vector<std::size_t> index;  // the line of the file each span comes from
};

SortedLines sortLines(const std::vector<TimedSpan>& lines)
{
    SortedLines sorted;
    sorted.index.resize(lines.size());
    std::iota(sorted.index.begin(), sorted.index.end(), std::size_t{0});
    // The sort is stable, so lines with equal starts keep their order in the file.
    std::stable_sort(sorted.index.begin(), sorted.index.end(),
                     [&](std::size_t a, std::size_t b) { return lines[a].start < lines[b].start; });
    for (std::size_t k = 0; k < sorted.index.size(); ++k) {
        TimedSpan span = lines[sorted.index[k]];
        // The last line has no follower, so its own start stands in for the next one.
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
    // The earlier block survives and keeps its offset, and k stays put after an erase to compare
    // the next block with it. Offsets 0, 100 and 200 therefore become 0 and 200: 100 joins 0, but
    // 200 is then measured against 0.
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

}  // namespace

Alignment findAlignment(const std::vector<TimedSpan>& lines, const ReferenceSignal& reference,
                        const AlignSettings& settings)
{
    Alignment alignment;
    const SortedLines sorted = sortLines(lines);
    // Fewer than two lines or an empty signal give the default Alignment, which has no blocks.
    if (sorted.spans.size() < 2 || reference.activity.empty()) return alignment;

    const std::vector<CoarseMatch> coarse = searchRatios(sorted.spans, reference, usualRatios());
    if (coarse.empty()) return alignment;
    const CoarseMatch& best = coarse.front();

    std::vector<FittedBlock> blocks{{0, best.offset}};
    if (settings.splits) {
        // The split search looks around the best offset, so the score must reach that much further
        // from zero: a best offset of -2000 needs 602000 ms.
        const OnsetScore score(reference, kSplitRangeMs + std::fabs(best.offset));
        blocks = blocksOfRuns(searchSplits(sorted.spans, best.ratio, score, best.offset, kSplitRangeMs,
                                           kSplitStepMs, settings.splitPenalty));
    }
    BlockFit fit = fitBlocks(sorted.spans, best.ratio, blocks, reference);
    // Joining changes which lines share an offset, so boundaries and fit are redone after it. A
    // round that joined nothing is the last, and a single block skips the loop.
    for (int round = 0; round < 3 && fit.blocks.size() > 1; ++round) {
        const bool joined = joinAlikeBlocks(fit);
        placeBoundaries(sorted.spans, fit, reference);
        fit = fitBlocks(sorted.spans, fit.ratio, fit.blocks, reference);
        if (!joined) break;
    }

    alignment.ratio = fit.ratio;
    alignment.distinctness = best.distinctness;
    alignment.confidence = confidenceOf(sorted.spans, fit, reference);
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

// Block starts are compared with the unscaled time, and a time before the first block takes that
// block's offset. With ratio 1 and blocks at 0 (offset 500) and 60000 (offset 2000), 59999 gives
// 60499 and 60000 gives 62000.
double alignedTime(const Alignment& alignment, double time)
{
    if (alignment.blocks.empty()) return time * alignment.ratio;
    std::size_t block = 0;
    while (block + 1 < alignment.blocks.size() && alignment.blocks[block + 1].sourceStart <= time) ++block;
    return time * alignment.ratio + alignment.blocks[block].offset;
}

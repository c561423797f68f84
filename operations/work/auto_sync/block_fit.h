// The fine fit: each line's start, mapped by the coarse ratio and its
// block's offset, is paired with the nearest onset of the reference; one
// ratio for the whole file and one offset per block are then fitted to the
// pairs by weighted least squares whose weights fall off for pairs that
// disagree (iteratively reweighted, Tukey's biweight).
#pragma once

#include <cstddef>
#include <vector>

#include "operations/work/auto_sync/reference_signal.h"

struct FittedBlock {
    std::size_t firstLine = 0;  // index into the sorted lines
    double offset = 0;          // ms
};

struct BlockFit {
    double ratio = 1;
    std::vector<FittedBlock> blocks;
    double spread = 0;       // ms: robust spread of the agreeing pairs
    std::size_t paired = 0;  // lines that found an onset
};

// Refines `ratio` and the blocks' offsets against the reference's onsets;
// the blocks keep their first lines.
BlockFit fitBlocks(const std::vector<TimedSpan>& sorted, double ratio, const std::vector<FittedBlock>& blocks,
                   const ReferenceSignal& reference);

// Moves each boundary between two blocks by up to a few lines to where the
// lines on either side agree best with their block's offset.
void placeBoundaries(const std::vector<TimedSpan>& sorted, BlockFit& fit, const ReferenceSignal& reference);

// The distance (ms) from where line `line` lands under `fit`'s block
// `block` to the reference's nearest onset (less its lead).
double onsetDistance(const std::vector<TimedSpan>& sorted, const BlockFit& fit, std::size_t block, std::size_t line,
                     const ReferenceSignal& reference);

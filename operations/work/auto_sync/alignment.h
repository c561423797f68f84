// Automatic alignment of a subtitle file to a reference: the lines of the
// file and the reference's signal in, a frame-rate ratio, the blocks with
// their offsets and a confidence out. All times are in milliseconds.
#pragma once

#include <cstddef>
#include <vector>

#include "operations/work/auto_sync/reference_signal.h"

// From `sourceStart` on (up to the next block) a time t of the file becomes
// ratio * t + offset.
struct AlignedBlock {
    std::size_t firstLine = 0;  // index in the file's lines of the block's earliest line
    double sourceStart = 0;
    double offset = 0;
    std::size_t lineCount = 0;
};

struct Alignment {
    double ratio = 1;
    std::vector<AlignedBlock> blocks;  // in the order of their times; at least one
    // The share of the file's lines the reference confirms beyond chance,
    // 0 to 1.
    double confidence = 0;
    // How far the best match stands out of the chance matches (robust
    // standard deviations).
    double distinctness = 0;
    // False when the reference does not match the file: then nothing may be
    // moved.
    bool matches = false;
};

struct AlignSettings {
    bool splits = true;
    // What a change of offset must gain, in lines it brings onto the
    // reference (a line right on an onset gains about 1); larger splits
    // less readily.
    double splitPenalty = kDefaultSplitPenalty;
    static constexpr double kDefaultSplitPenalty = 6.0;
};

// The file's lines (in any order) aligned to the reference.
Alignment findAlignment(const std::vector<TimedSpan>& lines, const ReferenceSignal& reference,
                        const AlignSettings& settings);

// Where `time` of the file goes: the block that holds it is the last one
// whose sourceStart is at most `time` (the first block for earlier times).
double alignedTime(const Alignment& alignment, double time);

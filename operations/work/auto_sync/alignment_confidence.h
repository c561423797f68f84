// How sure an alignment is: the share of the file's lines that land on an
// onset of the reference, set against the share that lands on one by
// chance (the same fit moved by a few seconds either way).
#pragma once

#include <vector>

#include "operations/work/auto_sync/block_fit.h"
#include "operations/work/auto_sync/reference_signal.h"

// (landed - by chance) / (all - by chance), 0 to 1.
double confidenceOf(const std::vector<TimedSpan>& sorted, const BlockFit& fit, const ReferenceSignal& reference);

// Whether a match this distinct and this sure belongs to the file at all.
bool referenceMatches(double distinctness, double confidence);

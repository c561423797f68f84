// Finds speech in the voice features of a film's sound: each band's level
// is set against its own noise floor (a low percentile of the last and next
// few seconds), so room tone, hum and steady music do not count; a frame's
// evidence is its best band's rise above the floor. Frames well above it
// are speech, and speech that starts after a quiet spell is an onset.
#pragma once

#include <vector>

#include "operations/work/auto_sync/reference_signal.h"
#include "operations/work/auto_sync/voice_features.h"

// Per frame, the best band's rise above its floor, in decibels.
std::vector<float> speechEvidence(const std::vector<BandEnergies>& frames);

// The sound's signal for the alignment: activity from the evidence, the
// onsets of speech, and the lead of a subtitle before its speech.
ReferenceSignal soundSignal(const std::vector<BandEnergies>& frames);

// 10 log10(value), from the exponent and a short series, so every build
// gives the same number; -200 for 0 and below.
float decibels(double value);

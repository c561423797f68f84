// The film's sound as the reference: a WAV file or an AVI film, decoded
// piece by piece into voice features (never held as sound), then the
// voice detector's signal.
#pragma once

#include <string>

#include "operations/work/auto_sync/reference_signal.h"

struct SoundReference {
    ReferenceSignal signal;
    double videoFrameRate = 0;  // of an AVI film's picture; 0 for a WAV file
    double seconds = 0;         // length of the sound
};

// Reads the sound of `path` and reports progress by the bytes read. False
// after the user has been told why (no sound, a damaged file, a codec this
// build cannot decode, named).
bool readSoundReference(const std::string& path, SoundReference& reference);

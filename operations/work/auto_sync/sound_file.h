// Opens a film's sound, whichever of the two RIFF kinds holds it.
#pragma once

#include <memory>
#include <string>

#include "operations/work/auto_sync/sound_source.h"

// True when the file begins as a WAV file or an AVI film ("RIFF" and
// "WAVE" or "AVI ").
bool isSoundFile(const std::string& path);

// Opens the WAV file or the AVI film's first sound stream; null with the
// reason in `why` when there is none.
std::unique_ptr<SoundSource> openSoundSource(const std::string& path, SoundOpening& why);

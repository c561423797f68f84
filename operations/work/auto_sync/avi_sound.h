// The first sound stream of an AVI film, read from its chunks directly: the
// stream headers of "hdrl", then every "NNwb" chunk of the "movi" lists (of
// the first RIFF and of any "AVIX" that follows), in the order they stand.
#pragma once

#include <memory>

#include "operations/work/auto_sync/sound_source.h"

std::unique_ptr<SoundSource> openAviSound(File file, SoundOpening& why);

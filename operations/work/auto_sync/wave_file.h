// A WAV file's sound: its "fmt " block and the bytes of its "data" chunk.
#pragma once

#include <memory>

#include "operations/work/auto_sync/sound_source.h"

std::unique_ptr<SoundSource> openWaveFile(File file, SoundOpening& why);

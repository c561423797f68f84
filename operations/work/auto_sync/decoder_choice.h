// Which decoder reads a film's sound: the codecs the program decodes itself,
// and on Windows the system's Audio Compression Manager for the compressed
// ones.
#pragma once

#include <memory>

#include "operations/work/auto_sync/sound_decoder.h"

// The decoder for `format`, null when this build cannot decode it.
std::unique_ptr<SoundDecoder> makeSoundDecoder(const SoundFormat& format);

// Whether the program's own decoders read this format.
bool decodedNatively(const SoundFormat& format);

// The system's decoders for compressed sound: the Audio Compression Manager
// on Windows (system_sound_decoder_win32.cpp); none elsewhere.
#pragma once

#include <memory>

#include "operations/work/auto_sync/sound_decoder.h"

// A decoder to 16-bit PCM through the system, null when it has none for
// `format`.
std::unique_ptr<SoundDecoder> openSystemSoundDecoder(const SoundFormat& format);

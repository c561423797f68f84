// Uncoded sound: 8-bit unsigned and 16-, 24- and 32-bit signed integers,
// 32- and 64-bit floats, and the two logarithmic telephone codes (A-law,
// mu-law), any number of channels, mixed into one.
#pragma once

#include <memory>

#include "operations/work/auto_sync/sound_decoder.h"

bool pcmDecodes(const SoundFormat& format);
std::unique_ptr<SoundDecoder> makePcmDecoder(const SoundFormat& format);

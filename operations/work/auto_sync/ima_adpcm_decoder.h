// IMA ADPCM as WAV and AVI files hold it (format 0x0011): blocks that begin
// with each channel's sample and step index, then 4-bit codes in groups of
// four bytes per channel.
#pragma once

#include <memory>

#include "operations/work/auto_sync/sound_decoder.h"

bool imaAdpcmDecodes(const SoundFormat& format);
std::unique_ptr<SoundDecoder> makeImaAdpcmDecoder(const SoundFormat& format);

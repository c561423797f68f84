// Microsoft ADPCM (format 0x0002): blocks that begin with each channel's
// predictor, step and two samples, then 4-bit codes predicted from the two
// samples before by one of the format's coefficient pairs.
#pragma once

#include <memory>

#include "operations/work/auto_sync/sound_decoder.h"

bool msAdpcmDecodes(const SoundFormat& format);
std::unique_ptr<SoundDecoder> makeMsAdpcmDecoder(const SoundFormat& format);

// What every decoder of a film's sound does: coded bytes in, one channel of
// samples between -1 and 1 out.
#pragma once

#include <string>
#include <vector>

#include "operations/work/auto_sync/sound_format.h"

class SoundDecoder {
public:
    virtual ~SoundDecoder();
    // Decodes the next coded bytes (cut anywhere) and appends the samples,
    // the channels mixed, to `samples`.
    virtual void decode(const std::string& bytes, std::vector<float>& samples) = 0;
    // Decodes what was held back for want of a whole block.
    virtual void finish(std::vector<float>& samples) { (void)samples; }
    // Samples per second of what decode gives.
    virtual unsigned sampleRate() const = 0;
};

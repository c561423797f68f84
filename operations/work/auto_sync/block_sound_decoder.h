// The frame of the block codecs (the ADPCMs): bytes are held until a whole
// block of blockAlign bytes is there, each block becomes 16-bit samples of
// all channels, and the channels are mixed into one.
#pragma once

#include <cstdint>
#include <vector>

#include "operations/work/auto_sync/sound_decoder.h"

class BlockSoundDecoder : public SoundDecoder {
public:
    explicit BlockSoundDecoder(const SoundFormat& format) : format_(format) {}
    void decode(const std::string& bytes, std::vector<float>& samples) override;
    void finish(std::vector<float>& samples) override;
    unsigned sampleRate() const override { return format_.sampleRate; }

protected:
    // Appends the block's samples, channels interleaved; a block cut short
    // (the last of a file) gives what it holds.
    virtual void decodeBlock(const unsigned char* block, std::size_t size, std::vector<std::int16_t>& out) = 0;
    const SoundFormat format_;

private:
    void mix(std::vector<float>& samples);
    std::string held_;
    std::vector<std::int16_t> decoded_;
};

// A 16-bit value in range.
inline std::int16_t clampedSample(int value)
{
    return static_cast<std::int16_t>(value < -32768 ? -32768 : value > 32767 ? 32767 : value);
}

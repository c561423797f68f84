/*
 * Turns uncoded, A-law and mu-law sound into mono floats, full scale being 1. Calls to decode may
 * cut the bytes anywhere: they are appended to held_, whole frames are converted and averaged over
 * the channels, and the remainder waits for the next call. 16-bit PCM has its own integer loop,
 * while the other kinds go through sample, which chooses by tag and then by width. pcmDecodes
 * admits only the widths that sample can read, so it has to be asked before makePcmDecoder.
 */
#include "operations/work/auto_sync/pcm_decoder.h"

#include <cstdint>
#include <cstring>

namespace {

// The code is stored with every other bit inverted. Exponent 0 is the linear part; above it 0x108
// adds the implied leading bit and half a step. Code 0xAA becomes 0xFF: (240 + 264) << 6 = 32256,
// positive because here a set top bit means plus.
float aLaw(unsigned char code)
{
    code ^= 0x55;
    const int exponent = (code >> 4) & 7;
    int magnitude = (code & 15) << 4;
    magnitude += exponent == 0 ? 8 : 0x108;
    if (exponent > 1) magnitude <<= exponent - 1;
    return static_cast<float>((code & 0x80) ? magnitude : -magnitude) / 32768.0f;
}

// All bits are stored inverted, and the bias 0x84 added before the shift is taken off after it.
// Code 0x80 becomes 0x7F: (120 + 132) << 7 = 32256, less 132 is 32124. A set top bit means minus
// after the inversion.
float muLaw(unsigned char code)
{
    code = static_cast<unsigned char>(~code);
    const int exponent = (code >> 4) & 7;
    const int magnitude = (((code & 15) << 3) + 0x84) << exponent;
    const int value = magnitude - 0x84;
    return static_cast<float>((code & 0x80) ? -value : value) / 32768.0f;
}

class PcmDecoder : public SoundDecoder {
public:
    explicit PcmDecoder(const SoundFormat& format)
        : format_(format), bytes_(format.tag == kTagALaw || format.tag == kTagMuLaw ? 1 : format.bitsPerSample / 8)
    {
    }

    void decode(const std::string& bytes, std::vector<float>& samples) override
    {
        // With 16-bit stereo a frame is 4 bytes, so 10 held bytes give 2 frames and leave 2 for
        // the next call.
        held_ += bytes;
        const std::size_t frame = bytes_ * format_.channels;
        const std::size_t frames = held_.size() / frame;
        const auto* data = reinterpret_cast<const unsigned char*>(held_.data());
        samples.reserve(samples.size() + frames);
        const float share = 1.0f / static_cast<float>(format_.channels);
        if (format_.tag == kTagPcm && bytes_ == 2) {
            // The usual case, without a choice per sample.
            for (std::size_t f = 0; f < frames; ++f) {
                int sum = 0;
                for (unsigned c = 0; c < format_.channels; ++c) {
                    const unsigned char* at = data + (f * format_.channels + c) * 2;
                    sum += static_cast<std::int16_t>(at[0] | (at[1] << 8));
                }
                samples.push_back(static_cast<float>(sum) * share / 32768.0f);
            }
            held_.erase(0, frames * frame);
            return;
        }
        for (std::size_t f = 0; f < frames; ++f) {
            float sum = 0;
            for (unsigned c = 0; c < format_.channels; ++c) sum += sample(data + (f * format_.channels + c) * bytes_);
            samples.push_back(sum * share);
        }
        held_.erase(0, frames * frame);
    }

    unsigned sampleRate() const override { return format_.sampleRate; }

private:
    float sample(const unsigned char* at) const
    {
        switch (format_.tag) {
        case kTagALaw: return aLaw(at[0]);
        case kTagMuLaw: return muLaw(at[0]);
        case kTagFloat:
            if (bytes_ == 4) {
                float value;
                // Copied because a sample may start at an address that is not aligned for a float.
                std::memcpy(&value, at, 4);
                return value;
            } else {
                double value;
                std::memcpy(&value, at, 8);
                return static_cast<float>(value);
            }
        default: break;
        }
        switch (bytes_) {
        // 8-bit samples are unsigned with silence at 128.
        case 1: return (static_cast<float>(at[0]) - 128.0f) / 128.0f;
        case 2: return static_cast<float>(static_cast<std::int16_t>(at[0] | (at[1] << 8))) / 32768.0f;
        case 3: {
            // The three bytes go into the upper 24 bits so that the top one supplies the sign. The
            // low byte stays 0, which makes the division by 256 exact: FF FF FF becomes -256 and
            // then -1.
            const std::int32_t value = static_cast<std::int32_t>((static_cast<std::uint32_t>(at[0]) << 8) |
                                                                 (static_cast<std::uint32_t>(at[1]) << 16) |
                                                                 (static_cast<std::uint32_t>(at[2]) << 24));
            return static_cast<float>(value / 256) / 8388608.0f;
        }
        default: {
            const std::int32_t value = static_cast<std::int32_t>(
                static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
                (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24));
            // Divided as a double, so the value is rounded only once, when it becomes a float.
            return static_cast<float>(static_cast<double>(value) / 2147483648.0);
        }
        }
    }

    SoundFormat format_;
    std::size_t bytes_;
    std::string held_;
};

}  // namespace

bool pcmDecodes(const SoundFormat& format)
{
    switch (format.tag) {
    case kTagPcm:
        return format.bitsPerSample == 8 || format.bitsPerSample == 16 || format.bitsPerSample == 24 ||
               format.bitsPerSample == 32;
    case kTagFloat: return format.bitsPerSample == 32 || format.bitsPerSample == 64;
    case kTagALaw:
    case kTagMuLaw: return true;
    default: return false;
    }
}

std::unique_ptr<SoundDecoder> makePcmDecoder(const SoundFormat& format)
{
    return std::make_unique<PcmDecoder>(format);
}

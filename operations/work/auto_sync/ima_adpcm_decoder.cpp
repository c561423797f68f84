/*
 * Decodes IMA ADPCM blocks into interleaved 16-bit samples. Each block stands alone: decodeBlock
 * takes every channel's first sample and step index from the block header, then passes the 4-bit
 * codes one by one to next, which carries both values on from sample to sample. A format has to
 * pass imaAdpcmDecodes before makeImaAdpcmDecoder is used, because the fixed state array relies on
 * its channel limit.
 */
#include "operations/work/auto_sync/ima_adpcm_decoder.h"

#include "operations/work/auto_sync/block_sound_decoder.h"

namespace {

constexpr int kSteps[89] = {7,     8,     9,     10,    11,    12,    13,    14,    16,    17,    19,   21,    23,
                            25,    28,    31,    34,    37,    41,    45,    50,    55,    60,    66,   73,    80,
                            88,    97,    107,   118,   130,   143,   157,   173,   190,   209,   230,  253,   279,
                            307,   337,   371,   408,   449,   494,   544,   598,   658,   724,   796,  876,   963,
                            1060,  1166,  1282,  1411,  1552,  1707,  1878,  2066,  2272,  2499,  2749, 3024,  3327,
                            3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845,  8630,  9493, 10442, 11487,
                            12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};
// Indexed by the code without its sign bit: codes 0 to 3 narrow the step by one place, 4 to 7
// widen it by 2 to 8.
constexpr int kIndexChange[8] = {-1, -1, -1, -1, 2, 4, 6, 8};
constexpr unsigned kMostChannels = 8;

struct ChannelState {
    int sample = 0;
    int index = 0;
};

class ImaAdpcmDecoder : public BlockSoundDecoder {
public:
    using BlockSoundDecoder::BlockSoundDecoder;

protected:
    void decodeBlock(const unsigned char* block, std::size_t size, std::vector<std::int16_t>& out) override
    {
        const std::size_t channels = format_.channels;
        if (size < 4 * channels) return;
        ChannelState state[kMostChannels];
        for (std::size_t c = 0; c < channels; ++c) {
            state[c].sample = static_cast<std::int16_t>(block[4 * c] | (block[4 * c + 1] << 8));
            // The byte can hold up to 255, but kSteps ends at index 88.
            state[c].index = block[4 * c + 2] > 88 ? 88 : block[4 * c + 2];
        }
        const std::size_t first = out.size();
        for (std::size_t c = 0; c < channels; ++c) out.push_back(clampedSample(state[c].sample));
        // Groups of 4 bytes (8 samples) per channel in turn.
        const std::size_t groups = (size - 4 * channels) / (4 * channels);
        // Sized beforehand because samples are not written in order: eight of one channel, then
        // eight of the next. Bytes short of a full group for all channels are dropped. A stereo
        // block of 1024 bytes has (1024 - 8) / 8 = 127 groups, so 1017 samples per channel.
        out.resize(first + channels * (1 + 8 * groups));
        for (std::size_t g = 0; g < groups; ++g) {
            for (std::size_t c = 0; c < channels; ++c) {
                const unsigned char* bytes = block + 4 * channels + (g * channels + c) * 4;
                for (std::size_t k = 0; k < 8; ++k) {
                    // The low half of a byte is the earlier sample.
                    const int nibble = k % 2 == 0 ? bytes[k / 2] & 15 : bytes[k / 2] >> 4;
                    out[first + channels * (1 + 8 * g + k) + c] = next(state[c], nibble);
                }
            }
        }
    }

private:
    // Adds the signed difference that the code selects from the current step, and only then moves
    // the index for the next code. At index 0 the step is 7: code 7 adds 0 + 1 + 3 + 7 = 11 and
    // moves the index to 8, code 15 subtracts 11.
    static std::int16_t next(ChannelState& s, int nibble)
    {
        const int step = kSteps[s.index];
        int difference = step >> 3;
        if (nibble & 1) difference += step >> 2;
        if (nibble & 2) difference += step >> 1;
        if (nibble & 4) difference += step;
        s.sample += (nibble & 8) ? -difference : difference;
        s.sample = clampedSample(s.sample);
        s.index += kIndexChange[nibble & 7];
        s.index = s.index < 0 ? 0 : s.index > 88 ? 88 : s.index;
        return static_cast<std::int16_t>(s.sample);
    }
};

}  // namespace

bool imaAdpcmDecodes(const SoundFormat& format)
{
    return format.tag == kTagImaAdpcm && format.channels >= 1 && format.channels <= kMostChannels &&
           format.bitsPerSample == 4 && format.blockAlign >= 4 * format.channels;
}

std::unique_ptr<SoundDecoder> makeImaAdpcmDecoder(const SoundFormat& format)
{
    return std::make_unique<ImaAdpcmDecoder>(format);
}

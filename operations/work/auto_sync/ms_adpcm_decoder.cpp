/*
 * Decodes Microsoft ADPCM blocks into interleaved 16-bit samples. The constructor fills the
 * coefficient table once from the format's extension, and decodeBlock then picks one pair per
 * channel by the predictor number in each block header. From there next predicts every sample from
 * the two before it and corrects the prediction by the code times delta. All channel state is read
 * anew from each block, so nothing carries over between blocks.
 */
#include "operations/work/auto_sync/ms_adpcm_decoder.h"

#include "operations/work/auto_sync/block_sound_decoder.h"

namespace {

constexpr int kAdaptation[16] = {230, 230, 230, 230, 307, 409, 512, 614, 768, 614, 512, 409, 307, 230, 230, 230};
constexpr int kStandardCoefficients[7][2] = {{256, 0}, {512, -256}, {0, 0},     {192, 64},
                                             {240, 0}, {460, -208}, {392, -232}};
constexpr unsigned kMostChannels = 8;

int signed16(const unsigned char* at)
{
    return static_cast<std::int16_t>(at[0] | (at[1] << 8));
}

struct ChannelState {
    int coefficient1 = 256;
    int coefficient2 = 0;
    int delta = 16;
    int sample1 = 0;
    int sample2 = 0;
};

class MsAdpcmDecoder : public BlockSoundDecoder {
public:
    explicit MsAdpcmDecoder(const SoundFormat& format) : BlockSoundDecoder(format)
    {
        const std::string& extension = format.extension;
        // Samples per block (2 bytes), coefficient count (2), then the pairs.
        const std::size_t count = extension.size() >= 4
                                      ? static_cast<std::size_t>(static_cast<unsigned char>(extension[2]) |
                                                                 (static_cast<unsigned char>(extension[3]) << 8))
                                      : 0;
        // The second condition stops at the last pair that is whole, whatever count claims: seven
        // pairs need 4 + 4 * 7 = 32 bytes.
        for (std::size_t i = 0; i < count && 4 + 4 * i + 4 <= extension.size(); ++i) {
            const auto* at = reinterpret_cast<const unsigned char*>(extension.data()) + 4 + 4 * i;
            coefficients_.push_back({signed16(at), signed16(at + 2)});
        }
        // Without pairs in the extension the standard seven apply, so the table is never empty and
        // entry 0 exists for decodeBlock to fall back on.
        if (coefficients_.empty())
            for (const auto& pair : kStandardCoefficients) coefficients_.push_back({pair[0], pair[1]});
    }

protected:
    void decodeBlock(const unsigned char* block, std::size_t size, std::vector<std::int16_t>& out) override
    {
        const std::size_t channels = format_.channels;
        // The header is grouped by field, not by channel. In stereo the predictors are at 0 and 1,
        // the deltas at 2 and 4, sample1 at 6 and 8, sample2 at 10 and 12, and the codes begin at
        // 14.
        const std::size_t header = 7 * channels;
        if (size < header) return;
        ChannelState state[kMostChannels];
        for (std::size_t c = 0; c < channels; ++c) {
            std::size_t predictor = block[c];
            if (predictor >= coefficients_.size()) predictor = 0;
            state[c].coefficient1 = coefficients_[predictor].first;
            state[c].coefficient2 = coefficients_[predictor].second;
            state[c].delta = signed16(block + channels + 2 * c);
            state[c].sample1 = signed16(block + 3 * channels + 2 * c);
            state[c].sample2 = signed16(block + 5 * channels + 2 * c);
        }
        // The two samples of the header come first, the older one first.
        for (std::size_t c = 0; c < channels; ++c) out.push_back(clampedSample(state[c].sample2));
        for (std::size_t c = 0; c < channels; ++c) out.push_back(clampedSample(state[c].sample1));
        std::size_t channel = 0;
        for (std::size_t i = header; i < size; ++i) {
            // The high half of a byte comes first, and the codes go round the channels one at a
            // time.
            for (int nibble : {block[i] >> 4, block[i] & 15}) {
                out.push_back(next(state[channel], nibble));
                channel = (channel + 1) % channels;
            }
        }
    }

private:
    // The coefficients are in 256ths. With samples 100 and 50, the pair 512, -256 and delta 16,
    // the prediction is (51200 - 12800) / 256 = 150; nibble 15 is code -1 and gives 134. Delta
    // becomes 230 * 16 / 256 = 14 and is raised to 16.
    static std::int16_t next(ChannelState& s, int nibble)
    {
        const int code = nibble >= 8 ? nibble - 16 : nibble;
        int predicted = (s.sample1 * s.coefficient1 + s.sample2 * s.coefficient2) / 256;
        predicted += code * s.delta;
        const std::int16_t sample = clampedSample(predicted);
        // The older sample is replaced first, or both would end up holding the new one.
        s.sample2 = s.sample1;
        s.sample1 = sample;
        s.delta = kAdaptation[nibble] * s.delta / 256;
        if (s.delta < 16) s.delta = 16;
        return sample;
    }

    std::vector<std::pair<int, int>> coefficients_;
};

}  // namespace

bool msAdpcmDecodes(const SoundFormat& format)
{
    // The channel limit is the size of the state array in decodeBlock.
    return format.tag == kTagMsAdpcm && format.channels >= 1 && format.channels <= kMostChannels &&
           format.blockAlign >= 7 * format.channels;
}

std::unique_ptr<SoundDecoder> makeMsAdpcmDecoder(const SoundFormat& format)
{
    return std::make_unique<MsAdpcmDecoder>(format);
}

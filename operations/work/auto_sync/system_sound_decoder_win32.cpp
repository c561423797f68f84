// The Audio Compression Manager as a decoder: the system's codecs (MP3, the
// ADPCMs and whatever else is installed) turn the coded bytes into 16-bit
// PCM, which is mixed into one channel.
#include "operations/work/auto_sync/system_sound_decoder.h"

#include <windows.h>
#include <mmreg.h>
#include <msacm.h>

#include <cstring>
#include <vector>

namespace {

// Coded bytes handed to one conversion at most.
constexpr DWORD kSourceBytes = 1 << 16;

// Gathers coded bytes and sends them through one codec stream with one prepared header, used again
// for each conversion. open must succeed before anything is decoded. The header points into the
// input and output buffers, so these must not be resized after open.
class AcmDecoder : public SoundDecoder {
public:
    ~AcmDecoder() override
    {
        // The header has to be unprepared while its stream is still open. Both checks are needed
        // because open can fail halfway.
        if (prepared_) acmStreamUnprepareHeader(stream_, &header_, 0);
        if (stream_) acmStreamClose(stream_, 0);
    }

    bool open(const SoundFormat& format)
    {
        // The block as stored, with its size field when the file left it out.
        source_.assign(format.block.begin(), format.block.end());
        // A block of 16 bytes grows to the 18 of WAVEFORMATEX, so the size field exists to be
        // written. Its value comes from the real length: a block of 30 bytes gives 12.
        if (source_.size() < sizeof(WAVEFORMATEX)) source_.resize(sizeof(WAVEFORMATEX), 0);
        auto* coded = reinterpret_cast<WAVEFORMATEX*>(source_.data());
        coded->cbSize = static_cast<WORD>(source_.size() - sizeof(WAVEFORMATEX));

        std::memset(&pcm_, 0, sizeof pcm_);
        // Asks first for the source's own rate and channels in 16 bits, which leaves the mixing to
        // mix().
        pcm_.wFormatTag = WAVE_FORMAT_PCM;
        pcm_.nChannels = coded->nChannels;
        pcm_.nSamplesPerSec = coded->nSamplesPerSec;
        pcm_.wBitsPerSample = 16;
        pcm_.nBlockAlign = static_cast<WORD>(pcm_.nChannels * 2);
        pcm_.nAvgBytesPerSec = pcm_.nSamplesPerSec * pcm_.nBlockAlign;
        if (acmStreamOpen(&stream_, nullptr, coded, &pcm_, nullptr, 0, 0, ACM_STREAMOPENF_NONREALTIME) != 0) {
            // The codec may decode only to a PCM of its choosing.
            stream_ = nullptr;
            std::memset(&pcm_, 0, sizeof pcm_);
            pcm_.wFormatTag = WAVE_FORMAT_PCM;
            // Only the PCM tag is prescribed and the codec fills in the rest, so the rate may
            // differ from the file's. That is why sampleRate() answers from this format.
            if (acmFormatSuggest(nullptr, coded, &pcm_, sizeof pcm_, ACM_FORMATSUGGESTF_WFORMATTAG) != 0) return false;
            // mix() reads 16-bit samples and divides by the channel count.
            if (pcm_.wBitsPerSample != 16 || pcm_.nChannels == 0) return false;
            if (acmStreamOpen(&stream_, nullptr, coded, &pcm_, nullptr, 0, 0, ACM_STREAMOPENF_NONREALTIME) != 0) {
                stream_ = nullptr;
                return false;
            }
        }
        DWORD decodedBytes = 0;
        // Asks how much PCM a full input buffer can give, so the output buffer has room for one
        // whole conversion.
        if (acmStreamSize(stream_, kSourceBytes, &decodedBytes, ACM_STREAMSIZEF_SOURCE) != 0 || decodedBytes == 0)
            return false;
        input_.resize(kSourceBytes);
        output_.resize(decodedBytes);
        std::memset(&header_, 0, sizeof header_);
        header_.cbStruct = sizeof header_;
        header_.pbSrc = input_.data();
        header_.cbSrcLength = kSourceBytes;
        header_.pbDst = output_.data();
        header_.cbDstLength = decodedBytes;
        if (acmStreamPrepareHeader(stream_, &header_, 0) != 0) return false;
        // Set only now, so that the destructor does not unprepare a header that never was
        // prepared.
        prepared_ = true;
        return true;
    }

    void decode(const std::string& bytes, std::vector<float>& samples) override
    {
        held_ += bytes;
        // Waits for half a buffer, 32768 bytes, so small pieces do not each cost a conversion.
        // What is left below that stays for the next call or for finish().
        while (held_.size() >= kSourceBytes / 2) {
            if (!convert(ACM_STREAMCONVERTF_BLOCKALIGN | (started_ ? 0 : ACM_STREAMCONVERTF_START), samples)) break;
        }
    }

    void finish(std::vector<float>& samples) override
    {
        while (!held_.empty()) {
            const std::size_t before = held_.size();
            // Output alone does not keep the loop going: if no byte was taken, what remains is
            // left to the last conversion.
            if (!convert(ACM_STREAMCONVERTF_BLOCKALIGN | (started_ ? 0 : ACM_STREAMCONVERTF_START), samples) ||
                held_.size() == before)
                break;
        }
        // What no whole block holds, and what the codec still keeps.
        convert(ACM_STREAMCONVERTF_END | (started_ ? 0 : ACM_STREAMCONVERTF_START), samples);
        held_.clear();
    }

    unsigned sampleRate() const override { return pcm_.nSamplesPerSec; }

private:
    // One conversion of what is held (at most one buffer); false when the
    // codec took nothing and gave nothing.
    bool convert(DWORD flags, std::vector<float>& samples)
    {
        const DWORD count = static_cast<DWORD>(std::min<std::size_t>(held_.size(), kSourceBytes));
        if (count > 0) std::memcpy(input_.data(), held_.data(), count);
        header_.cbSrcLength = count;
        header_.cbSrcLengthUsed = 0;
        header_.cbDstLengthUsed = 0;
        if (acmStreamConvert(stream_, &header_, flags) != 0) {
            // Drops the bytes the codec refused, so that the next piece is not stuck behind them.
            held_.clear();
            return false;
        }
        started_ = true;
        // Only what the codec used goes; the start of a cut block stays in front of the next
        // piece.
        held_.erase(0, header_.cbSrcLengthUsed);
        mix(samples, header_.cbDstLengthUsed);
        return header_.cbSrcLengthUsed > 0 || header_.cbDstLengthUsed > 0;
    }

    // Averages the channels of each frame: 16384 on the left and 0 on the right give 16384 / 65536
    // = 0.25. Dividing by the channel count keeps the result between -1 and 1.
    void mix(std::vector<float>& samples, DWORD bytes)
    {
        const std::size_t channels = pcm_.nChannels;
        const std::size_t frames = bytes / (2 * channels);
        const float scale = 1.0f / (32768.0f * static_cast<float>(channels));
        for (std::size_t f = 0; f < frames; ++f) {
            int sum = 0;
            for (std::size_t c = 0; c < channels; ++c) {
                const BYTE* at = &output_[(f * channels + c) * 2];
                // The low byte comes first, and the cast to short restores the sign: FF FF is
                // 65535, then -1.
                sum += static_cast<short>(at[0] | (at[1] << 8));
            }
            samples.push_back(static_cast<float>(sum) * scale);
        }
    }

    HACMSTREAM stream_ = nullptr;
    std::vector<BYTE> source_;
    WAVEFORMATEX pcm_{};
    ACMSTREAMHEADER header_{};
    bool prepared_ = false;
    // Until one conversion has succeeded, each call carries the start flag.
    bool started_ = false;
    std::vector<BYTE> input_, output_;
    // Coded bytes the codec has not yet taken.
    std::string held_;
};

}  // namespace

std::unique_ptr<SoundDecoder> openSystemSoundDecoder(const SoundFormat& format)
{
    auto decoder = std::make_unique<AcmDecoder>();
    // A decoder that failed halfway is destroyed here, and its destructor releases what open had
    // obtained.
    if (!decoder->open(format)) return nullptr;
    return decoder;
}

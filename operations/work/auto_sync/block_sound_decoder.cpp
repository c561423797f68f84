/*
 * Turns bytes that arrive in pieces of any length into mono floats: decode() uses up the whole
 * blocks and keeps the remainder in held_, finish() hands that remainder on as a short block, and
 * both end in mix().
 */
#include "operations/work/auto_sync/block_sound_decoder.h"

void BlockSoundDecoder::decode(const std::string& bytes, std::vector<float>& samples)
{
    held_ += bytes;
    const std::size_t block = format_.blockAlign;
    std::size_t used = 0;
    while (held_.size() - used >= block) {
        decodeBlock(reinterpret_cast<const unsigned char*>(held_.data()) + used, block, decoded_);
        used += block;
    }
    held_.erase(0, used);
    mix(samples);
}

void BlockSoundDecoder::finish(std::vector<float>& samples)
{
    if (!held_.empty()) decodeBlock(reinterpret_cast<const unsigned char*>(held_.data()), held_.size(), decoded_);
    held_.clear();
    mix(samples);
}

void BlockSoundDecoder::mix(std::vector<float>& samples)
{
    const std::size_t channels = format_.channels;
    const std::size_t frames = decoded_.size() / channels;
    // The divisor holds the channel count too, so the sum becomes an average: stereo 16384 and 0
    // give 16384 / 65536 = 0.25.
    const float scale = 1.0f / (32768.0f * static_cast<float>(channels));
    for (std::size_t f = 0; f < frames; ++f) {
        int sum = 0;
        for (std::size_t c = 0; c < channels; ++c) sum += decoded_[f * channels + c];
        samples.push_back(static_cast<float>(sum) * scale);
    }
    decoded_.erase(decoded_.begin(), decoded_.begin() + static_cast<long>(frames * channels));
}

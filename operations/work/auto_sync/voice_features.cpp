/*
 * Turns a stream of samples into mean energies per frame for three bands. Samples are averaged
 * down when the rate is high, then pushed through a chain of lifting levels, each handing its
 * approximation to the next. The details of the last three levels add into running sums, which
 * closing a frame divides and clears. The filter state lives on across frames and calls, so the
 * sound may come in blocks of any size, with finish() after the last.
 */
#include "operations/work/auto_sync/voice_features.h"

#include "operations/work/auto_sync/reference_signal.h"

namespace {

constexpr unsigned kHighestRate = 24000;
constexpr unsigned long long kFramesPerSecond = static_cast<unsigned long long>(1000 / kFrameMs);
// The details of levels 3, 4 and 5 (counted from 1) are the three bands.
constexpr std::size_t kFirstBandLevel = 2;

}  // namespace

// The factor is rounded up, so the rate never ends above 24 kHz: 44100 gives factor 2 and rate
// 22050. The members depend on each other in their declaration order: factor_, rate_, frameEnd_.
VoiceFeatures::VoiceFeatures(unsigned sampleRate)
    : factor_(sampleRate > kHighestRate ? (sampleRate + kHighestRate - 1) / kHighestRate : 1),
      rate_(sampleRate / factor_ == 0 ? 1 : sampleRate / factor_),
      frameEnd_((rate_ + kFramesPerSecond - 1) / kFramesPerSecond)
{
}

void VoiceFeatures::add(const float* samples, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (factor_ > 1) {
            pending_ += samples[i];
            if (++pendingCount_ < factor_) continue;
            push(0, pending_ / static_cast<float>(factor_));
            pending_ = 0;
            pendingCount_ = 0;
        } else {
            push(0, samples[i]);
        }
        // A frame is complete once the sound has passed its end.
        if (++samples_ >= frameEnd_) {
            closeFrames(frames_.size() + 1);
            // Computed from the frame number instead of adding a fixed length, so rounding does
            // not pile up: at 22050 the frames end at samples 221, 441 and 662.
            frameEnd_ = ((frames_.size() + 1) * rate_ + kFramesPerSecond - 1) / kFramesPerSecond;
        }
    }
}

// Level `level` takes samples at rate_ / 2^level. Its detail for the pair
// (e0, o0) is d0 = o0 - (e0 + e1) / 2, known once e1 arrives; the
// approximation a0 = e0 + (d-1 + d0) / 4 goes down a level.
void VoiceFeatures::push(std::size_t level, float sample)
{
    Level& l = levels_[level];
    if (!l.haveEven) {
        if (l.started) {
            const float detail = l.previousOdd - (l.previousEven + sample) / 2;
            const float approximation = l.previousEven + (l.previousDetail + detail) / 4;
            l.previousDetail = detail;
            addDetail(level, detail);
            if (level + 1 < levels_.size()) push(level + 1, approximation);
        }
        // The sample that completed the previous pair also opens the next one.
        l.even = sample;
        l.haveEven = true;
        return;
    }
    if (!l.started) {
        l.started = true;
        l.previousDetail = 0;
    }
    l.previousEven = l.even;
    l.previousOdd = sample;
    l.haveEven = false;
}

void VoiceFeatures::addDetail(std::size_t level, float detail)
{
    if (level < kFirstBandLevel) return;
    // Band 0 is the highest octave, since each further level halves the rate.
    const std::size_t band = level - kFirstBandLevel;
    sums_[band] += static_cast<double>(detail) * detail;
    ++counts_[band];
}

void VoiceFeatures::closeFrames(unsigned long long upTo)
{
    while (frames_.size() < upTo) {
        BandEnergies energies{};
        for (std::size_t b = 0; b < kVoiceBands; ++b) {
            // The mean makes bands comparable: a 160-sample frame brings about 20, 10 and 5
            // details. A band without details gets 0.
            energies[b] = counts_[b] ? static_cast<float>(sums_[b] / counts_[b]) : 0.0f;
            sums_[b] = 0;
            counts_[b] = 0;
        }
        frames_.push_back(energies);
    }
}

void VoiceFeatures::finish()
{
    if (pendingCount_ > 0) {
        push(0, pending_ / static_cast<float>(pendingCount_));
        pending_ = 0;
        pendingCount_ = 0;
        ++samples_;
    }
    // Rounded up, so a started frame counts: 16001 samples at 16000 make 101 frames.
    const unsigned long long frames = (samples_ * kFramesPerSecond + rate_ - 1) / rate_;
    closeFrames(frames);
}

void VoiceFeatures::prependSilence(std::size_t count)
{
    // Belongs after finish(): add() and finish() take frames_.size() as the frames of sound closed
    // so far, and would count earlier silence among them.
    frames_.insert(frames_.begin(), count, BandEnergies{});
}

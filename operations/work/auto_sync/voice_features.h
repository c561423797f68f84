// What the voice detector looks at, taken from the samples as they are
// decoded, so a film's sound is never held: per 10 ms frame the energy of
// three octave bands of speech, 250-500, 500-1000 and 1000-2000 Hz (for
// 16 kHz sound; the bands scale with the rate). The bands come from a
// cascade of 5/3 lifting steps, each halving the rate and setting aside
// the upper half of what is left, which costs a few additions a sample.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

constexpr std::size_t kVoiceBands = 3;
using BandEnergies = std::array<float, kVoiceBands>;

class VoiceFeatures {
public:
    // Sound above 24 kHz is first averaged down by a whole factor.
    explicit VoiceFeatures(unsigned sampleRate);
    void add(const float* samples, std::size_t count);
    // Ends the last frame.
    void finish();
    const std::vector<BandEnergies>& frames() const { return frames_; }
    // Frames of silence before the first sample (a sound that starts late).
    void prependSilence(std::size_t count);

private:
    // One lifting step: takes the samples of its level in pairs.
    struct Level {
        float even = 0;  // the pair's first sample, waiting for its second
        bool haveEven = false;
        float previousEven = 0, previousOdd = 0;
        float previousDetail = 0;
        bool started = false;
    };
    void push(std::size_t level, float sample);
    void addDetail(std::size_t level, float detail);
    void closeFrames(unsigned long long upTo);

    unsigned factor_;
    unsigned rate_;  // after averaging down
    float pending_ = 0;
    unsigned pendingCount_ = 0;
    unsigned long long samples_ = 0;   // at rate_
    unsigned long long frameEnd_ = 0;  // the count of samples that ends the frame in hand
    std::array<Level, 5> levels_{};
    std::array<double, kVoiceBands> sums_{};
    std::array<unsigned, kVoiceBands> counts_{};
    std::vector<BandEnergies> frames_;
};

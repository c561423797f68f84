// The voice detector on a synthetic sound track: a quiet noise bed, steady
// low music from 40 s to 60 s, and bursts of "speech" (noise shaped by two
// formant resonances, pulsing at a syllable rate) at known times, some of
// them over the music. Onsets must fall on the bursts and nowhere else.
#include "operations/work/auto_sync/voice_detector.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "operations/work/auto_sync/voice_features.h"

namespace {

constexpr double kRate = 16000;
constexpr double kPi = 3.14159265358979323846;

class Noise {
public:
    float next()
    {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(static_cast<std::int32_t>(state_) / 2147483648.0);
    }

private:
    std::uint32_t state_ = 12345;
};

// A two-pole resonance at `hertz`.
class Resonance {
public:
    explicit Resonance(double hertz, double radius = 0.97)
        : a1_(2 * radius * std::cos(2 * kPi * hertz / kRate)), a2_(-radius * radius)
    {
    }
    float next(float x)
    {
        const double y = x + a1_ * y1_ + a2_ * y2_;
        y2_ = y1_;
        y1_ = y;
        return static_cast<float>(y);
    }

private:
    double a1_, a2_, y1_ = 0, y2_ = 0;
};

struct Track {
    std::vector<float> samples;
    std::vector<double> speechStarts;  // ms
};

Track syntheticTrack()
{
    Track track;
    const double seconds = 80;
    track.samples.assign(static_cast<std::size_t>(seconds * kRate), 0.0f);
    Noise noise;
    for (float& s : track.samples) s = 0.003f * noise.next();
    // Steady music: three low notes from 40 s to 60 s, louder than the speech.
    for (std::size_t n = static_cast<std::size_t>(40 * kRate); n < static_cast<std::size_t>(60 * kRate); ++n) {
        const double t = static_cast<double>(n) / kRate;
        track.samples[n] += static_cast<float>(
            0.08 * (std::sin(2 * kPi * 147 * t) + std::sin(2 * kPi * 220 * t) + std::sin(2 * kPi * 330 * t)));
    }
    Resonance first(700), second(1500);
    for (double start : {5000.0, 9300.0, 14100.0, 21000.0, 26500.0, 33800.0, 44200.0, 51700.0, 66000.0, 72500.0}) {
        track.speechStarts.push_back(start);
        const auto from = static_cast<std::size_t>(start / 1000 * kRate);
        const auto to = from + static_cast<std::size_t>(1.6 * kRate);
        for (std::size_t n = from; n < to; ++n) {
            const double t = static_cast<double>(n - from) / kRate;
            const double syllables = 0.6 + 0.4 * std::sin(2 * kPi * 4 * t);
            const float excitation = noise.next();
            track.samples[n] +=
                static_cast<float>(0.02 * syllables * (first.next(excitation) + second.next(excitation)));
        }
    }
    return track;
}

std::vector<BandEnergies> featuresOf(const std::vector<float>& samples, unsigned rate)
{
    VoiceFeatures features(rate);
    // Fed in uneven pieces, as a decoder hands them over.
    for (std::size_t at = 0; at < samples.size(); at += 777)
        features.add(samples.data() + at, std::min<std::size_t>(777, samples.size() - at));
    features.finish();
    return features.frames();
}

TEST(VoiceDetector, FindsTheOnsetsOfSpeechAndNothingInNoiseOrSteadyMusic)
{
    const Track track = syntheticTrack();
    const std::vector<BandEnergies> frames = featuresOf(track.samples, 16000);
    ASSERT_EQ(frames.size(), 8000u) << "one frame a 10 ms";
    const ReferenceSignal signal = soundSignal(frames);
    EXPECT_TRUE(signal.fromSound);
    EXPECT_GT(signal.onsetLead, 0);
    ASSERT_EQ(signal.onsets.size(), track.speechStarts.size());
    for (std::size_t i = 0; i < track.speechStarts.size(); ++i)
        EXPECT_NEAR(signal.onsets[i], track.speechStarts[i], 40) << "burst " << i;
    // Activity: high inside a burst, low in the music between bursts and in the quiet.
    EXPECT_GT(signal.activity[510], 0.9f);
    EXPECT_LT(signal.activity[4800], 0.1f) << "steady music";
    EXPECT_LT(signal.activity[6200], 0.1f) << "the noise bed";
}

TEST(VoiceDetector, FramesFollowTheClockAtEveryRate)
{
    for (unsigned rate : {8000u, 11025u, 16000u, 22050u, 44100u, 48000u}) {
        const std::vector<float> second(rate * 3 / 2, 0.0f);
        EXPECT_EQ(featuresOf(second, rate).size(), 150u) << rate;
    }
}

TEST(VoiceDetector, DecibelsAgreeWithTheLibrary)
{
    for (double value : {1e-12, 3.7e-7, 0.001, 0.5, 1.0, 2.0, 12345.678})
        EXPECT_NEAR(decibels(value), 10 * std::log10(value), 1e-4) << value;
    EXPECT_EQ(decibels(0), -200.0f);
}

}  // namespace

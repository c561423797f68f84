#include "operations/work/auto_sync/voice_detector.h"

#include <algorithm>
#include <cmath>

namespace {

// The floor: the 20th percentile of each half second, the lowest of those
// within 3 s either way.
constexpr std::size_t kBlockFrames = 50;
constexpr std::size_t kFloorPercent = 20;
constexpr std::size_t kFloorReachBlocks = 6;
// Evidence (dB above the floor) from which a frame counts as speech, and
// the soft activity's ramp.
constexpr float kSpeechDb = 8.0f;
constexpr float kQuietDb = 4.0f;
constexpr float kSureDb = 10.0f;
// Speech comes and goes with its syllables: within 150 ms before a frame and
// within 150 ms after it its level swings by several decibels, where a held
// note or a hum hardly moves, even where it starts or stops at once.
constexpr std::size_t kSwingReach = 15;
constexpr float kLeastSwingDb = 4.0f;
// An onset: speech after this many quiet frames, that holds for most of
// the frames after it.
constexpr std::size_t kQuietBeforeOnset = 20;
constexpr std::size_t kHoldWindow = 15;
constexpr std::size_t kHoldFrames = 8;
// A subtitle appears about 0.1 s before its speech begins.
constexpr double kSubtitleLeadMs = 100;

// The floor of one band, per frame.
std::vector<float> floorOf(const std::vector<float>& levels)
{
    const std::size_t frames = levels.size();
    const std::size_t blocks = (frames + kBlockFrames - 1) / kBlockFrames;
    std::vector<float> low(blocks);
    std::vector<float> block;
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::size_t from = b * kBlockFrames;
        const std::size_t to = std::min(frames, from + kBlockFrames);
        block.assign(levels.begin() + static_cast<long>(from), levels.begin() + static_cast<long>(to));
        const std::size_t rank = block.size() * kFloorPercent / 100;
        std::nth_element(block.begin(), block.begin() + static_cast<long>(rank), block.end());
        low[b] = block[rank];
    }
    std::vector<float> floor(frames);
    for (std::size_t b = 0; b < blocks; ++b) {
        const std::size_t first = b > kFloorReachBlocks ? b - kFloorReachBlocks : 0;
        const std::size_t last = std::min(blocks - 1, b + kFloorReachBlocks);
        const float lowest =
            *std::min_element(low.begin() + static_cast<long>(first), low.begin() + static_cast<long>(last) + 1);
        for (std::size_t f = b * kBlockFrames; f < std::min(frames, (b + 1) * kBlockFrames); ++f) floor[f] = lowest;
    }
    return floor;
}

}  // namespace

float decibels(double value)
{
    if (!(value > 0)) return -200.0f;
    int exponent = 0;
    const double mantissa = std::frexp(value, &exponent);  // in [0.5, 1)
    // ln(m) = 2 atanh((m - 1) / (m + 1)), a fast series for m near 1.
    const double m = mantissa * 2;  // in [1, 2)
    const double z = (m - 1) / (m + 1);
    const double z2 = z * z;
    double term = z, sum = 0;
    for (int k = 1; k <= 15; k += 2) {
        sum += term / k;
        term *= z2;
    }
    const double ln2 = 0.69314718055994531;
    const double natural = 2 * sum + (exponent - 1) * ln2;
    return static_cast<float>(natural * (10.0 / 2.30258509299404568));
}

// The range of the levels from `first` to `last`.
float range(const std::vector<float>& levels, std::size_t first, std::size_t last)
{
    const auto extremes =
        std::minmax_element(levels.begin() + static_cast<long>(first), levels.begin() + static_cast<long>(last) + 1);
    return *extremes.second - *extremes.first;
}

// The smaller of the swings before and after frame `f`.
float swing(const std::vector<float>& levels, std::size_t f)
{
    const std::size_t first = f > kSwingReach ? f - kSwingReach : 0;
    const std::size_t last = std::min(levels.size() - 1, f + kSwingReach);
    return std::min(range(levels, first, f), range(levels, f, last));
}

std::vector<float> speechEvidence(const std::vector<BandEnergies>& frames)
{
    std::vector<float> evidence(frames.size(), -200.0f);
    std::vector<float> levels(frames.size());
    for (std::size_t band = 0; band < kVoiceBands; ++band) {
        // Each frame with its neighbours, since the lower bands hold only a
        // few samples a frame; a hair above digital silence, so silence
        // never looks loud.
        for (std::size_t f = 0; f < frames.size(); ++f) {
            const double before = f > 0 ? frames[f - 1][band] : frames[f][band];
            const double after = f + 1 < frames.size() ? frames[f + 1][band] : frames[f][band];
            levels[f] = decibels((before + frames[f][band] + after) / 3 + 1e-12);
        }
        const std::vector<float> floor = floorOf(levels);
        for (std::size_t f = 0; f < frames.size(); ++f) {
            const float rise = levels[f] - floor[f];
            // A band counts only where it rises and swings like speech.
            if (rise > evidence[f] && (rise <= kQuietDb || swing(levels, f) >= kLeastSwingDb)) evidence[f] = rise;
        }
    }
    return evidence;
}

ReferenceSignal soundSignal(const std::vector<BandEnergies>& frames)
{
    ReferenceSignal signal;
    signal.fromSound = true;
    signal.onsetLead = kSubtitleLeadMs;
    const std::vector<float> evidence = speechEvidence(frames);
    const std::size_t count = evidence.size();
    signal.activity.resize(count);
    std::vector<unsigned char> speech(count);
    for (std::size_t f = 0; f < count; ++f) {
        signal.activity[f] = std::clamp((evidence[f] - kQuietDb) / (kSureDb - kQuietDb), 0.0f, 1.0f);
        speech[f] = evidence[f] > kSpeechDb;
    }
    std::size_t quiet = kQuietBeforeOnset;  // the sound's start counts as after a quiet spell
    for (std::size_t f = 0; f < count; ++f) {
        if (!speech[f]) {
            ++quiet;
            continue;
        }
        if (quiet >= kQuietBeforeOnset) {
            std::size_t held = 0;
            for (std::size_t g = f; g < std::min(count, f + kHoldWindow); ++g) held += speech[g];
            if (held >= kHoldFrames) signal.onsets.push_back(static_cast<double>(f) * kFrameMs);
        }
        quiet = 0;
    }
    return signal;
}

/*
 * Scores line starts against the reference's onsets and finds the best-scoring series of offsets
 * through the lines. The score table is built once, with margins on both sides, and the search
 * reads it for each line and grid offset. A forward pass keeps the best total per offset and one
 * bit per decision; a backward pass follows those bits to recover each line's offset.
 */
#include "operations/work/auto_sync/split_search.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// Each onset, moved earlier by the lead, raises a triangle around its frame. Where triangles
// overlap the higher value stands, not the sum, so crowded onsets do not score above a single one.
// An onset at frame 100.4 gives frame 100 the weight 1 - 0.4/30 = 0.987 and frame 115 the weight
// 0.513.
OnsetScore::OnsetScore(const ReferenceSignal& reference, double reach)
{
    constexpr int kHalfWidthFrames = 30;
    std::vector<float> values(reference.activity.size(), 0.0f);
    for (double onset : reference.onsets) {
        const double centre = (onset - reference.onsetLead) / kFrameMs;
        const long middle = static_cast<long>(std::lround(centre));
        for (long f = middle - kHalfWidthFrames; f <= middle + kHalfWidthFrames; ++f) {
            if (f < 0 || f >= static_cast<long>(values.size())) continue;
            const float weight =
                static_cast<float>(1.0 - std::fabs(static_cast<double>(f) - centre) / kHalfWidthFrames);
            float& value = values[static_cast<std::size_t>(f)];
            // Rounding the centre can put an edge frame just beyond the half width, where the
            // weight is negative; the comparison drops it.
            if (weight > value) value = weight;
        }
    }
    double sum = 0;
    for (float v : values) sum += v;
    mean_ = values.empty() ? 0 : sum / static_cast<double>(values.size());
    // The extra frame makes up for the fraction the cast cuts off.
    margin_ = static_cast<std::size_t>(reach / kFrameMs) + 1;
    values_.assign(values.size() + 2 * margin_, static_cast<float>(-mean_));
    for (std::size_t f = 0; f < values.size(); ++f) values_[margin_ + f] = static_cast<float>(values[f] - mean_);
}

double OnsetScore::at(double timeMs) const
{
    const double frame = timeMs / kFrameMs + static_cast<double>(margin_);
    // Tested before the cast, which would turn -0.5 into index 0.
    if (frame < 0 || frame >= static_cast<double>(values_.size())) return -mean_;
    return values_[static_cast<std::size_t>(frame)];
}

// The pointer reaches into the table, so it lasts only as long as this object. Null means the time
// lies outside; only this one time is checked, so a caller that reads on must check its last time
// too.
const float* OnsetScore::from(double timeMs) const
{
    const double frame = timeMs / kFrameMs + static_cast<double>(margin_);
    if (frame < 0 || frame >= static_cast<double>(values_.size())) return nullptr;
    return &values_[static_cast<std::size_t>(frame)];
}

std::vector<OffsetRun> searchSplits(const std::vector<TimedSpan>& sorted, double ratio, const OnsetScore& score,
                                    double centre, double range, double step, double penalty)
{
    std::vector<OffsetRun> runs;
    if (sorted.empty()) return runs;
    // A range of 1000 and a step of 20 give half = 50 and 101 offsets, with the centre at index
    // 50.
    const auto half = static_cast<std::size_t>(range / step);
    const std::size_t count = 2 * half + 1;
    const double lowest = centre - static_cast<double>(half) * step;
    const std::size_t lines = sorted.size();

    // Bit i * count + o: line i took offset o after a change (from the best
    // offset of line i - 1) rather than staying.
    std::vector<std::uint64_t> changed((lines * count + 63) / 64, 0);
    const auto mark = [&changed](std::size_t bit) { changed[bit / 64] |= std::uint64_t{1} << (bit % 64); };
    const auto marked = [&changed](std::size_t bit) { return (changed[bit / 64] >> (bit % 64)) & 1; };
    std::vector<std::size_t> bestBefore(lines, 0);
    std::vector<double> value(count, 0.0), next(count, 0.0);
    for (std::size_t i = 0; i < lines; ++i) {
        const double from = sorted[i].start * ratio + lowest;
        std::size_t best = 0;
        if (i > 0) best = static_cast<std::size_t>(std::max_element(value.begin(), value.end()) - value.begin());
        bestBefore[i] = best;
        // A change costs the same from wherever it comes, so only the best offset of the line
        // before need be considered. That keeps the work at lines times offsets.
        const double changeFrom = i > 0 ? value[best] - penalty : 0;
        const std::size_t row = i * count;
        const float* gains = score.from(from);
        // The step must be a whole number of frames for the stride to match the offsets: 20 ms
        // over 10 ms frames gives 2.
        const std::size_t stride = static_cast<std::size_t>(step / kFrameMs);
        const float* lastGain = score.from(from + static_cast<double>(count - 1) * step);
        for (std::size_t o = 0; o < count; ++o) {
            // Within the reach the scores stand in the table; beyond it (a
            // line far outside the film) each is looked up.
            const double gain = gains && lastGain ? gains[o * stride] : score.at(from + static_cast<double>(o) * step);
            const double stay = value[o];
            // A tie stays, so a split needs a real gain. The first line has nothing to change from
            // and takes any offset free of charge.
            if (i > 0 && changeFrom > stay) {
                next[o] = changeFrom + gain;
                mark(row + o);
            } else {
                next[o] = stay + gain;
            }
        }
        value.swap(next);
    }
    // Back from the best end.
    std::size_t o = static_cast<std::size_t>(std::max_element(value.begin(), value.end()) - value.begin());
    std::vector<std::size_t> offsetOf(lines);
    for (std::size_t i = lines; i-- > 0;) {
        offsetOf[i] = o;
        // A set bit means the line before held its best offset; a clear one means it held this
        // same offset.
        if (marked(i * count + o)) o = bestBefore[i];
    }
    for (std::size_t i = 0; i < lines; ++i) {
        if (i == 0 || offsetOf[i] != offsetOf[i - 1])
            runs.push_back({i, lowest + static_cast<double>(offsetOf[i]) * step});
    }
    return runs;
}

/*
 * Finds, for each frame-rate ratio, the shift at which the subtitle lines best match the
 * reference's activity. searchRatios puts the reference on a coarse grid with coarseActivity and
 * transforms it once. It then lays the lines on the same grid for each ratio, correlates them two
 * ratios at a time, and lets bestOffset pick the highest point. Both sides are centred on their
 * mean first, so mere overlap with a busy stretch earns nothing. Results are ordered by how far
 * the peak stands out from the other offsets, not by its height.
 */
#include "operations/work/auto_sync/ratio_search.h"

#include <algorithm>
#include <cmath>

#include "operations/work/auto_sync/fft_correlation.h"
#include "operations/work/auto_sync/robust_statistics.h"

namespace {

// Subtracts the mean of the values from `from` to `to` (exclusive) from
// each of them; what lies outside stays 0.
void centre(std::vector<double>& values, std::size_t from, std::size_t to)
{
    if (to <= from) return;
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += values[i];
    const double mean = sum / static_cast<double>(to - from);
    for (std::size_t i = from; i < to; ++i) values[i] -= mean;
}

double norm(const std::vector<double>& values)
{
    double sum = 0;
    for (double v : values) sum += v * v;
    return std::sqrt(sum);
}

// The lines' spans times `ratio` on the coarse grid: each step holds the
// share of it that a line covers.
std::vector<double> coarseLines(const std::vector<TimedSpan>& lines, double ratio, double step, std::size_t& first,
                                std::size_t& last)
{
    double latest = 0;
    for (const TimedSpan& line : lines) latest = std::max(latest, line.end * ratio);
    std::vector<double> steps(static_cast<std::size_t>(latest / step) + 2, 0.0);
    first = steps.size();
    last = 0;
    // Lines that overlap add up. At ratio 1 and step 200 a line from 300 to 700 ms runs from 1.5
    // to 3.5, so steps 1, 2 and 3 get 0.5, 1 and 0.5, with first 1 and last 4 (exclusive).
    for (const TimedSpan& line : lines) {
        const double a = std::max(0.0, line.start * ratio / step);
        const double b = std::max(a, line.end * ratio / step);
        auto k = static_cast<std::size_t>(a);
        first = std::min(first, k);
        for (double at = a; at < b && k < steps.size(); ++k) {
            const double until = std::min(b, static_cast<double>(k + 1));
            steps[k] += until - at;
            at = until;
        }
        last = std::max(last, std::min(steps.size(), static_cast<std::size_t>(b) + 1));
    }
    // Leaves an empty range rather than a reversed one, which centre and bestOffset could not use.
    if (first > last) first = last;
    return steps;
}

// The best offset of one ratio's correlation, over the offsets that keep
// some of the lines over the reference: -(last - 1) to targetSize - first - 1
// steps.
CoarseMatch bestOffset(const std::vector<double>& correlation, double ratio, std::size_t first, std::size_t last,
                       std::size_t targetSize, double scale, double step)
{
    const std::size_t size = correlation.size();
    std::vector<double> heights;
    heights.reserve(last + targetSize);
    double best = -1e300;
    long bestLag = 0;
    const long lowest = -static_cast<long>(last) + 1;
    const long highest = static_cast<long>(targetSize) - static_cast<long>(first) - 1;
    for (long lag = lowest; lag <= highest; ++lag) {
        // The correlation is circular: negative lags are stored at its end, lag -1 in the last
        // place.
        const std::size_t at = lag >= 0 ? static_cast<std::size_t>(lag) : size - static_cast<std::size_t>(-lag);
        // Divided by the product of both norms, the value is a cosine and can be compared between
        // ratios.
        const double value = correlation[at] / scale;
        heights.push_back(value);
        if (value > best) {
            best = value;
            bestLag = lag;
        }
    }
    // The spread from a sample of the offsets is as good and much quicker.
    constexpr std::size_t kSampled = 4096;
    // Keeps at most 4096 heights: 10000 of them give stride 3 and 3334 samples. The peak itself
    // was sought among all offsets.
    const std::size_t stride = heights.size() / kSampled + 1;
    std::vector<double> sample;
    for (std::size_t i = 0; i < heights.size(); i += stride) sample.push_back(heights[i]);
    const Spread spread = robustSpread(sample);
    CoarseMatch match;
    match.ratio = ratio;
    match.offset = static_cast<double>(bestLag) * step;
    match.height = best;
    match.distinctness = spread.scale > 0 ? (best - spread.median) / spread.scale : 0;
    return match;
}

}  // namespace

std::vector<double> usualRatios()
{
    // Line times are multiplied by the ratio: 25 / 23.976 moves a line at 60:00 to about 62:34.
    const double pal = 25.0, film = 24.0, ntscFilm = 23.976;
    return {1.0, pal / ntscFilm, ntscFilm / pal, film / ntscFilm, ntscFilm / film, pal / film, film / pal};
}

std::vector<double> coarseActivity(const ReferenceSignal& reference, double step)
{
    const auto framesPerStep = static_cast<std::size_t>(std::max(1.0, step / kFrameMs));
    const std::size_t frames = reference.activity.size();
    std::vector<double> steps((frames + framesPerStep - 1) / framesPerStep, 0.0);
    for (std::size_t f = 0; f < frames; ++f) steps[f / framesPerStep] += reference.activity[f];
    // A last step with fewer frames is still divided by the full number, so the missing ones count
    // as silence. With 20 frames per step, 50 frames of activity 1 give 1, 1 and 0.5.
    for (double& value : steps) value /= static_cast<double>(framesPerStep);
    return steps;
}

// The ratios form a geometric series. For a film of two hours and a step of 200 ms the factor is 1
// + 200 / 7200000, so 0.95 to 1.05 takes about 3600 ratios. `lowest` must be above 0, since
// multiplying cannot move 0 on and the loop would not end.
std::vector<double> ratioGrid(double lowest, double highest, double filmMs, double stepMs)
{
    std::vector<double> ratios;
    // Neighbours differ by one step of drift over the film.
    const double factor = 1 + stepMs / std::max(filmMs, stepMs);
    for (double r = lowest; r <= highest; r *= factor) ratios.push_back(r);
    return ratios;
}

std::vector<CoarseMatch> searchRatios(const std::vector<TimedSpan>& lines, const ReferenceSignal& reference,
                                      const std::vector<double>& ratios, double step)
{
    std::vector<CoarseMatch> matches;
    std::vector<double> target = coarseActivity(reference, step);
    if (target.empty() || lines.empty()) return matches;
    centre(target, 0, target.size());
    const double targetNorm = norm(target);

    // One length for every ratio, so the reference is transformed once.
    double latest = 0;
    for (const TimedSpan& line : lines) latest = std::max(latest, line.end);
    double largest = 1;
    for (double ratio : ratios) largest = std::max(largest, ratio);
    // Room for the longest grid coarseLines can return, which is its latest end in steps plus 2.
    const std::size_t longest = static_cast<std::size_t>(latest * largest / step) + 3;
    // Both lengths together, so that positive and negative lags do not wrap onto each other.
    const std::size_t size = fftSize(longest + target.size());
    const Spectrum targetSpectrum = realSpectrum(target, size);

    // Two ratios at a time share the transforms.
    for (std::size_t r = 0; r < ratios.size(); r += 2) {
        std::size_t first[2] = {0, 0}, last[2] = {0, 0};
        std::vector<double> source[2];
        // With an odd number of ratios the last one goes alone; the second source stays empty and
        // its result is not read.
        const std::size_t pair = std::min<std::size_t>(2, ratios.size() - r);
        for (std::size_t k = 0; k < pair; ++k) {
            source[k] = coarseLines(lines, ratios[r + k], step, first[k], last[k]);
            centre(source[k], first[k], last[k]);
        }
        std::vector<double> correlation[2];
        correlatePair(source[0], source[1], targetSpectrum, correlation[0], correlation[1]);
        for (std::size_t k = 0; k < pair; ++k) {
            const double sourceNorm = norm(source[k]);
            // A side that is flat after centring has no shape to match and would divide by 0. Its
            // ratio is left out, so there can be fewer matches than ratios.
            if (sourceNorm == 0 || targetNorm == 0) continue;
            matches.push_back(bestOffset(correlation[k], ratios[r + k], first[k], last[k], target.size(),
                                         sourceNorm * targetNorm, step));
        }
    }
    std::sort(matches.begin(), matches.end(),
              [](const CoarseMatch& a, const CoarseMatch& b) { return a.distinctness > b.distinctness; });
    return matches;
}

/*
 * Corrects a ratio that is slightly off by watching how the best offset moves through the file.
 * estimateDrift() has windowOffsets() cut the sorted lines into consecutive windows, and
 * bestOffset() scans for the shift that scores highest in each. It then tries straight lines
 * through pairs of windows, keeps the one with the most agreeing windows and refits over those.
 * With too few windows or too little agreement the caller gets its own ratio and offset back, with
 * found false.
 */
#include "operations/work/auto_sync/drift_search.h"

#include <algorithm>
#include <cmath>

namespace {

// A window: lines over at least 30 s, at least 8 of them.
constexpr double kWindowMs = 30000;
constexpr std::size_t kWindowLines = 8;
constexpr double kStepMs = 100;
// A window agrees with a drift line when its offset lies this close to it.
constexpr double kAgreementMs = 600;
constexpr std::size_t kFewestAgreeing = 4;

struct WindowOffset {
    double time = 0;    // the window's mean start in the file
    double offset = 0;  // its best offset
};

double bestOffset(const std::vector<TimedSpan>& sorted, std::size_t from, std::size_t to, const OnsetScore& score,
                  double ratio, double centre)
{
    // 400000 / 100 gives 4000 steps to each side, so 8001 offsets are scored per window; on equal
    // sums the lowest offset stays.
    const auto steps = static_cast<long>(kDriftReachMs / kStepMs);
    double best = -1e300, bestOffset = centre;
    for (long k = -steps; k <= steps; ++k) {
        const double offset = centre + static_cast<double>(k) * kStepMs;
        double sum = 0;
        for (std::size_t i = from; i < to; ++i) sum += score.at(sorted[i].start * ratio + offset);
        if (sum > best) {
            best = sum;
            bestOffset = offset;
        }
    }
    return bestOffset;
}

std::vector<WindowOffset> windowOffsets(const std::vector<TimedSpan>& sorted, const OnsetScore& score, double ratio,
                                        double centre)
{
    std::vector<WindowOffset> windows;
    std::size_t from = 0;
    while (from < sorted.size()) {
        std::size_t to = from + 1;
        while (to < sorted.size() && (to - from < kWindowLines || sorted[to].start - sorted[from].start < kWindowMs))
            ++to;
        // A tail of fewer than 8 lines is dropped; one with 8 or more counts even if it spans
        // under 30 s.
        if (to - from < kWindowLines) break;
        double time = 0;
        for (std::size_t i = from; i < to; ++i) time += sorted[i].start;
        windows.push_back({time / static_cast<double>(to - from), bestOffset(sorted, from, to, score, ratio, centre)});
        from = to;
    }
    return windows;
}

bool agreesWith(const WindowOffset& w, const WindowOffset& a, double slope)
{
    return std::fabs(w.offset - (a.offset + slope * (w.time - a.time))) <= kAgreementMs;
}

}  // namespace

DriftEstimate estimateDrift(const std::vector<TimedSpan>& sorted, const OnsetScore& score, double ratio, double offset)
{
    DriftEstimate estimate{ratio, offset, false};
    const std::vector<WindowOffset> windows = windowOffsets(sorted, score, ratio, offset);
    if (windows.size() < kFewestAgreeing) return estimate;
    const double span = windows.back().time - windows.front().time;
    std::size_t bestCount = 0;
    double bestSlope = 0;
    std::size_t bestAnchor = 0;
    for (std::size_t a = 0; a < windows.size(); ++a) {
        for (std::size_t b = a + 1; b < windows.size(); ++b) {
            // Offsets come in 100 ms steps, so windows close together would give a slope that is
            // largely rounding.
            if (windows[b].time - windows[a].time < span / 8) continue;
            const double slope = (windows[b].offset - windows[a].offset) / (windows[b].time - windows[a].time);
            std::size_t count = 0;
            // The pair's own two windows are counted too, so a count of 4 needs two others.
            for (const WindowOffset& w : windows) count += agreesWith(w, windows[a], slope);
            if (count > bestCount) {
                bestCount = count;
                bestSlope = slope;
                bestAnchor = a;
            }
        }
    }
    // Windows of another film agree by chance now and then; a drift needs a
    // good share of them.
    if (bestCount < std::max(kFewestAgreeing, windows.size() / 4)) return estimate;
    // Least squares over the windows that agree.
    double n = 0, st = 0, so = 0, stt = 0, sto = 0;
    for (const WindowOffset& w : windows) {
        if (!agreesWith(w, windows[bestAnchor], bestSlope)) continue;
        n += 1;
        st += w.time;
        so += w.offset;
        stt += w.time * w.time;
        sto += w.time * w.offset;
    }
    const double denominator = n * stt - st * st;
    if (denominator <= 0) return estimate;
    const double slope = (n * sto - st * so) / denominator;
    // A window's lines land near start * ratio + offset + slope * start, so the slope simply adds
    // to the ratio: offsets rising from 1000 to 5000 ms over 1000000 ms give 0.004, turning 1 into
    // 1.004.
    estimate.ratio = ratio + slope;
    estimate.offset = (so - slope * st) / n;
    estimate.found = true;
    return estimate;
}

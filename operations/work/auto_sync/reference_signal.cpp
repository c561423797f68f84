/*
 * Turns subtitle lines into a grid of spoken frames and a sorted list of onsets. subtitleSignal
 * sorts a copy by start, because assumedEnd needs the following line's start to close a line
 * without an end.
 */
#include "operations/work/auto_sync/reference_signal.h"

#include <algorithm>
#include <cmath>

// With start 1000 and no end, a next start of 1200 gives 1500 and one of 9000 gives 5000.
double assumedEnd(double start, double end, double nextStart)
{
    if (end > start) return end;
    constexpr double kShortest = 500;
    constexpr double kLongest = 4000;
    const double untilNext = nextStart > start ? nextStart - start : kLongest;
    return start + std::min(kLongest, std::max(kShortest, untilNext));
}

ReferenceSignal subtitleSignal(const std::vector<TimedSpan>& lines)
{
    std::vector<TimedSpan> sorted = lines;
    std::sort(sorted.begin(), sorted.end(), [](const TimedSpan& a, const TimedSpan& b) { return a.start < b.start; });
    ReferenceSignal signal;
    double last = 0;
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        // The last line passes its own start, which assumedEnd treats as no next line: 4 s.
        const double next = i + 1 < sorted.size() ? sorted[i + 1].start : sorted[i].start;
        sorted[i].end = assumedEnd(sorted[i].start, sorted[i].end, next);
        last = std::max(last, sorted[i].end);
    }
    signal.activity.assign(static_cast<std::size_t>(std::ceil(last / kFrameMs)) + 1, 0.0f);
    for (const TimedSpan& line : sorted) {
        if (line.start < 0) continue;
        // Frames whose middle lies inside the line.
        const auto from = static_cast<std::size_t>(std::max(0.0, std::ceil(line.start / kFrameMs - 0.5)));
        // A line from 1004 to 1016 ms marks frames 100 and 101, whose middles are 1005 and 1015.
        const auto to = static_cast<std::size_t>(std::max(0.0, std::ceil(line.end / kFrameMs - 0.5)));
        for (std::size_t f = from; f < to && f < signal.activity.size(); ++f) signal.activity[f] = 1.0f;
        signal.onsets.push_back(line.start);
    }
    return signal;
}

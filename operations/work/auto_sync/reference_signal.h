// What a reference offers the alignment, whether it is a correctly timed
// subtitle file or the film's sound: where speech is, on a grid of 10 ms
// frames, and the moments at which lines begin.
#pragma once

#include <vector>

constexpr double kFrameMs = 10.0;

struct ReferenceSignal {
    // Per frame from 0 ms: how surely a line is spoken there, 0 to 1.
    std::vector<float> activity;
    // Sorted times (ms) at which a line begins.
    std::vector<double> onsets;
    // How long after its subtitle appears a line's onset is found, on
    // average (ms).
    double onsetLead = 0;
    // The reference is the film's sound (not a subtitle file).
    bool fromSound = false;
};

// One subtitle line's times.
struct TimedSpan {
    double start = 0;
    double end = 0;  // no end time: equal to start
};

// A subtitle reference as a signal: its lines' spans are the activity and
// their starts the onsets. A line without an end time is taken to last up to
// the next line, at most 4 s.
ReferenceSignal subtitleSignal(const std::vector<TimedSpan>& lines);

// The span a line without end time is taken to have: up to the next start,
// between 0.5 s and 4 s.
double assumedEnd(double start, double end, double nextStart);

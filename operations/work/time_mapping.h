// The run both timing commands share: every record of a standard file gets
// new times from a mapping, under the operation frame with progress by bytes
// and the dropped-records rule.
#pragma once

#include <functional>
#include <string>

#include "formats/standard_file.h"

// New times of one record, wide enough for any sum of two 32-bit values.
struct MappedTimes {
    long long start = 0;
    long long end = 0;
};

using TimeMapping = std::function<MappedTimes(const StandardLine&)>;

// Reads up to 20,000 records of `sourceStdPath`, writes them with their
// mapped times to `resultStdPath` and leaves outputModified 1.
// A record whose new start falls outside 0..9,999,999 is dropped (question
// text 0070 for a start below 0, text 0064 for one past the range, once per
// run; Cancel deletes the result, closes the progress window and leaves
// outputModified 0). An end past the range is written as 9,999,999, one
// below 0 as 0 (no end time). `beepAtStart` gives the simple beep of a shift
// by nothing. The frame-rate line of a MicroDVD source (first record
// "{1}{1}23.976") is written unchanged. When every subtitle was dropped
// there is no result: the run ends as after Cancel and the user is told why
// (refuseEmptyResult). Records past the limit are a cut (reportCut).
void mapRecordTimes(const std::string& sourceStdPath, const std::string& resultStdPath, const TimeMapping& mapping,
                    bool beepAtStart);

// How a run of mapRecordTimes fits into the command around it.
struct MappingRun {
    bool beepAtStart = false;
    // The command has its progress window open already (it read other files
    // first); the run goes on in it.
    bool progressShown = false;
    // What the command found: the final status text instead of text 0025
    // (after the text 0050 line when records were dropped).
    std::string summary;
};
void mapRecordTimes(const std::string& sourceStdPath, const std::string& resultStdPath, const TimeMapping& mapping,
                    const MappingRun& run);

// The work of automatic synchronization: the reference read (a subtitle
// file or the film's sound), the alignment of standardFile1's records to
// it, and the records moved into outputStandardFile1 under the operation
// frame, each start mapped by its block and each length scaled by the ratio.
#pragma once

#include <string>
#include <vector>

#include "operations/work/auto_sync/alignment.h"
#include "operations/work/auto_sync/fine_times.h"

struct AlignRequest {
    std::string referencePath;
    AlignSettings settings;
    // Frames per second of a MicroDVD source or reference that declares no
    // rate; 0: the film's own when the reference is an AVI film, else 25.
    double frameRate = 0;
};

struct AlignResult {
    // What was found, one line each (empty when nothing was aligned).
    std::vector<std::string> summary;
    // The records that went into the result, with their finer times, for
    // the writer's output to get its digits back.
    std::vector<WrittenRecord> written;
};

// Leaves outputModified 1 when outputStandardFile1 holds the result. A
// reference that does not match the file (another film) is refused with
// text 0507 and nothing is made.
AlignResult alignRecords(const AlignRequest& request);

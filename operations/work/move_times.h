// Moves every record of a standard file earlier or later by one amount.
#pragma once

#include <string>

// Adds `delta` (frames or TPOS, the standard file's unit) to every start and
// to every end that is not 0; an end of 0 (no end time) stays 0. Runs under
// the operation frame: a delta of 0 beeps and copies the records unchanged;
// records moved before 0 or past 9,999,999 are dropped under the
// dropped-records question; at most 20,000 records; outputModified 1 unless
// the files cannot be opened or the user cancels.
void moveTimes(const std::string& sourceStdPath, const std::string& resultStdPath, int delta);

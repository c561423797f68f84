// Repair of too quickly disappearing subtitles: a subtitle shown too short
// a time is kept longer, or joined with the next one.
#pragma once

#include <string>

// The settings of one run, in TPOS (the run converts them to frames for a
// frame-based source).
struct LengthenSettings {
    float tposPerChar = 0.5f;
    int baseTpos = 8;
    int joinAllowed = 1;
    int maxLines = 3;   // most display lines of a joined subtitle; 0 joins nothing
    int maxChars = 90;  // most characters of the two texts together; 0 = no limit
};

// Shows notice text 0347, then, under the operation frame (progress by
// records, at most 10,000 records): a record needs chars × tposPerChar +
// baseTpos; when it is shown for less, its end is moved to start + needed if
// the source keeps end times and the next record starts no earlier, or else
// it is joined with the next record when joining is allowed and the lines,
// characters and the time up to the record after permit. Status text 0345
// with the number of changes and text 0025, outputModified 1 when anything
// changed; text 0025, outputModified 0 and no result file otherwise (a file
// of fewer than two records never changes). Values are ×2.5 for a
// frame-based source (25 frames per second).
void lengthenShortLines(const std::string& sourceStdPath, const std::string& resultStdPath, int hasEndTimes,
                        float tposPerChar, int baseTpos, int joinAllowed, int maxLines, int maxChars);

// Small functions on whole standard files that join, split and their dialogs
// use: counting and picking records, reading times, clock text, and joining
// or cutting files line by line.
#pragma once

#include <string>

// Counts the lines after the first that begin with a printable byte: after
// each line feed (at most 20,000) the next byte is looked at; a printable
// byte counts, CR is passed over, anything else or the end of the file ends
// the count. For a standard file this is the index of the last record.
// -1, after text 0046 / 0044, when the file cannot be opened.
int countRecords(const std::string& path);

// The standard line with `index` (from 0), line end included, within the
// first 20,000 lines; empty when there is no such line or the file cannot
// be opened (the latter after text 0046 / 0044).
std::string readRecordAt(int index, const std::string& path);

struct RecordTimes {
    int start = 0;
    int end = 0;
};
// Start and end from the first 20 bytes of a standard line (0 and 0 for an
// empty line).
RecordTimes parseTimes(const std::string& line);

// "hh:mm:ss" with at least two digits each (3, 7, 5 gives 03:07:05).
std::string formatClock(int hours, int minutes, int seconds);

// outPath := firstPath followed by the lines of secondPath (at most 20,000;
// a last line without line feed is left out). outputModified 1 on success;
// on a file that cannot be opened text 0046 / 0044, no outPath and
// outputModified 0.
void appendStandardFile(const std::string& firstPath, const std::string& secondPath, const std::string& outPath);

// Lines 1..lastFirstLine of sourcePath go to firstPath, the later ones (at
// most 20,000 lines in all) to secondPath, unchanged. Leaves outputModified
// and output2Modified 0. On a file that cannot be opened: text 0046 / 0044,
// both outputs deleted, then a box naming the three files; returns false.
bool splitStandardFile(const std::string& sourcePath, const std::string& firstPath, const std::string& secondPath,
                       int lastFirstLine);

// Times finer than the standard file's tenths of a second. SRT holds
// milliseconds, SSA and SubViewer 2 hundredths; an alignment is good to a
// few milliseconds, so it takes each record's times from the source's own
// time line and gives the written result back its digits.
#pragma once

#include <string>
#include <vector>

#include "formats/standard_file.h"

// A record's start and end in milliseconds (end 0: no end time).
struct FineSpan {
    double start = 0;
    double end = 0;
};

// Whether `format`'s time lines hold digits finer than tenths.
bool holdsFineTimes(int format);

// The times of the standard `records` of a source in `format` at
// `sourcePath`, in ms: a record whose time line is found in the source (its
// tenths agree with the record's) takes the line's finer digits; any other
// takes its standard values times `msPerUnit`.
std::vector<FineSpan> fineRecordTimes(int format, const std::string& sourcePath,
                                      const std::vector<StandardLine>& records, double msPerUnit);

// A record as it was written: its standard values and the finer times it
// should show.
struct WrittenRecord {
    int start = 0;
    int end = 0;
    FineSpan fine;
};

// Puts the finer digits into the time lines of the subtitle file at `path`
// (written in `format` from records in this order): each time line whose
// tenths agree with the next written record gets that record's digits.
// False when the file cannot be read or written again.
bool refineWrittenTimes(int format, const std::string& path, const std::vector<WrittenRecord>& records);

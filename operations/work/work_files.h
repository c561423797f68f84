// What the work functions share beyond the operation frame: the input and
// result files of one run, whole-file record reading for the in-memory
// commands, checked writing, and language texts that carry a number.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/operation_frame.h"
#include "formats/standard_file.h"

// Records a streaming command processes at most, and the in-memory limit of
// the sort and the lengthening repair.
constexpr int kRecordLimit = 20000;
constexpr int kInMemoryRecordLimit = 10000;

// The input and the result of one run.
struct WorkPair {
    File input;
    File output;
    bool writeFailed = false;

    // Writes bytes to the result and remembers a failure.
    void write(const std::string& bytes);
    // Writes the record's standard line (formatStandardLine) to the result.
    void writeRecord(const StandardLine& record);
    // Flushes and closes both; false when any write of the run failed.
    bool close();

private:
    // What was written since the last hand-over to the result: the records
    // go to the file in large pieces, not one call each.
    void writePending();
    std::string pending_;
};

// Opens `inputPath` for reading and creates `outputPath` for reading and
// writing. On failure shows text 0046 / 0044, closes both, deletes the
// output and returns false.
bool openWorkPair(const std::string& inputPath, const std::string& outputPath, WorkPair& files);

// Ends a run that started its progress window without a result: closes the
// files, deletes the result, closes the progress window and leaves
// outputModified 0. With `writeFailed` the user is told (text 0046 / 0044).
void abandonRun(WorkPair& files, const std::string& outputPath, bool writeFailed);

// Up to `limit` records from the reader, texts with their line ends.
// Records past the limit are not taken, and reportCut says so.
std::vector<StandardLine> readRecords(RecordReader& reader, int limit);
// The same, each record handed to `take` as it is read (the record's memory
// serves the next one); returns how many were taken.
int forEachRecord(RecordReader& reader, int limit, const std::function<void(const StandardLine&)>& take);

// A language text with its first "%ld" or "%d" replaced by `value`. The text
// is never used as a printf format, so a translation cannot break it.
std::string fillNumber(const char* pattern, long long value);

// Length of the line end ("\r\n", "\n" or none) that closes `text`.
std::size_t lineEndLength(const std::string& text);
// The text without its line end.
std::string withoutLineEnd(const std::string& text);

// True when the source's values are frames (a MicroDVD source).
bool sourceIsFrameBased();

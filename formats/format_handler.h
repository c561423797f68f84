// One object per subtitle format, bundling its reader and its writer.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

enum SubtitleFormat {
    NotRecognised = 0,
    Clock2 = 1,    // "00:00:00"
    Clock1 = 2,    // "0:00:00"
    MicroDvd = 3,  // {start}{end}text, frames
    Mpl2 = 4,      // [start][end]text, tenths of a second
    Srt = 5,
    SubViewer1 = 6,
    Ssa = 7,
    SubViewer2 = 8,
};

class FormatHandler {
public:
    virtual ~FormatHandler() = default;

    // Writes the standard file as a file of this format (writer frame).
    // firstRecordIndex is the index of the file's first record in the source;
    // no writer needs it any more, since a record carries its own event.
    virtual void write(const std::string& standardPath, const std::string& outputPath, int deleteStandardAfter,
                       int showProgress, int firstRecordIndex) = 0;
    // Turns the source file into the standard file; 0 on success, -1 on
    // failure (the user has been told).
    virtual int read(const std::string& sourcePath, const std::string& standardPath) = 0;
    // Reads the second file of a join into `standardPath` as read() does, but
    // beside the file already open: its header (the header formats) stays the
    // open file's, and nothing the open file's records refer to is replaced.
    virtual int readJoined(const std::string& sourcePath, const std::string& standardPath)
    {
        return read(sourcePath, standardPath);
    }
    // Number of records that begin within the first lineCount lines of the
    // source; -1 (after a message) when the file cannot be opened.
    virtual int countRecordsInLines(int lineCount, const std::string& sourcePath);

    SubtitleFormat code() const { return code_; }

    int linesPerRecord = 1;
    int frameBased = 0;
    int hasEndTimes = 1;
    int headerCaptured = 0;

protected:
    explicit FormatHandler(SubtitleFormat code) : code_(code) {}

private:
    SubtitleFormat code_;
};

// Builds the handler of `code` (1..8), computes the standard-file paths and
// reads `sourcePath` into standardFile1; leaves "+" or "-" in textBuffer.
// The object exists in both cases.
std::unique_ptr<FormatHandler> createHandler(int code, const std::string& sourcePath);
// The same object for writing only; no read, textBuffer untouched.
std::unique_ptr<FormatHandler> createWriterHandler(int code);

// The frame rate that applies to exactly one write; every write takes a copy
// and sets it back to 1.0 at once.
extern float conversionFactor;

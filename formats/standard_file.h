// The standard file: Sublira's one intermediate form of a subtitle file.
// One record per line: start (7 digits), "|", end (7 digits, 0 = none), "|",
// the text with the line end the source line had; "|" inside the text
// separates display lines. Values are frames for MicroDVD sources and
// tenths of a second (TPOS) for every other format.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "formats/event_reference.h"

// ---- time units -----------------------------------------------------------

struct ClockParts {
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    int tenths = 0;
};

// h × 36000 + m × 600 + s × 10; no part is range-checked.
int toTpos(int hours, int minutes, int seconds);
// Integer split that truncates toward zero: a negative value gives 0 hours,
// 0 minutes, negative seconds and non-positive tenths.
ClockParts splitTpos(int value);

// ---- one standard line ----------------------------------------------------

constexpr int kMaxStandardValue = 9999999;
constexpr std::size_t kMaxLineBytes = 999;

struct StandardLine {
    int start = 0;
    int end = 0;
    std::string text;      // from byte 16 (after the event reference) to the line end, included
    int event = kNoEvent;  // the source event the record came from (SSA), see event_reference.h
};

// Start from bytes 0-6, end from bytes 8-14 (decimal, a leading "-" gives a
// negative value), then the event reference, if any, and the text.
StandardLine parseStandardLine(const std::string& line);
// Seven zero-padded digits and "|" for start and end, then the text. Values
// outside 0..9,999,999 are clamped so the line is never malformed; callers
// that must refuse such values check isStandardValue first. The record has
// no event: a text beginning with the reference mark gets a space there.
std::string formatStandardLine(int start, int end, const std::string& text);
// The same for a whole record, its event reference kept: what every command
// writes for a record it moves, so that the record keeps its event.
std::string formatStandardLine(const StandardLine& record);
// The standard line as the user reads it: without its event reference.
std::string withoutEventReference(const std::string& line);
std::string formatStandardValue(int value);
// The same into `out`, with no string of their own: what the loops over
// every record use. parseStandardLine into `record` reuses its text's memory.
void appendStandardValue(std::string& out, int value);
void appendStandardLine(std::string& out, const StandardLine& record);
void parseStandardLine(const std::string& line, StandardLine& record);
inline bool isStandardValue(long long value)
{
    return value >= 0 && value <= kMaxStandardValue;
}

// ---- reading text lines ---------------------------------------------------

// Reads a file by Sublira's line rule through a buffer: a line ends after LF
// (kept, with its CR) or after 999 bytes; a last line without LF is never
// delivered. Counts every byte it takes from the file.
class LineReader {
public:
    LineReader() = default;
    explicit LineReader(std::FILE* file) : file_(file) {}
    // Lines of a text in memory.
    explicit LineReader(const std::string& text) : buffer_(text.begin(), text.end()), filled_(text.size()) {}
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    void attach(std::FILE* file);
    // Next line into `line`; false at end of file (a partial line is dropped).
    bool next(std::string& line);
    // Moves the read position back by `count` bytes (within what was read).
    void stepBack(std::size_t count);
    unsigned long long bytesRead() const { return bytesRead_; }

private:
    bool fill();

    std::FILE* file_ = nullptr;
    std::vector<char> buffer_ = std::vector<char>(65536);
    std::size_t position_ = 0;
    std::size_t filled_ = 0;
    unsigned long long bytesRead_ = 0;
};

// ---- files ----------------------------------------------------------------

// RAII owner of a C file.
class File {
public:
    File() = default;
    // A file opened for writing gets a large buffer, so records are written
    // in few system calls.
    File(const std::string& path, const char* mode);
    ~File() { close(); }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    File(File&& other) noexcept : file_(other.file_), buffer_(std::move(other.buffer_)) { other.file_ = nullptr; }
    File& operator=(File&& other) noexcept;

    explicit operator bool() const { return file_ != nullptr; }
    std::FILE* get() const { return file_; }
    bool write(const std::string& bytes);
    void close();

private:
    std::FILE* file_ = nullptr;
    std::unique_ptr<char[]> buffer_;  // outlives file_, which uses it until closed
};

// Copies `from` over `to` (replacing it); false when either cannot be opened
// or the copy is incomplete.
bool copyFileOver(const std::string& from, const std::string& to);
void removeFile(const std::string& path);
bool fileExists(const std::string& path);
// Size in bytes, 0 when the file cannot be read.
unsigned long long fileSize(const std::string& path);
// Reads the whole file; false when it cannot be opened.
bool readFileBytes(const std::string& path, std::string& bytes);
// Clears the read-only attribute, then appends CR LF unless the last byte
// is LF (an empty file receives CR LF too); a last byte CR receives its LF
// alone. A file that cannot be opened is
// left alone.
void ensureFinalLineEnd(const std::string& path);

// ---- work files -----------------------------------------------------------

// TEMP, or the current directory when TEMP is unset or shorter than 3
// characters.
std::string tempFolder();
// The temp folder followed by a work-file literal such as
// "\\_SL_TMP_STANDATD_FILE_1.tmp" (the separator is the platform's).
std::string workFilePath(const char* literal);
// Computes the five standard-file paths into appState().
void standardPaths();
// Computes outputPath and output2Path into appState().
void outputPaths();

// Reads standard records one at a time and counts the bytes taken.
class RecordReader {
public:
    explicit RecordReader(std::FILE* file) : lines_(file) {}
    // False at end of input (a last line without LF is not a record).
    bool next(StandardLine& record);
    bool nextLine(std::string& line) { return lines_.next(line); }
    unsigned long long bytesRead() const { return lines_.bytesRead(); }

private:
    LineReader lines_;
    std::string line_;  // kept between calls so its buffer is reused
};

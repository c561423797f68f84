// The frame every subtitle writer runs in: files, the optional header, the
// progress window, frame-rate conversion, the out-of-range question, cancel
// and completion. A format supplies only its record rule, its header and its
// closing lines (WriterRules).
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "formats/format_handler.h"
#include "formats/standard_file.h"

// Standard lines one write takes at most (the SSA writer: kSsaWriterLineLimit).
constexpr int kWriterLineLimit = 20000;
constexpr int kSsaWriterLineLimit = 10000;

// How a conversion factor turns the standard file's values into the output's.
enum class TimeConversion {
    FramesToTenths,  // v / factor × 10 (every format counted in tenths)
    TenthsToFrames,  // v × factor × 0.1 (MicroDVD)
};

// Where a record stands in the current run.
struct RecordPosition {
    int lineIndex = 0;       // standard lines read before this one (dropped included)
    int recordsWritten = 0;  // records written before this one
};

// The output bytes of one record, or no value when the record is out of the
// format's range and must be dropped.
using RecordBytes = std::optional<std::string>;
using RecordRule = std::function<RecordBytes(const StandardLine&, const RecordPosition&)>;

struct WriterRules {
    TimeConversion conversion = TimeConversion::FramesToTenths;
    int lineLimit = kWriterLineLimit;
    // Header formats start the output with the captured header file when the
    // handler has one, otherwise with builtInHeader.
    bool startsWithHeader = false;
    std::string builtInHeader;
    // Written after the last record of a complete run.
    std::string closingLines;
    // Formats that cannot say "no end" give a record without one (end 0) an
    // end: the next record's start, but no later than missingEnd() allows.
    bool givesMissingEnds = false;
    RecordRule formatRecord;
};

struct WriteCall {
    std::string standardPath;
    std::string outputPath;
    int deleteStandardAfter = 0;
    int showProgress = 0;
};

// How a run ended.
enum class WriteOutcome {
    Completed,
    FilesFailed,     // an input or output file could not be opened
    Cancelled,       // the user stopped at the out-of-range question
    WriteFailed,     // the output could not be written in full
    NothingToWrite,  // no subtitle was left to write: no output file, and the user was told why
};

// Writes call.standardPath through the rules; `handler` tells whether a
// header was captured. Every message the user needs has been shown.
WriteOutcome runWriter(const FormatHandler& handler, const WriterRules& rules, const WriteCall& call);

// The conversion of one value with a factor, truncated toward zero once at
// the end (float factor, double constants) and kept inside the int range.
int convertValue(int value, float factor, TimeConversion conversion);

// The reading time of a text in tenths of a second: 8 and 0.5 a character,
// the defaults of the lengthening repair.
int readingTime(const std::string& text);
// The end a record without one gets: the next record's start when it comes
// later (nextStart < 0: there is none), but never later than the reading
// time of its text after its start.
int missingEnd(const StandardLine& record, long long nextStart);

// ---- helpers for the record rules --------------------------------------

// printf into a std::string.
std::string formatted(const char* format, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 1, 2)))
#endif
    ;

// Appends `value` in decimal, as std::to_string writes it.
void appendDecimal(std::string& out, int value);
// Appends `value` as printf's "%0<width>d" does for width 1 or 2 (a
// negative value keeps its sign and needs no padding), without printf.
void appendPadded(std::string& out, int value, int width);
// "H:MM:SS" from the parts, hours padded to `hourWidth`, appended to `out`.
void appendClockSeconds(std::string& out, const ClockParts& parts, int hourWidth);
// "H:MM:SS" from the parts, hours padded to `hourWidth`, then `fraction`
// separator, the tenths and `tenthsSuffix` ("hh:mm:ss,t00" for SRT).
std::string clockTime(const ClockParts& parts, int hourWidth, char fraction, const char* tenthsSuffix);
// The same appended to `out`.
void appendClockTime(std::string& out, const ClockParts& parts, int hourWidth, char fraction, const char* tenthsSuffix);

// True when a tenths value can be written as a clock time of at most
// `hourLimit` hours: no negative part and the hours within the limit.
bool fitsClock(int value, int hourLimit);

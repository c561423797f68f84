// Each format's line rule for the reader frame, as pure functions of a
// line's bytes, and the shared rules built from them. The read() and
// countRecordsInLines() of each handler live in formats/<format>_reader.cpp.
#pragma once

#include <optional>
#include <string>

#include "formats/format_handlers.h"
#include "formats/reader_frame.h"

// One record read from one line (the single-line formats).
struct LineRecord {
    LineVerdict verdict = LineVerdict::NotRecognised;
    int start = 0;
    int end = 0;
    std::string text;  // line end included
};

// "{start}{end}text" (MicroDVD, frames) and "[start][end]text" (MPL2,
// tenths): the values are copied unchanged. A line shorter than 3 bytes or
// of blanks alone is passed over; a value that is not a run of digits, or that the seven-digit
// field cannot hold, makes the line bad.
LineRecord bracketLine(const std::string& line, char open, char close);
void bracketLine(const std::string& line, char open, char close, LineRecord& record);

// "hh:mm:ss:text" (hourDigits 2) and "h:mm:ss:text" (hourDigits 1), no end
// time. A line shorter than 3 bytes or of blanks alone is passed over; any other line that
// does not start with the clock is bad.
LineRecord clockLine(const std::string& line, int hourDigits);
void clockLine(const std::string& line, int hourDigits, LineRecord& record);

// The times of a record's time line (tenths of a second).
struct TimeSpan {
    int start = 0;
    int end = 0;
};

// "hh:mm:ss,mmm --> hh:mm:ss,mmm"
std::optional<TimeSpan> srtTimeLine(const std::string& line);
// "[hh:mm:ss]", no end time.
std::optional<TimeSpan> subViewer1TimeLine(const std::string& line);
// "hh:mm:ss.hh,hh:mm:ss.hh"
std::optional<TimeSpan> subViewer2TimeLine(const std::string& line);

// One "Dialogue:" event of an SSA script.
struct SsaDialogue {
    TimeSpan times;
    SsaEventExtra extra;  // Marked and the line from its Style field, as in the source
    std::string text;     // after the sixth field comma; "\N" and "\n" become " |"
};
std::optional<SsaDialogue> ssaDialogueLine(const std::string& line);

// Tenths of a second from a clock reading, held inside the seven-digit field.
int clampedTenths(long long value);
// The "hh:mm:ss" clock whose hours stand at hoursAt, in tenths of a second.
int clockTenthsAt(const std::string& line, std::size_t hoursAt);

// The rule of the single-line formats: each line parsed into one record
// (the same record for every line).
using LineParser = std::function<void(const std::string& line, LineRecord& record)>;
LineRule singleLineRule(LineParser parse);

// The rule of formats whose time line is followed by its text: the first
// text line is taken whole; up to `joinedLines` further lines are joined to
// it with "|" until an empty line or the next time line, which is left for
// the main loop. A first text line that is empty makes a record without text. A time line with no
// line after it makes no record. `separator` joins the lines ("|", the
// standard file's line break; SubViewer 2 keeps its own "[br]"). With
// `countedRecords` (SRT) a line of digits alone that is followed by a time
// line is the next record's counter, also where the empty line before it is
// missing: it ends the record too.
LineRule timeLineRule(std::optional<TimeSpan> (*parseTimes)(const std::string& line), int joinedLines,
                      const char* separator = "|", bool countedRecords = false);

// The rule with every time line that holds a negative time refused, naming
// the line (text 0423): the formats' patterns do not match such a line, so
// it would be passed over, or kept as header before a header format's first
// record, without a word.
LineRule refusingNegativeTimes(LineRule rule, bool (*isNegativeTimeLine)(const std::string& line));
// "-hh:mm:ss" at the start, or "--> -" and a digit (SRT).
bool isNegativeSrtTimeLine(const std::string& line);
// "-hh:mm:ss" at the start, or "hh:mm:ss.hh,-" and a digit (SubViewer 2).
bool isNegativeSubViewer2TimeLine(const std::string& line);
// "[-" and a digit (SubViewer 1).
bool isNegativeSubViewer1TimeLine(const std::string& line);

// The number of lines among the first lineCount lines of sourcePath that
// start a record; -1 after a box when the file cannot be opened.
int countRecordLines(int lineCount, const std::string& sourcePath, bool (*startsRecord)(const std::string& line));

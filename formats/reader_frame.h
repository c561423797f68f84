// The frame every subtitle reader runs in: the work copy of the source, the
// standard file (and the header file of the header formats), the line loop
// with its counter and limit, the bad-line report and the clean-up. A
// format supplies only its line rule.
#pragma once

#include <functional>
#include <string>

#include "formats/refusal.h"
#include "formats/standard_file.h"

// Source lines one read takes at most (the SSA reader: kSsaReaderLineLimit).
constexpr int kReaderLineLimit = 20000;
constexpr int kSsaReaderLineLimit = 10000;

// What a line rule made of the line in hand.
enum class LineVerdict {
    Recognised,     // a record line of the format (written or not)
    NotRecognised,  // passed over; before the first record of a header format it is header
    Bad,            // the line breaks the format: the read fails with the bad-line report
    Refused,        // the file is not in this format's layout: the read fails naming the cause
};

// What a line rule may do besides looking at its line: write records, and
// take the following lines of a record that spans several lines.
class ReaderSession {
public:
    // `utf8`: the text is held as UTF-8, so a cut never splits a character.
    ReaderSession(LineReader& lines, File& standard, bool utf8 = false)
        : lines_(lines), standard_(standard), utf8_(utf8)
    {
    }

    // Writes one standard line. The text keeps its line end; a text without
    // one (a source line cut at 999 bytes) receives CR LF, and a text too long
    // for a 999-byte standard line is cut before its line end. `event` is the
    // number of the source event the record refers to (SSA), if any.
    void writeRecord(int start, int end, const std::string& text, int event = kNoEvent);
    // The next source line of the current record; false at end of file.
    // These lines do not count towards the line limit.
    bool nextLine(std::string& line)
    {
        if (!lines_.next(line)) return false;
        ++fileLines_;
        if (carriageReturnLine_ == 0 && hasCarriageReturnInside(line)) carriageReturnLine_ = fileLines_;
        return true;
    }
    // Gives the last line taken by nextLine back, so that the main loop
    // reads it again.
    void giveBack(const std::string& line)
    {
        lines_.stepBack(line.size());
        if (carriageReturnLine_ == fileLines_) carriageReturnLine_ = 0;
        --fileLines_;
    }
    // The number of the first line taken so far that holds a CR inside it
    // (lines ended by CR alone); 0 when none did.
    int carriageReturnLine() const { return carriageReturnLine_; }

    // Hands the records written so far to the standard file (they are
    // kept and written in large pieces); false when a write failed.
    bool flush()
    {
        if (!pending_.empty() && !standard_.write(pending_)) failed_ = true;
        pending_.clear();
        return !failed_;
    }
    bool failed() const { return failed_; }
    int recordsWritten() const { return records_; }

    // Names why the file is refused; the rule then returns Refused.
    LineVerdict refuse(RefusalCause cause, std::string text)
    {
        refusal_ = Refusal{cause, std::move(text)};
        return LineVerdict::Refused;
    }
    const Refusal& refusal() const { return refusal_; }
    // The main loop took one more source line; lineNumber() is now its
    // number in the file, from 1 (the lines nextLine() took counted too).
    void startLine(const std::string& line)
    {
        lineNumber_ = ++fileLines_;
        if (carriageReturnLine_ == 0 && hasCarriageReturnInside(line)) carriageReturnLine_ = lineNumber_;
    }
    int lineNumber() const { return lineNumber_; }

private:
    LineReader& lines_;
    File& standard_;
    bool utf8_ = false;
    bool failed_ = false;
    int records_ = 0;
    int lineNumber_ = 0;
    int fileLines_ = 0;
    int carriageReturnLine_ = 0;
    Refusal refusal_;
    std::string pending_;  // records not yet handed to the standard file
};

using LineRule = std::function<LineVerdict(const std::string& line, ReaderSession& session)>;

struct ReaderRules {
    int lineLimit = kReaderLineLimit;
    // Header formats write every line before the first recognised one to
    // appState().headerFile.
    bool capturesHeader = false;
    LineRule rule;
    // Formats that pass over what they do not recognise: a passed-over line
    // for which this is true looked like a time line of another layout and
    // is counted, so that the user hears of it.
    bool (*looksLikeTime)(const std::string& line) = nullptr;
};

// Reads sourcePath into standardPath through the rules: 0 on success, -1
// on failure after the user has been told (the standard file is then gone).
// A file that yields no record is refused (text 0181, and 0182 when lines
// that look like times were passed over); so is one with a line ended by CR
// alone, naming that line (text 0420); a read that passed such lines over
// but found records says how many in a warning. Lines past the line limit
// are reported as a cut (reportCut); a read into standardFile1 or
// standardFile2 keeps that notice in appState().sourceCut or source2Cut
// (emptied by every read into that file). The work copy is always deleted
// before it returns.
int runReader(const ReaderRules& rules, const std::string& sourcePath, const std::string& standardPath);

// A time line of a layout other than the format's ("-->" anywhere, or one
// or two digits and ":" at the start, after an optional "["): what the
// passing-over formats count as looksLikeTime.
bool looksLikeTimeLine(const std::string& line);

// The standard line of one record, never longer than 999 bytes and always
// ending in a line end (see ReaderSession::writeRecord); a UTF-8 text
// (`utf8`) is cut between two characters.
std::string standardRecordLine(int start, int end, const std::string& text, int event = kNoEvent, bool utf8 = false);
// The same appended to `line`.
void appendStandardRecordLine(std::string& line, int start, int end, const std::string& text, int event, bool utf8);

// The bad-line report: texts 0296 and 0297 around the line number and the
// line, cut to fit the 1000-byte text buffer.
std::string badLineMessage(int lineNumber, const std::string& line);

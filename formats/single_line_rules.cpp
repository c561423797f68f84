#include "formats/line_fields.h"
#include "formats/reader_rules.h"

using namespace line_fields;

namespace {

// The value of the digits from `from` up to `close`; false when a byte on
// the way is not a digit or the line ends first. `closeAt` receives the
// position of the closing bracket.
bool bracketValue(const std::string& line, std::size_t from, char close, long long& value, std::size_t& closeAt)
{
    value = 0;
    for (std::size_t i = from; i < line.size(); ++i) {
        if (line[i] == close) {
            closeAt = i;
            return true;
        }
        if (!isDigit(line[i])) return false;
        value = value * 10 + (line[i] - '0');
        if (value > kMaxStandardValue) value = kMaxStandardValue + 1LL;
    }
    return false;
}

// Spaces and tabs up to the line end: no subtitle, passed over like an
// empty line (a bad-line report would quote an invisible line).
bool blankLine(const std::string& line)
{
    const std::size_t body = line.find_first_not_of(" \t");
    return body == std::string::npos || line[body] == '\r' || line[body] == '\n';
}

// Marks the record bad.
void setBad(LineRecord& record)
{
    record.verdict = LineVerdict::Bad;
}

}  // namespace

LineRecord bracketLine(const std::string& line, char open, char close)
{
    LineRecord record;
    bracketLine(line, open, close, record);
    return record;
}

void bracketLine(const std::string& line, char open, char close, LineRecord& record)
{
    record.verdict = LineVerdict::NotRecognised;
    record.start = record.end = 0;
    record.text.clear();
    if (line.size() < 3 || blankLine(line)) return;
    if (line[0] != open) return setBad(record);

    long long start = 0;
    std::size_t startClose = 1;
    if (line[1] != close && !bracketValue(line, 1, close, start, startClose)) return setBad(record);
    // The byte after the start's closing bracket is passed over unexamined.
    long long end = 0;
    std::size_t endClose = 0;
    if (!bracketValue(line, startClose + 2, close, end, endClose)) return setBad(record);
    if (!isStandardValue(start) || !isStandardValue(end)) return setBad(record);

    record.verdict = LineVerdict::Recognised;
    record.start = static_cast<int>(start);
    record.end = static_cast<int>(end);
    record.text.assign(line, endClose + 1, std::string::npos);
}

LineRecord clockLine(const std::string& line, int hourDigits)
{
    LineRecord record;
    clockLine(line, hourDigits, record);
    return record;
}

void clockLine(const std::string& line, int hourDigits, LineRecord& record)
{
    record.verdict = LineVerdict::NotRecognised;
    record.start = record.end = 0;
    record.text.clear();
    if (line.size() < 3 || blankLine(line)) return;
    const std::size_t h = static_cast<std::size_t>(hourDigits);
    if (!matches(line, hourDigits == 2 ? "##:##:##" : "#:##:##")) return setBad(record);

    const long long hours = digitField(line, 0, h);
    const long long minutes = digitField(line, h + 1, h + 3);
    const long long seconds = digitField(line, h + 4, h + 6);
    record.verdict = LineVerdict::Recognised;
    record.start = toTpos(static_cast<int>(hours), static_cast<int>(minutes), static_cast<int>(seconds));
    // The byte after the seconds (normally ":") is not examined.
    const std::size_t textFrom = h + 7;
    if (textFrom < line.size())
        record.text.assign(line, textFrom, std::string::npos);
    else
        record.text = lineEndOf(line);
}

LineRule singleLineRule(LineParser parse)
{
    // One record for every line, so that its text's memory serves them all.
    return [parse, record = LineRecord()](const std::string& line, ReaderSession& session) mutable {
        parse(line, record);
        if (record.verdict == LineVerdict::Recognised) session.writeRecord(record.start, record.end, record.text);
        return record.verdict;
    };
}

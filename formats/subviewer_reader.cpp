#include "formats/line_fields.h"
#include "formats/reader_rules.h"

using namespace line_fields;

namespace {

// Text lines of a SubViewer 2 record besides its first.
constexpr int kSubViewer2JoinedLines = 4;

// Two digits and ":" start a SubViewer 2 record; "[", two digits and ":" a
// SubViewer 1 record.
bool startsSubViewer2Record(const std::string& line)
{
    return matches(line, "##:");
}

bool startsSubViewer1Record(const std::string& line)
{
    return matches(line, "[##:");
}

// The header lines up to the first time line go to the header file; each
// time line is followed by its text line, and for SubViewer 2 by up to four
// more up to the empty line, joined by its own line break "[br]" so that no
// text line is lost.
// A join's second file (`joined`) leaves the open file's header in place.
int readSubViewer(FormatHandler& handler, const std::string& sourcePath, const std::string& standardPath,
                  std::optional<TimeSpan> (*parseTimes)(const std::string& line), int joinedLines,
                  bool (*isNegativeTimeLine)(const std::string& line), bool joined)
{
    ReaderRules rules;
    rules.capturesHeader = !joined;
    rules.rule = refusingNegativeTimes(timeLineRule(parseTimes, joinedLines, "[br]"), isNegativeTimeLine);
    rules.looksLikeTime = looksLikeTimeLine;
    const int result = runReader(rules, sourcePath, standardPath);
    if (result == 0 && !joined) handler.headerCaptured = 1;
    return result;
}

}  // namespace

std::optional<TimeSpan> subViewer1TimeLine(const std::string& line)
{
    if (!matches(line, "[##:##:##]")) return std::nullopt;
    return TimeSpan{clockTenthsAt(line, 1), 0};
}

std::optional<TimeSpan> subViewer2TimeLine(const std::string& line)
{
    if (!matches(line, "##:#")) return std::nullopt;
    const long long start = clockTenthsAt(line, 0) + digitField(line, 9, 11) / 10;
    const long long end = clockTenthsAt(line, 12) + digitField(line, 21) / 10;
    return TimeSpan{clampedTenths(start), clampedTenths(end)};
}

int SubViewer1Handler::read(const std::string& sourcePath, const std::string& standardPath)
{
    return readSubViewer(*this, sourcePath, standardPath, subViewer1TimeLine, 0, isNegativeSubViewer1TimeLine, false);
}

int SubViewer1Handler::readJoined(const std::string& sourcePath, const std::string& standardPath)
{
    return readSubViewer(*this, sourcePath, standardPath, subViewer1TimeLine, 0, isNegativeSubViewer1TimeLine, true);
}

int SubViewer1Handler::countRecordsInLines(int lineCount, const std::string& sourcePath)
{
    return countRecordLines(lineCount, sourcePath, startsSubViewer1Record);
}

int SubViewer2Handler::read(const std::string& sourcePath, const std::string& standardPath)
{
    return readSubViewer(*this, sourcePath, standardPath, subViewer2TimeLine, kSubViewer2JoinedLines,
                         isNegativeSubViewer2TimeLine, false);
}

int SubViewer2Handler::readJoined(const std::string& sourcePath, const std::string& standardPath)
{
    return readSubViewer(*this, sourcePath, standardPath, subViewer2TimeLine, kSubViewer2JoinedLines,
                         isNegativeSubViewer2TimeLine, true);
}

int SubViewer2Handler::countRecordsInLines(int lineCount, const std::string& sourcePath)
{
    return countRecordLines(lineCount, sourcePath, startsSubViewer2Record);
}

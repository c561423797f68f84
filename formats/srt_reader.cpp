/*
 * Reads SRT files by handing the shared reader frame a time-line parser wrapped in the refusal of
 * negative times, and counts records with a cheaper test of its own.
 */
#include "formats/line_fields.h"
#include "formats/reader_rules.h"

using namespace line_fields;

namespace {

// Text lines a record holds at most: the first and four joined to it.
constexpr int kJoinedTextLines = 4;

// Looser than srtTimeLine: counter lines do not count, but a text line beginning "10:" does.
bool startsSrtRecord(const std::string& line)
{
    return matches(line, "##:");
}

}  // namespace

std::optional<TimeSpan> srtTimeLine(const std::string& line)
{
    // Digits at 0, 1, 3, 17 and 26; ":" at 2, ">" at 15, "," at 25.
    if (!matches(line, "##:#...........>.#.......,#")) return std::nullopt;
    // Milliseconds are cut to tenths, not rounded: "00:00:01,570" gives 10 + 5 = 15.
    const long long start = clockTenthsAt(line, 0) + digitField(line, 9) / 100;
    const long long end = clockTenthsAt(line, 17) + digitField(line, 26) / 100;
    return TimeSpan{clampedTenths(start), clampedTenths(end)};
}

int SrtHandler::read(const std::string& sourcePath, const std::string& standardPath)
{
    ReaderRules rules;
    rules.rule = refusingNegativeTimes(timeLineRule(srtTimeLine, kJoinedTextLines, "|", true), isNegativeSrtTimeLine);
    rules.looksLikeTime = looksLikeTimeLine;
    return runReader(rules, sourcePath, standardPath);
}

int SrtHandler::countRecordsInLines(int lineCount, const std::string& sourcePath)
{
    return countRecordLines(lineCount, sourcePath, startsSrtRecord);
}

#include "formats/line_fields.h"
#include "formats/reader_rules.h"

using namespace line_fields;

int clampedTenths(long long value)
{
    if (value < 0) return 0;
    return value > kMaxStandardValue ? kMaxStandardValue : static_cast<int>(value);
}

int clockTenthsAt(const std::string& line, std::size_t hoursAt)
{
    // Two digits and a separator make each step 3 wide; 01:02:05 gives 36000 + 1200 + 50 = 37250.
    return toTpos(static_cast<int>(digitField(line, hoursAt, hoursAt + 2)),
                  static_cast<int>(digitField(line, hoursAt + 3, hoursAt + 5)),
                  static_cast<int>(digitField(line, hoursAt + 6, hoursAt + 8)));
}

namespace {

bool isCounter(const std::string& line)
{
    const std::string digits = withoutLineEnd(line);
    return !digits.empty() && digits.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

LineRule timeLineRule(std::optional<TimeSpan> (*parseTimes)(const std::string& line), int joinedLines,
                      const char* separator, bool countedRecords)
{
    // True when `next` begins the next record: its time line, or its counter
    // just before its time line. A line looked at past `next` is given back.
    const auto beginsNextRecord = [parseTimes, countedRecords](const std::string& next, ReaderSession& session) {
        if (parseTimes(next)) return true;
        if (!countedRecords || !isCounter(next)) return false;
        std::string after;
        if (!session.nextLine(after)) return false;
        const bool timeLineFollows = parseTimes(after).has_value();
        session.giveBack(after);
        return timeLineFollows;
    };
    // The text and the line after it are kept from one record to the next,
    // so that their memory serves every record.
    return [parseTimes, joinedLines, separator, beginsNextRecord, text = std::string(),
            next = std::string()](const std::string& line, ReaderSession& session) mutable {
        const std::optional<TimeSpan> times = parseTimes(line);
        if (!times) return LineVerdict::NotRecognised;

        if (!session.nextLine(text)) return LineVerdict::Recognised;
        if (!isEmptyLine(text)) {
            for (int joined = 0; joined < joinedLines && session.nextLine(next); ++joined) {
                // An empty line ends the record; so does the next record in a
                // file that leaves the empty lines out.
                if (isEmptyLine(next) || beginsNextRecord(next, session)) {
                    session.giveBack(next);
                    break;
                }
                text.resize(text.size() - lineEndOf(text).size());
                text += separator;
                text += next;
            }
        }
        session.writeRecord(times->start, times->end, text);
        return LineVerdict::Recognised;
    };
}

LineRule refusingNegativeTimes(LineRule rule, bool (*isNegativeTimeLine)(const std::string& line))
{
    return [rule, isNegativeTimeLine](const std::string& line, ReaderSession& session) {
        if (isNegativeTimeLine(line))
            return session.refuse(RefusalCause::NegativeTime, negativeTimeText(session.lineNumber(), line));
        return rule(line, session);
    };
}

bool isNegativeSrtTimeLine(const std::string& line)
{
    if (matches(line, "-##:")) return true;
    const std::size_t arrow = line.find("--> -");
    return arrow != std::string::npos && digitAt(line, arrow + 5);
}

bool isNegativeSubViewer2TimeLine(const std::string& line)
{
    return matches(line, "-##:##:##") || matches(line, "##:##:##.##,-#");
}

bool isNegativeSubViewer1TimeLine(const std::string& line)
{
    return matches(line, "[-#");
}

/*
 * Builds the line rule for formats with a time line above the text: the given parser decides
 * whether a line opens a record, then the rule pulls text lines from the session and writes one
 * record.
 */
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

LineRule timeLineRule(std::optional<TimeSpan> (*parseTimes)(const std::string& line), int joinedLines,
                      const char* separator)
{
    return [parseTimes, joinedLines, separator](const std::string& line, ReaderSession& session) {
        const std::optional<TimeSpan> times = parseTimes(line);
        if (!times) return LineVerdict::NotRecognised;

        std::string text;
        // A time line with nothing after it writes no record.
        if (!session.nextLine(text)) return LineVerdict::Recognised;
        if (!isEmptyLine(text)) {
            std::string next;
            for (int joined = 0; joined < joinedLines && session.nextLine(next); ++joined) {
                // An empty line ends the record; so does the next time line
                // in a file that leaves the empty lines out.
                if (isEmptyLine(next) || parseTimes(next)) {
                    // This line was already taken from the session; without giving it back, a time
                    // line here would not open its own record.
                    session.giveBack(next);
                    break;
                }
                // Only the last joined line keeps its line end, so the record stays one standard
                // line.
                text = withoutLineEnd(text) + separator + next;
            }
        }
        session.writeRecord(times->start, times->end, text);
        return LineVerdict::Recognised;
    };
}

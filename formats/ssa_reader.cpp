#include <cctype>

#include "core/language_texts.h"
#include "core/text_ids.h"
#include "formats/line_fields.h"
#include "formats/reader_rules.h"

using namespace line_fields;

namespace {

// "Dialogue: Marked=0," ends at 18; the times stand between 19 and 40 and
// the Style field starts at 41.
constexpr std::size_t kMarkedAt = 17;
constexpr std::size_t kFieldsAt = 41;
// Field commas from the Style field on before the text: Style, Name,
// MarginL, MarginR, MarginV, Effect.
constexpr int kCommasBeforeText = 6;

// The header lines that mark a script of a later SSA version, whose events
// stand at other positions.
bool namesVersion4Plus(const std::string& line)
{
    if (matches(line, "[V4+ Styles]")) return true;
    const std::string scriptType = "scripttype: v4.00+";
    if (line.size() < scriptType.size()) return false;
    for (std::size_t i = 0; i < scriptType.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(line[i])) != scriptType[i]) return false;
    return true;
}

// "Dialogue: Marked=" and one digit, then the two times with one-digit
// hours: the only layout whose fields stand where this reader takes them.
bool hasVersion4EventLayout(const std::string& line)
{
    return matches(line, "Dialogue: Marked=#,#:##:##.##,#:##:##.##,");
}

// "Format:" and the fields Marked, Start and End first, with or without
// blanks around the names.
bool isVersion4FormatLine(const std::string& line)
{
    std::string packed;
    for (char c : line.substr(0, 80))
        if (c != ' ' && c != '\t') packed += c;
    return matches(packed, "Format:Marked,Start,End,");
}

bool startsSsaRecord(const std::string& line)
{
    return matches(line, "Dialog");
}

// "h:mm:ss.cc" with the one-digit hours at hoursAt, in tenths of a second.
long long ssaTime(const std::string& line, std::size_t hoursAt)
{
    return toTpos(static_cast<int>(digitField(line, hoursAt, hoursAt + 1)),
                  static_cast<int>(digitField(line, hoursAt + 2, hoursAt + 4)),
                  static_cast<int>(digitField(line, hoursAt + 5, hoursAt + 7))) +
           digitField(line, hoursAt + 8, hoursAt + 10) / 10;
}

// Backslash + "n" or "N" becomes a space and "|".
std::string withStandardLineBreaks(std::string line)
{
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        if (line[i] == '\\' && (line[i + 1] == 'n' || line[i + 1] == 'N')) {
            line[i] = ' ';
            line[i + 1] = '|';
            ++i;
        }
    }
    return line;
}

// The line's own line end, or CR LF for a line that has none.
std::string lineEndOrCrLf(const std::string& line)
{
    const std::string lineEnd = lineEndOf(line);
    return lineEnd.empty() ? "\r\n" : lineEnd;
}

// What follows the sixth comma from the Style field on; an event without
// that many fields has an empty text.
std::string eventText(const std::string& line)
{
    int commas = 0;
    for (std::size_t i = kFieldsAt; i < line.size(); ++i)
        if (line[i] == ',' && ++commas == kCommasBeforeText) return line.substr(i + 1);
    return lineEndOrCrLf(line);
}

// The fields from Style on exactly as they stand, always ending in a line
// end so that the event written back from them ends its line.
std::string eventRemainder(const std::string& line)
{
    if (line.size() <= kFieldsAt) return lineEndOrCrLf(line);
    std::string remainder = line.substr(kFieldsAt);
    if (lineEndOf(remainder).empty()) remainder += "\r\n";
    return remainder;
}

}  // namespace

std::optional<SsaDialogue> ssaDialogueLine(const std::string& line)
{
    if (!matches(line, "Dialogue:")) return std::nullopt;
    SsaDialogue event;
    event.extra.marked = static_cast<int>(digitField(line, kMarkedAt, kMarkedAt + 1));
    event.extra.remainder = eventRemainder(line);
    if (line.find('\\') < kFieldsAt) {
        // A line break among the times: they are read as converted.
        const std::string converted = withStandardLineBreaks(line);
        event.times.start = clampedTenths(ssaTime(converted, 19));
        event.times.end = clampedTenths(ssaTime(converted, 30));
        event.text = eventText(converted);
        return event;
    }
    // Otherwise only the text holds line breaks: no pair of bytes converted
    // crosses into it, since a comma stands before it.
    event.times.start = clampedTenths(ssaTime(line, 19));
    event.times.end = clampedTenths(ssaTime(line, 30));
    event.text = withStandardLineBreaks(eventText(line));
    return event;
}

int SsaHandler::readEvents(const std::string& sourcePath, const std::string& standardPath, bool joined)
{
    // The events are gathered aside and join the table only when the read
    // succeeds, so a failed read (a join's second file that cannot be copied)
    // leaves the events of the file already open as they were.
    const std::size_t firstEvent = joined ? openFileEvents_ : 0;
    std::vector<std::unique_ptr<SsaEventExtra>> events;

    ReaderRules rules;
    rules.lineLimit = kSsaReaderLineLimit;
    // A join's second file leaves the open file's header in place.
    rules.capturesHeader = !joined;
    bool inEvents = false;
    rules.rule = [&events, firstEvent, &inEvents](const std::string& line, ReaderSession& session) {
        if (namesVersion4Plus(line)) return session.refuse(RefusalCause::SsaVersion4Plus, text(kTextSsaVersion4Plus));
        if (matches(line, "[")) inEvents = matches(line, "[Events]");
        if (inEvents && matches(line, "Format:") && !isVersion4FormatLine(line))
            return session.refuse(RefusalCause::SsaFormatLine, text(kTextSsaFormatLine));
        std::optional<SsaDialogue> event = ssaDialogueLine(line);
        if (!event) return LineVerdict::NotRecognised;
        if (!hasVersion4EventLayout(line))
            return session.refuse(RefusalCause::SsaEventLayout,
                                  textWith(kTextSsaEventLayout, {std::to_string(session.lineNumber())}));
        const int number = static_cast<int>(firstEvent + events.size());
        events.push_back(std::make_unique<SsaEventExtra>(std::move(event->extra)));
        session.writeRecord(event->times.start, event->times.end, event->text, number);
        return LineVerdict::Recognised;
    };
    const int result = runReader(rules, sourcePath, standardPath);
    if (result != 0) return result;
    eventExtras.resize(firstEvent);
    for (std::unique_ptr<SsaEventExtra>& event : events) eventExtras.push_back(std::move(event));
    if (!joined) {
        openFileEvents_ = eventExtras.size();
        headerCaptured = 1;
    }
    return 0;
}

int SsaHandler::read(const std::string& sourcePath, const std::string& standardPath)
{
    return readEvents(sourcePath, standardPath, false);
}

int SsaHandler::readJoined(const std::string& sourcePath, const std::string& standardPath)
{
    return readEvents(sourcePath, standardPath, true);
}

int SsaHandler::countRecordsInLines(int lineCount, const std::string& sourcePath)
{
    return countRecordLines(lineCount, sourcePath, startsSsaRecord);
}

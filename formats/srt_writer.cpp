#include "formats/record_writers.h"

#include "formats/line_fields.h"

namespace {

// "hh:mm:ss,mmm": the milliseconds are the tenths followed by "00".
void appendSrtTime(std::string& out, int value)
{
    appendClockTime(out, splitTpos(value), 2, ',', "00");
}

// Each "|" starts a new display line; an empty display line (from "||" or
// a "|" at either end) is left out, since an empty line ends a subtitle.
// No output line grows past the standard line it came from, so the text is
// never cut. Appended to `lines`.
void appendSrtText(std::string& lines, const std::string& text)
{
    const std::string lineEnd = line_fields::lineEndOf(text);
    const std::size_t bodyLength = text.size() - lineEnd.size();
    const std::size_t textStart = lines.size();
    std::size_t from = 0;
    while (from <= bodyLength) {
        std::size_t bar = text.find('|', from);
        if (bar == std::string::npos || bar > bodyLength) bar = bodyLength;
        if (bar > from) {
            if (lines.size() > textStart) lines += "\r\n";
            lines.append(text, from, bar - from);
        }
        from = bar + 1;
    }
    lines += lineEnd;
}

}  // namespace

RecordBytes srtRecord(const StandardLine& record, int number)
{
    constexpr int kSrtHourLimit = 99;
    if (!fitsClock(record.start, kSrtHourLimit)) return std::nullopt;
    std::string bytes;
    bytes.reserve(48 + record.text.size() + record.text.size() / 4);
    appendDecimal(bytes, number);
    bytes += "\r\n";
    appendSrtTime(bytes, record.start);
    bytes += " --> ";
    appendSrtTime(bytes, record.end);
    bytes += "\r\n";
    appendSrtText(bytes, record.text);
    bytes += "\r\n";
    return bytes;
}

void SrtHandler::write(const std::string& standardPath, const std::string& outputPath, int deleteStandardAfter,
                       int showProgress, int)
{
    WriterRules rules;
    rules.givesMissingEnds = true;
    rules.formatRecord = [](const StandardLine& record, const RecordPosition& position) {
        return srtRecord(record, position.recordsWritten + 1);
    };
    runWriter(*this, rules, {standardPath, outputPath, deleteStandardAfter, showProgress});
}

#include "formats/record_writers.h"

namespace {

// "hh:mm:ss,mmm": the milliseconds are the tenths followed by "00".
std::string srtTime(int value)
{
    const ClockParts parts = splitTpos(value);
    return formatted("%02d:%02d:%02d,%d00", parts.hours, parts.minutes, parts.seconds, parts.tenths);
}

// Each "|" starts a new display line. No output line grows past the
// standard line it came from, so the text is never cut.
std::string srtText(const std::string& text)
{
    std::string lines;
    lines.reserve(text.size() + 16);
    for (const char c : text) {
        if (c == '|')
            lines += "\r\n";
        else
            lines += c;
    }
    return lines;
}

}  // namespace

RecordBytes srtRecord(const StandardLine& record, int number)
{
    constexpr int kSrtHourLimit = 99;
    if (!fitsClock(record.start, kSrtHourLimit)) return std::nullopt;
    return formatted("%d\r\n", number) + srtTime(record.start) + " --> " + srtTime(record.end) + "\r\n" +
           srtText(record.text) + "\r\n";
}

void SrtHandler::write(const std::string& standardPath, const std::string& outputPath,
                       int deleteStandardAfter, int showProgress, int)
{
    WriterRules rules;
    rules.formatRecord = [](const StandardLine& record, const RecordPosition& position) {
        return srtRecord(record, position.recordsWritten + 1);
    };
    runWriter(*this, rules, {standardPath, outputPath, deleteStandardAfter, showProgress});
}

/*
 * Builds clock records, a time, a colon and the text, for both hour widths; each handler supplies
 * its own limit and width.
 */
#include "formats/record_writers.h"

RecordBytes clockRecord(const StandardLine& record, int hourLimit, int hourWidth)
{
    // A start that does not fit yields no record, before any bytes are built.
    if (!fitsClock(record.start, hourLimit)) return std::nullopt;
    std::string bytes;
    // Only a size hint: "01:02:03:" takes 9 bytes before the text.
    bytes.reserve(12 + record.text.size());
    appendClockSeconds(bytes, splitTpos(record.start), hourWidth);
    bytes += ':';
    bytes += record.text;
    return bytes;
}

RecordBytes clock2Record(const StandardLine& record)
{
    constexpr int kClock2HourLimit = 99;
    return clockRecord(record, kClock2HourLimit, 2);
}

void Clock2Handler::write(const std::string& standardPath, const std::string& outputPath, int deleteStandardAfter,
                          int showProgress, int)
{
    WriterRules rules;
    rules.formatRecord = [](const StandardLine& record, const RecordPosition&) { return clock2Record(record); };
    runWriter(*this, rules, {standardPath, outputPath, deleteStandardAfter, showProgress});
}

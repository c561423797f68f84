/*
 * Builds clock records for both clock formats, which differ only in the hour limit and the hour's
 * print format, and writes the two-digit one through runWriter. Only the start time is written.
 */
#include "formats/record_writers.h"

RecordBytes clockRecord(const StandardLine& record, int hourLimit, const char* hoursFormat)
{
    // A start that does not fit yields no record instead of a wider hour field.
    if (!fitsClock(record.start, hourLimit)) return std::nullopt;
    const ClockParts start = splitTpos(record.start);
    // With "%02d:", 1 hour, 2 minutes and 3 seconds give "01:02:03:" followed directly by the
    // text.
    return formatted(hoursFormat, start.hours) + formatted("%02d:%02d:", start.minutes, start.seconds) +
           record.text;
}

RecordBytes clock2Record(const StandardLine& record)
{
    constexpr int kClock2HourLimit = 99;
    return clockRecord(record, kClock2HourLimit, "%02d:");
}

void Clock2Handler::write(const std::string& standardPath, const std::string& outputPath,
                          int deleteStandardAfter, int showProgress, int)
{
    WriterRules rules;
    rules.formatRecord = [](const StandardLine& record, const RecordPosition&) { return clock2Record(record); };
    runWriter(*this, rules, {standardPath, outputPath, deleteStandardAfter, showProgress});
}

/*
 * Writes standard lines as clock records with a one-digit hour, using the formatter shared with
 * Clock2Handler.
 */
#include "formats/record_writers.h"

RecordBytes clock1Record(const StandardLine& record)
{
    // One digit holds at most 9, so limit and width must change together.
    constexpr int kClock1HourLimit = 9;
    return clockRecord(record, kClock1HourLimit, 1);
}

void Clock1Handler::write(const std::string& standardPath, const std::string& outputPath, int deleteStandardAfter,
                          int showProgress, int)
{
    WriterRules rules;
    rules.formatRecord = [](const StandardLine& record, const RecordPosition&) { return clock1Record(record); };
    runWriter(*this, rules, {standardPath, outputPath, deleteStandardAfter, showProgress});
}

/*
 * Writes records as {start}{end}text, using the bracketed layout shared with MPL2. The change from
 * tenths to frames is only requested in the rules; the record function puts out the values it is
 * given.
 */
#include "formats/record_writers.h"

RecordBytes microDvdRecord(const StandardLine& record)
{
    return bracketedRecord(record, '{', '}');
}

void MicroDvdHandler::write(const std::string& standardPath, const std::string& outputPath, int deleteStandardAfter,
                            int showProgress, int)
{
    WriterRules rules;
    rules.conversion = TimeConversion::TenthsToFrames;
    rules.formatRecord = [](const StandardLine& record, const RecordPosition&) -> RecordBytes {
        return microDvdRecord(record);
    };
    runWriter(*this, rules, {standardPath, outputPath, deleteStandardAfter, showProgress});
}

/*
 * Writes records as two bracketed numbers followed by the text, with the bracket characters as
 * parameters so that MicroDVD can share the code. MPL2 sets no time conversion of its own and
 * keeps the default of the rules.
 */
#include "formats/record_writers.h"

RecordBytes bracketedRecord(const StandardLine& record, char open, char close)
{
    // The end is checked only against the upper limit because a missing end is allowed; a value
    // out of range yields no bytes for the record.
    if (!isStandardValue(record.start) || record.end > kMaxStandardValue) return std::nullopt;
    std::string bytes;
    bytes.reserve(24 + record.text.size());
    bytes += open;
    appendDecimal(bytes, record.start);
    bytes += close;
    bytes += open;
    // An end of 0 leaves the second pair of brackets empty: start 10, end 0 and "Hi" give
    // "[10][]Hi".
    if (record.end > 0) appendDecimal(bytes, record.end);
    bytes += close;
    bytes += record.text;
    return bytes;
}

RecordBytes mpl2Record(const StandardLine& record)
{
    return bracketedRecord(record, '[', ']');
}

void Mpl2Handler::write(const std::string& standardPath, const std::string& outputPath, int deleteStandardAfter,
                        int showProgress, int)
{
    WriterRules rules;
    rules.formatRecord = [](const StandardLine& record, const RecordPosition&) -> RecordBytes {
        return mpl2Record(record);
    };
    runWriter(*this, rules, {standardPath, outputPath, deleteStandardAfter, showProgress});
}

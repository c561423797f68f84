/*
 * Writes SubViewer 1 files: write() fills in the rules, and runWriter passes each standard line to
 * subViewer1Record between the header and the closing lines.
 */
#include "formats/record_writers.h"

const char* const kSubViewer1BuiltInHeader =
    "[TITLE]\r\n\r\n[AUTHOR]\r\n\r\n[SOURCE]\r\n\r\n[PRG]\r\n\r\n[FILEPATH]\r\n\r\n"
    "[DELAY]\r\n0\r\n[CD TRACK]\r\n0\r\n[BEGIN]\r\n******** START SCRIPT ********\r\n";

const char* const kSubViewer1ClosingLines = "[END]\r\n******** End Script ********\r\n";

RecordBytes subViewer1Record(const StandardLine& record)
{
    constexpr int kSubViewer1HourLimit = 99;
    if (!fitsClock(record.start, kSubViewer1HourLimit)) return std::nullopt;
    std::string bytes;
    bytes.reserve(16 + record.text.size());
    bytes += '[';
    // The format holds whole seconds and no end time: a start of 615 tenths gives "[00:01:01]",
    // and the half second is lost.
    appendClockSeconds(bytes, splitTpos(record.start), 2);
    bytes += "]\r\n";
    // The text brings its own line end, so the next record starts on a new line.
    bytes += record.text;
    return bytes;
}

void SubViewer1Handler::write(const std::string& standardPath, const std::string& outputPath, int deleteStandardAfter,
                              int showProgress, int)
{
    WriterRules rules;
    rules.startsWithHeader = true;
    rules.builtInHeader = kSubViewer1BuiltInHeader;
    rules.closingLines = kSubViewer1ClosingLines;
    rules.formatRecord = [](const StandardLine& record, const RecordPosition&) { return subViewer1Record(record); };
    runWriter(*this, rules, {standardPath, outputPath, deleteStandardAfter, showProgress});
}

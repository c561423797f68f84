/*
 * Writes SubViewer 2 files: write() gives runWriter a header and a record rule, which puts both
 * times on one line and the text below it. A record whose start does not fit the clock yields no
 * value, and runWriter then asks whether to drop it.
 */
#include "formats/record_writers.h"

#include "core/config_store.h"
#include "core/product.h"

namespace {

// "hh:mm:ss.hh": the hundredths are the tenths followed by "0".
void appendSubViewer2Time(std::string& out, int value)
{
    appendClockTime(out, splitTpos(value), 2, '.', "0");
}

}  // namespace

std::string subViewer2BuiltInHeader()
{
    return std::string(
               "[INFORMATION]\r\n"
               "[TITLE]\r\n"
               "[AUTHOR]\r\n"
               "[SOURCE]\r\n"
               "[PRG]\r\n"
               "[FILEPATH]\r\n"
               "[DELAY]\r\n"
               "[CD TRACK]\r\n"
               "[COMMENT]Subtitle synchronized using Sublira: ") +
           kHomePage +
           "\r\n"
           "[END INFORMATION]\r\n"
           "[SUBTITLE]\r\n"
           "[COLF]&HFFFFFF,[STYLE]bd,[SIZE]16,[FONT]Arial\r\n";
}

RecordBytes subViewer2Record(const StandardLine& record)
{
    constexpr int kSubViewer2HourLimit = 99;
    if (!fitsClock(record.start, kSubViewer2HourLimit)) return std::nullopt;
    std::string bytes;
    bytes.reserve(32 + record.text.size());
    appendSubViewer2Time(bytes, record.start);
    bytes += ',';
    appendSubViewer2Time(bytes, record.end);
    bytes += "\r\n";
    bytes += record.text;
    // The text already ends its own line, so this adds the empty line at which the reader stops
    // joining text.
    bytes += "\r\n";
    return bytes;
}

void SubViewer2Handler::write(const std::string& standardPath, const std::string& outputPath, int deleteStandardAfter,
                              int showProgress, int)
{
    WriterRules rules;
    // The time line needs an end: with start 100, end 0 and ten characters of text, the record
    // ends at 113, or at the next start if that falls between.
    rules.givesMissingEnds = true;
    rules.startsWithHeader = true;
    rules.builtInHeader = subViewer2BuiltInHeader();
    rules.formatRecord = [](const StandardLine& record, const RecordPosition&) { return subViewer2Record(record); };
    runWriter(*this, rules, {standardPath, outputPath, deleteStandardAfter, showProgress});
}

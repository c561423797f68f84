/*
 * Counts the lines that start a record, reading the source directly rather than through a work
 * copy.
 */
#include "formats/reader_rules.h"
#include "core/operation_frame.h"

int countRecordLines(int lineCount, const std::string& sourcePath, bool (*startsRecord)(const std::string& line))
{
    File source(sourcePath, "rb");
    if (!source) {
        showTempFileError();
        return -1;
    }
    LineReader lines(source.get());
    std::string line;
    int records = 0;
    // lineCount limits the lines read, not the records found; 0 or below gives 0.
    for (int counted = 0; counted < lineCount && lines.next(line); ++counted)
        if (startsRecord(line)) ++records;
    return records;
}

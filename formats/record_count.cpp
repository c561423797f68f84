#include "formats/reader_rules.h"

#include "core/operation_frame.h"
#include "formats/encoded_files.h"

int countRecordLines(int lineCount, const std::string& sourcePath, bool (*startsRecord)(const std::string& line))
{
    // The lines of the text, whatever its encoding: a UTF-16 file's lines
    // are those of its text, not of its bytes.
    std::string text;
    FileEncoding encoding;
    if (!readHeldText(sourcePath, text, encoding)) {
        showTempFileError();
        return -1;
    }
    LineReader lines(text);
    std::string line;
    int records = 0;
    for (int counted = 0; counted < lineCount && lines.next(line); ++counted)
        if (startsRecord(line)) ++records;
    return records;
}

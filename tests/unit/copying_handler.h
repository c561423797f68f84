// A format handler for the work-function tests: its "format" is the
// standard file itself, and it records every write.
#pragma once

#include <string>
#include <vector>

#include "formats/format_handler.h"
#include "formats/standard_file.h"

class CopyingHandler : public FormatHandler {
public:
    struct Write {
        std::string standardPath;
        std::string outputPath;
        std::string bytes;
        int firstRecordIndex;
    };

    // The code decides the flags that the tested functions see: MicroDvd alone counts in frames,
    // and the two clock formats are the ones marked as having no end times.
    explicit CopyingHandler(SubtitleFormat code = Mpl2) : FormatHandler(code)
    {
        frameBased = code == MicroDvd ? 1 : 0;
        hasEndTimes = code == Clock1 || code == Clock2 ? 0 : 1;
    }

    void write(const std::string& standardPath, const std::string& outputPath, int deleteStandardAfter, int,
               int firstRecordIndex) override
    {
        // The bytes are kept in the record because the standard file may be removed below, after
        // which a test could no longer look at it.
        std::string bytes;
        readFileBytes(standardPath, bytes);
        copyFileOver(standardPath, outputPath);
        writes.push_back({standardPath, outputPath, bytes, firstRecordIndex});
        if (deleteStandardAfter) removeFile(standardPath);
    }
    // Reading fails for any path, so this handler serves for the writing side.
    int read(const std::string&, const std::string&) override { return -1; }

    std::vector<Write> writes;
};

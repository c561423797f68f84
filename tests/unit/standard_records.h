// Building and reading standard files in the work-function tests.
#pragma once

#include <string>
#include <vector>

#include "formats/standard_file.h"

struct Rec {
    int start;
    int end;
    std::string text;  // without its line end
};

// Standard lines with CR LF line ends.
inline std::string standardBytes(const std::vector<Rec>& records)
{
    std::string bytes;
    for (const Rec& r : records) bytes += formatStandardLine(r.start, r.end, r.text + "\r\n");
    return bytes;
}

inline std::vector<int> startsOf(const std::string& bytes)
{
    std::vector<int> starts;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t lf = bytes.find('\n', at);
        starts.push_back(parseStandardLine(bytes.substr(at, lf - at + 1)).start);
        if (lf == std::string::npos) break;
        at = lf + 1;
    }
    return starts;
}

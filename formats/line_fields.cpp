/*
 * Matches a line against position patterns, reads capped decimal fields and splits off the line
 * end, without keeping state or reading past the line's size.
 */
#include "formats/line_fields.h"

namespace line_fields {

bool matches(const std::string& line, const char* pattern, std::size_t from)
{
    for (std::size_t i = 0; pattern[i] != '\0'; ++i) {
        const std::size_t position = from + i;
        if (position >= line.size()) return false;
        const char c = line[position];
        if (pattern[i] == '#') {
            if (!isDigit(c)) return false;
        } else if (pattern[i] != '.' && pattern[i] != c) {
            return false;
        }
    }
    return true;
}

long long digitField(const std::string& line, std::size_t from, std::size_t before)
{
    if (before > line.size()) before = line.size();
    long long value = 0;
    for (std::size_t i = from; i < before && isDigit(line[i]); ++i) {
        value = value * 10 + (line[i] - '0');
        // Capping inside the loop bounds the next step at 10,000,000,009, well within long long,
        // however many digits follow.
        if (value >= kFieldCeiling) value = kFieldCeiling;
    }
    return value;
}

std::string lineEndOf(const std::string& line)
{
    const std::size_t size = line.size();
    // CR LF has to be tested before LF, which it also ends in; otherwise withoutLineEnd would
    // leave the CR behind.
    if (size >= 2 && line[size - 2] == '\r' && line[size - 1] == '\n') return "\r\n";
    if (size >= 1 && line[size - 1] == '\n') return "\n";
    return std::string();
}

std::string withoutLineEnd(const std::string& line)
{
    return line.substr(0, line.size() - lineEndOf(line).size());
}

bool isEmptyLine(const std::string& line)
{
    return !line.empty() && (line[0] == '\r' || line[0] == '\n');
}

}  // namespace line_fields

// Fixed-position fields of a source line, as the readers' line rules see
// them. Positions count bytes from 0; a position past the line holds no
// byte and matches nothing.
#pragma once

#include <string>

namespace line_fields {

constexpr std::size_t kToLineEnd = std::string::npos;

inline char byteAt(const std::string& line, std::size_t position)
{
    return position < line.size() ? line[position] : '\0';
}

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}
inline bool digitAt(const std::string& line, std::size_t position)
{
    return isDigit(byteAt(line, position));
}

// True when the line matches `pattern` from position `from`: "#" stands for
// a digit, "." for any byte, every other character for itself.
bool matches(const std::string& line, const char* pattern, std::size_t from = 0);

// The decimal value of the digits from `from` up to the first non-digit,
// looking no further than position `before` (exclusive). No digit gives 0;
// the value saturates at kFieldCeiling, so a long run of digits never
// overflows.
constexpr long long kFieldCeiling = 1000000000LL;
long long digitField(const std::string& line, std::size_t from, std::size_t before = kToLineEnd);

// The line end the line carries: "\r\n", "\n" or nothing.
std::string lineEndOf(const std::string& line);
// The line without its line end.
std::string withoutLineEnd(const std::string& line);
// True for a line that holds nothing but its line end (its first byte is
// CR or LF).
bool isEmptyLine(const std::string& line);

}  // namespace line_fields

/*
 * Reads decimal numbers out of text. Both public functions skip leading blanks and one sign
 * through the same helper, so they agree on where the digits start; one returns the value held to
 * the int range, the other tells whether the digits reach the end of the text.
 */
#include "core/decimal_text.h"

#include <climits>
#include <cstddef>

namespace {

int heldToInt(long long value)
{
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Where the digits start after blanks and a sign; `negative` tells the sign.
std::size_t digitsStart(const std::string& text, bool& negative)
{
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i])) ++i;
    negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    return i;
}

}  // namespace

int decimalConversion(const std::string& text)
{
    bool negative = false;
    long long value = 0;
    for (std::size_t i = digitsStart(text, negative); i < text.size() && isDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        // The loop goes on up to 2147483648, the magnitude of INT_MIN, so "-2147483648" comes out
        // exact. A longer run of digits stops here, before value can overflow, and is held to the
        // range below.
        if (value > static_cast<long long>(INT_MAX) + 1) break;
    }
    return heldToInt(negative ? -value : value);
}

bool isWholeNumber(const std::string& text)
{
    bool negative = false;
    std::size_t i = digitsStart(text, negative);
    if (i == text.size()) return i == 0 || isBlank(text[i - 1]);  // blank, or a sign alone
    const std::size_t first = i;
    while (i < text.size() && isDigit(text[i])) ++i;
    return i > first && i == text.size();
}

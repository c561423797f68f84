/*
 * Checks, from one table, which int a text converts to and whether the conversion used the whole
 * text.
 */
#include "core/decimal_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

struct ConversionCase {
    const char* text;
    int value;
    bool whole;  // the conversion reads the whole text
};

TEST(DecimalTextTest, TextsConvertAsTheStandardDecimalConversionDoes)
{
    // Blanks before a number belong to it, blanks after it do not, so "42 " gives 42 but is not
    // whole. Empty and blank texts count as whole with the value 0. Numbers beyond an int stop at
    // INT_MAX or INT_MIN.
    const ConversionCase cases[] = {
        {"", 0, true},
        {"   ", 0, true},
        {"12345", 12345, true},
        {"  42", 42, true},
        {"+7", 7, true},
        {"-5", -5, true},
        {"007", 7, true},
        {"12abc", 12, false},
        {"abc", 0, false},
        {"-", 0, false},
        {"1 2", 1, false},
        {"42 ", 42, false},
        {"99999999999", INT_MAX, true},
        {"-99999999999", INT_MIN, true},
        {"2147483647", INT_MAX, true},
        {"-2147483648", INT_MIN, true},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(decimalConversion(c.text), c.value);
        EXPECT_EQ(isWholeNumber(c.text), c.whole);
    }
}

}  // namespace

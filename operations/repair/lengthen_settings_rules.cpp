#include "operations/repair/lengthen_settings_rules.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

const char* const kLengthenBaseValue = "_PopZnikajace_BASE_";
const char* const kLengthenPerCharValue = "_PopZnikajace_NaZNAK_";
const char* const kLengthenMaxLinesValue = "_PopZnikajace_LINIE_";
const char* const kLengthenMaxCharsValue = "_PopZnikajace_MaxCHAR_";

namespace {

constexpr const char* kCheckedPrefix = "TAK ";
constexpr const char* kUncheckedPrefix = "NIE ";
constexpr std::size_t kPrefixLength = 4;
constexpr double kMostPerChar = 1000.0;

std::string integerText(int value)
{
    return std::to_string(value);
}

std::string decimalText(float value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
    return text;
}

// A stored limit: the field's text after the prefix, and its box.
void showLimit(const std::string& stored, int current, std::string& field, bool& checked)
{
    if (stored.empty()) {
        field = integerText(current);
        checked = true;
        return;
    }
    field = stored.size() > kPrefixLength ? stored.substr(kPrefixLength) : std::string();
    checked = stored[0] == 'T';
}

std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

bool readCount(const std::string& text, int& value)
{
    const std::string digits = trimmed(text);
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) return false;
    errno = 0;
    const long long read = std::strtoll(digits.c_str(), nullptr, 10);
    if (errno == ERANGE || read > INT_MAX) return false;
    value = static_cast<int>(read);
    return true;
}

bool readDecimal(const std::string& text, float& value)
{
    const std::string number = trimmed(text);
    if (number.empty() || number.find_first_not_of("0123456789.") != std::string::npos) return false;
    char* end = nullptr;
    const double read = std::strtod(number.c_str(), &end);
    if (*end != '\0' || !std::isfinite(read) || read > kMostPerChar) return false;
    value = static_cast<float>(read);
    return true;
}

}  // namespace

bool LengthenFields::operator==(const LengthenFields& other) const
{
    return base == other.base && perChar == other.perChar && maxLines == other.maxLines && maxChars == other.maxChars &&
           join == other.join && limitChars == other.limitChars;
}

LengthenFields fieldsToShow(const StoredLengthenValues& stored, const LengthenSettings& current)
{
    LengthenFields fields;
    fields.base = stored.base.empty() ? integerText(current.baseTpos) : stored.base;
    fields.perChar = stored.perChar.empty() ? decimalText(current.tposPerChar) : stored.perChar;
    showLimit(stored.maxLines, current.maxLines, fields.maxLines, fields.join);
    showLimit(stored.maxChars, current.maxChars, fields.maxChars, fields.limitChars);
    return fields;
}

LengthenFields defaultFields()
{
    LengthenFields fields;
    fields.base = "8";
    fields.perChar = "0.5";
    fields.maxLines = "3";
    fields.maxChars = "90";
    return fields;
}

LengthenSettings settingsFromFields(const LengthenFields& fields, LengthenField& bad)
{
    LengthenSettings settings;
    bad = LengthenField::None;
    if (!readCount(fields.base, settings.baseTpos)) {
        bad = LengthenField::Base;
    } else if (!readDecimal(fields.perChar, settings.tposPerChar)) {
        bad = LengthenField::PerChar;
    } else if (fields.join && !readCount(fields.maxLines, settings.maxLines)) {
        bad = LengthenField::MaxLines;
    } else if (fields.limitChars && !readCount(fields.maxChars, settings.maxChars)) {
        bad = LengthenField::MaxChars;
    }
    settings.joinAllowed = fields.join ? 1 : 0;
    if (!fields.join) settings.maxLines = 0;
    if (!fields.limitChars) settings.maxChars = 0;
    return settings;
}

StoredLengthenValues valuesToStore(const LengthenFields& fields)
{
    StoredLengthenValues values;
    values.base = fields.base;
    values.perChar = fields.perChar;
    values.maxLines = (fields.join ? kCheckedPrefix : kUncheckedPrefix) + fields.maxLines;
    values.maxChars = (fields.limitChars ? kCheckedPrefix : kUncheckedPrefix) + fields.maxChars;
    return values;
}

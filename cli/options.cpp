/*
 * Turns the words after a command's name into switches, option values and positional arguments,
 * and reads such values as numbers, frame rates or times. parseOptions() walks the words once,
 * looks each option up in the command's own rules and then in the common ones, and fills a
 * ParsedOptions that the commands query afterwards. It checks only the names and whether a value
 * is present; what a value means is tested later by the other parse functions, which return false
 * on text they do not accept.
 */
#include "cli/options.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "operations/convert/convert_rules.h"

const std::vector<OptionRule> kCommonOptions = {
    {"--yes", false}, {"--progress", false}, {"--help", false}, {"-h", false}, {"--language", true},
};

namespace {

const OptionRule* findRule(const std::string& name, const std::vector<OptionRule>& accepted)
{
    for (const OptionRule& rule : accepted)
        if (name == rule.name) return &rule;
    for (const OptionRule& rule : kCommonOptions)
        if (name == rule.name) return &rule;
    return nullptr;
}

// A lone "-" is too short to be an option and so counts as a file, which is how standard input is
// named.
bool looksLikeOption(const std::string& argument)
{
    // "-5" or "-0:01:00" is a value, not an option.
    if (argument.size() < 2 || argument[0] != '-') return false;
    const char second = argument[1];
    return !(second >= '0' && second <= '9');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads the range from `from` up to but not including `to`; an empty range is refused, so missing
// digits fail. The check after each digit keeps value far below the limit of long long, however
// long the text is.
bool parseDigits(const std::string& text, std::size_t from, std::size_t to, long long& value)
{
    if (from >= to) return false;
    value = 0;
    for (std::size_t i = from; i < to; ++i) {
        if (!isDigit(text[i])) return false;
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX) return false;
    }
    return true;
}

}  // namespace

bool ParsedOptions::has(const std::string& name) const
{
    return switches_.count(name) != 0 || values_.count(name) != 0;
}

std::string ParsedOptions::value(const std::string& name, const std::string& fallback) const
{
    const auto found = values_.find(name);
    return found == values_.end() ? fallback : found->second.back();
}

const std::vector<std::string>& ParsedOptions::values(const std::string& name) const
{
    static const std::vector<std::string> none;
    const auto found = values_.find(name);
    return found == values_.end() ? none : found->second;
}

bool parseOptions(const std::vector<std::string>& arguments, const std::vector<OptionRule>& accepted,
                  ParsedOptions& parsed, std::string& error)
{
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || !looksLikeOption(argument)) {
            parsed.addPositional(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        std::string name = argument;
        std::string inlineValue;
        // The first '=' splits, so "--by=a=b" gives the value "a=b". Options with one dash have no
        // such form: "-o=x" is looked up whole and is unknown.
        const std::size_t equals = argument.find('=');
        const bool hasInlineValue = argument.rfind("--", 0) == 0 && equals != std::string::npos;
        if (hasInlineValue) {
            name = argument.substr(0, equals);
            inlineValue = argument.substr(equals + 1);
        }
        const OptionRule* rule = findRule(name, accepted);
        if (!rule) {
            error = "unknown option " + name;
            return false;
        }
        if (!rule->takesValue) {
            if (hasInlineValue) {
                error = "option " + name + " takes no value";
                return false;
            }
            parsed.addSwitch(name);
        } else if (hasInlineValue) {
            parsed.addValue(name, inlineValue);
        } else if (i + 1 < arguments.size()) {
            // Takes the next word whatever it looks like: "-o -" works, and "--by --yes" makes
            // "--yes" the value. The increment keeps the loop from reading that word again.
            parsed.addValue(name, arguments[++i]);
        } else {
            error = "option " + name + " needs a value";
            return false;
        }
    }
    return true;
}

// Digits are needed on both sides of the point, so "25." and ".5" are refused. rate is written
// only on success.
bool parseFrameRate(const std::string& text, double& rate)
{
    std::size_t i = 0;
    while (i < text.size() && isDigit(text[i])) ++i;
    if (i == 0) return false;
    if (i < text.size()) {
        if (text[i] != '.' || i + 1 == text.size()) return false;
        for (++i; i < text.size(); ++i)
            if (!isDigit(text[i])) return false;
    }
    rate = frameRateFromText(text);
    return true;
}

bool parseInteger(const std::string& text, int& value)
{
    if (text.empty()) return false;
    errno = 0;
    char* end = nullptr;
    const long long parsed = std::strtoll(text.c_str(), &end, 10);
    // strtoll() stops at the first character it cannot use, so "12a" leaves end before the
    // terminator. It also skips leading blanks, which the next test refuses by looking at the
    // first character.
    if (errno != 0 || end == text.c_str() || *end != '\0') return false;
    if (!isDigit(text[0]) && text[0] != '-' && text[0] != '+') return false;
    if (parsed < INT_MIN || parsed > INT_MAX) return false;
    value = static_cast<int>(parsed);
    return true;
}

namespace {

// ".f", ".ff" or ".fff" at `from` up to the end as tenths (the rest of the
// fraction is dropped); no fraction gives 0. False for anything else.
bool parseFraction(const std::string& text, std::size_t from, long long& tenths)
{
    tenths = 0;
    if (from == text.size()) return true;
    if (text[from] != '.' || text.size() - from < 2 || text.size() - from > 4) return false;
    long long digits = 0;
    if (!parseDigits(text, from + 1, text.size(), digits)) return false;
    tenths = text[from + 1] - '0';
    return true;
}

}  // namespace

// "0:52:10" gives 52 x 600 + 10 x 10 = 31300 tenths, and "-2.5s" gives -(20 + 5) = -25. The sign
// is taken off first and applied to the total, so "-0:00:30" becomes -300 although its hours are
// zero.
bool parseClockShift(const std::string& text, int& tenths)
{
    std::size_t position = 0;
    int sign = 1;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        sign = text[0] == '-' ? -1 : 1;
        position = 1;
    }
    long long hours = 0;
    long long minutes = 0;
    long long seconds = 0;
    long long fraction = 0;
    if (!text.empty() && text.back() == 's') {
        // "2.5s": seconds and an optional fraction.
        const std::string body = text.substr(0, text.size() - 1);
        const std::size_t dot = body.find('.');
        const std::size_t secondsEnd = dot == std::string::npos ? body.size() : dot;
        if (!parseDigits(body, position, secondsEnd, seconds) || !parseFraction(body, secondsEnd, fraction))
            return false;
    } else {
        const std::size_t firstColon = text.find(':', position);
        if (firstColon == std::string::npos) return false;
        const std::size_t secondColon = text.find(':', firstColon + 1);
        // Minutes must have two digits: in "0:52:10" the colons stand at 1 and 4. The length test
        // after this makes sure that both digits of the seconds exist before they are read.
        if (secondColon == std::string::npos || secondColon != firstColon + 3) return false;
        if (text.size() < secondColon + 3) return false;
        if (!parseDigits(text, position, firstColon, hours)) return false;
        if (!parseDigits(text, firstColon + 1, secondColon, minutes) || minutes > 59) return false;
        if (!parseDigits(text, secondColon + 1, secondColon + 3, seconds) || seconds > 59) return false;
        if (!parseFraction(text, secondColon + 3, fraction)) return false;
    }
    const long long total = hours * 36000 + minutes * 600 + seconds * 10 + fraction;
    // Each part fits in an int, so the sum cannot overflow long long, but it can pass the int
    // range: 59653 hours are 2147508000 tenths and are refused.
    if (total > INT_MAX) return false;
    tenths = sign * static_cast<int>(total);
    return true;
}

// The first '=' splits, so the value may hold another one. "12=" returns false with line already
// set to 12; the outputs count only on true.
bool parseLineAndValue(const std::string& text, int& line, std::string& value)
{
    const std::size_t equals = text.find('=');
    if (equals == std::string::npos) return false;
    if (!parseInteger(text.substr(0, equals), line)) return false;
    value = text.substr(equals + 1);
    return !value.empty();
}

/*
 * Reads the amounts typed in the two dialogs and keeps the choices made for saving a split's two
 * results. Nothing is held here between calls: the caller owns the entry or the choice and passes
 * it in. An amount goes from raw box text through the two readers to amountFrom, where 0 is both a
 * valid amount and the value returned with a refusal, so `bad` must be looked at first. For
 * saving, a picked name clears the result's flag, a toggle flips it, and saveChosenResults acts on
 * the flags through the caller's function.
 */
#include "operations/join_split/join_split_rules.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "formats/standard_file.h"
#include "operations/work/join_split.h"
#include "operations/work/standard_file_functions.h"

namespace {

// Strips spaces and tabs at both ends only, so a blank inside a number stays and makes the digit
// checks refuse it. Text of blanks alone comes out empty, the same as a box never filled in.
std::string trimmed(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// A whole number with an optional sign; empty is 0.
bool readWhole(const std::string& text, int& value)
{
    const std::string number = trimmed(text);
    if (number.empty()) {
        value = 0;
        return true;
    }
    // The digit search starts after a sign: "-12" is searched from index 1. A lone "-" has nothing
    // after it and is refused, and so is "1-2", whose second sign is no digit.
    const std::size_t digits = (number[0] == '-' || number[0] == '+') ? 1 : 0;
    if (digits == number.size() || number.find_first_not_of("0123456789", digits) != std::string::npos) return false;
    // strtoll reports overflow through errno and never clears it, so an older ERANGE would refuse
    // a good number. The int limits then catch what fits a long long but not an int, such as
    // 3000000000.
    errno = 0;
    const long long read = std::strtoll(number.c_str(), nullptr, 10);
    if (errno == ERANGE || read > INT_MAX || read < INT_MIN) return false;
    value = static_cast<int>(read);
    return true;
}

// The character check comes first because strtod also takes signs, exponents and words such as
// "inf". "1.2.3" passes that check, but strtod stops at the second dot, so `end` is not at the
// terminator and the text is refused.
bool readRate(const std::string& text, double& rate)
{
    const std::string number = trimmed(text);
    if (number.empty() || number.find_first_not_of("0123456789.") != std::string::npos) return false;
    char* end = nullptr;
    rate = std::strtod(number.c_str(), &end);
    return *end == '\0' && std::isfinite(rate) && rate > 0;
}

}  // namespace

ReferenceShown referenceShown(int reference, bool frameBased)
{
    ReferenceShown shown;
    shown.count = std::to_string(reference);
    if (frameBased) {
        shown.clock = "------";
        return shown;
    }
    const ClockParts parts = splitTpos(reference);
    shown.clock = formatClock(parts.hours, parts.minutes, parts.seconds);
    shown.hours = std::to_string(parts.hours);
    shown.minutes = std::to_string(parts.minutes);
    shown.seconds = std::to_string(parts.seconds);
    return shown;
}

int amountFrom(const AmountEntry& entry, AmountField& bad)
{
    bad = AmountField::None;
    int amount = 0;
    switch (entry.way) {
    case AmountWay::None: bad = AmountField::Choice; return 0;
    case AmountWay::Count:
        // Checked before readWhole, which would take the empty box as a valid 0.
        if (trimmed(entry.count).empty())
            bad = AmountField::Choice;
        else if (!readWhole(entry.count, amount))
            bad = AmountField::Count;
        return bad == AmountField::None ? amount : 0;
    case AmountWay::Clock: break;
    }
    // One filled box is enough: "", "5", "" goes on as 0 hours, 5 minutes, 0 seconds.
    if (trimmed(entry.hours).empty() && trimmed(entry.minutes).empty() && trimmed(entry.seconds).empty()) {
        bad = AmountField::Choice;
        return 0;
    }
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    // The chain stops at the first unreadable box, so with both hours and minutes wrong only Hours
    // is named.
    if (!readWhole(entry.hours, hours))
        bad = AmountField::Hours;
    else if (!readWhole(entry.minutes, minutes))
        bad = AmountField::Minutes;
    else if (!readWhole(entry.seconds, seconds))
        bad = AmountField::Seconds;
    if (bad != AmountField::None) return 0;
    // Returns before the rate is read, so whatever stands in the rate box cannot refuse a
    // time-based amount.
    if (!entry.frameBased) return clockAmountInTpos(hours, minutes, seconds);
    double rate = 0;
    if (!readRate(entry.frameRate, rate)) {
        bad = AmountField::FrameRate;
        return 0;
    }
    return clockAmountInFrames(hours, minutes, seconds, rate);
}

void namePicked(TwoFileChoice& choice, Result result, const std::string& name)
{
    if (result == Result::First) {
        choice.firstName = name;
        choice.saveFirst = false;
    } else {
        choice.secondName = name;
        choice.saveSecond = false;
    }
}

bool toggleSave(TwoFileChoice& choice, Result result)
{
    const bool first = result == Result::First;
    if ((first ? choice.firstName : choice.secondName).empty()) return false;
    bool& flag = first ? choice.saveFirst : choice.saveSecond;
    flag = !flag;
    return true;
}

bool saveFlag(const TwoFileChoice& choice, Result result)
{
    return result == Result::First ? choice.saveFirst : choice.saveSecond;
}

bool canSave(const TwoFileChoice& choice)
{
    return choice.saveFirst || choice.saveSecond;
}

bool sameTargetTwice(const TwoFileChoice& choice)
{
    // A name whose flag is off is not written, so it cannot clash.
    if (!choice.saveFirst || !choice.saveSecond) return false;
    const std::string& a = choice.firstName;
    const std::string& b = choice.secondName;
    // Equal lengths let one index run over both names below. The casts there are needed because
    // tolower is undefined for negative values, which a plain char above 127 may be.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

TwoFileOutcome saveChosenResults(const TwoFileChoice& choice, const std::string& firstResult,
                                 const std::string& secondResult,
                                 const std::function<bool(const std::string&, const std::string&)>& save)
{
    TwoFileOutcome outcome;
    if (choice.saveSecond) {
        // A failure here returns before the first result is tried. If the first fails later,
        // secondSaved is already true, so the caller can tell which result is done.
        if (!save(secondResult, choice.secondName)) {
            outcome.failedTarget = choice.secondName;
            return outcome;
        }
        outcome.secondSaved = true;
    }
    if (choice.saveFirst) {
        if (!save(firstResult, choice.firstName)) {
            outcome.failedTarget = choice.firstName;
            return outcome;
        }
        outcome.firstSaved = true;
    }
    return outcome;
}

/*
 * Computes the values behind the move-time dialogs from plain arguments and keeps no state. A
 * scroll request is first turned into a raw next value by steppedValue, and clockBarValue and
 * countBarValue then apply their own limits. The bars hold magnitudes without a sign; the
 * direction comes in only when a summary or a shift is built.
 */
#include "operations/move_time/move_time_rules.h"

#include <algorithm>
#include <cstdio>

#include "formats/format_handler.h"
#include "formats/standard_file.h"

namespace {

constexpr int kLineStep = 1;
constexpr int kPageStep = 10;
// The hours bar pages by 2: ten forward, eight back.
constexpr int kHoursPageCorrection = 8;
constexpr int kClockMax = 59;

// The result is not yet held to a range: 0 with PageLeft gives -10. Each caller limits it. `thumb`
// counts only for the two thumb requests.
std::optional<int> steppedValue(int value, int request, int thumb, int pageStep)
{
    switch (static_cast<ScrollRequest>(request)) {
    case ScrollRequest::LineLeft: return value - kLineStep;
    case ScrollRequest::LineRight: return value + kLineStep;
    case ScrollRequest::PageLeft: return value - pageStep;
    case ScrollRequest::PageRight: return value + pageStep;
    case ScrollRequest::ThumbPosition:
    case ScrollRequest::ThumbTrack: return thumb;
    }
    return std::nullopt;
}

char sign(bool later)
{
    return later ? '+' : '-';
}

}  // namespace

bool usesCountDialog(int sourceFormat)
{
    return sourceFormat == MicroDvd || sourceFormat == Mpl2;
}

int hoursLimit(int sourceFormat)
{
    return std::max(0, 10 - sourceFormat);
}

std::optional<int> clockBarValue(ClockBar bar, int value, int request, int thumb, int hoursMax)
{
    const int pageStep = bar == ClockBar::Hours ? kPageStep - kHoursPageCorrection : kPageStep;
    std::optional<int> next = steppedValue(value, request, thumb, pageStep);
    if (!next) return next;
    // Seconds at 55 page to 65 and are held to 59. Hours get the second limit as well: with
    // hoursMax 9, 8 pages to 10 and is held to 9.
    int held = std::clamp(*next, 0, kClockMax);
    if (bar == ClockBar::Hours) held = std::min(held, hoursMax);
    return held;
}

std::optional<int> countBarValue(int value, int request, int thumb)
{
    std::optional<int> next = steppedValue(value, request, thumb, kPageStep);
    if (next && *next < 0) next = 0;
    return next;
}

std::optional<TypedCount> typedCount(const std::string& text)
{
    TypedCount typed;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        // Past the limit the rest of the digits cannot bring it back.
        if (!typed.held) typed.value = typed.value * 10 + (c - '0');
        // Checked after every digit, so the value is at most 30000 before the next one is added
        // and cannot overflow an int, however long the text. "45000" reaches 4500, then 45000, and
        // is held at 30000.
        if (typed.value > kCountMax) {
            typed.value = kCountMax;
            typed.held = true;
        }
    }
    return typed;
}

std::string clockSummary(bool later, int hours, int minutes, int seconds)
{
    char summary[32];
    // The hours get a fixed "0" in front, so the two-digit look depends on hours below 10, which
    // hoursLimit provides for format codes from 1.
    std::snprintf(summary, sizeof summary, "%c 0%d:%02d:%02d", sign(later), hours, minutes, seconds);
    return summary;
}

std::string countSummary(bool later, int count, const std::string& unit)
{
    return std::string(1, sign(later)) + " " + std::to_string(count) + " " + unit;
}

std::string initialCountSummary(const std::string& unit)
{
    return "+0 " + unit;
}

std::string withDirection(std::string summary, bool later)
{
    // Relies on each summary built here having its sign as the first character.
    if (!summary.empty()) summary[0] = sign(later);
    return summary;
}

int clockShift(bool later, int hours, int minutes, int seconds)
{
    const int tpos = toTpos(hours, minutes, seconds);
    return later ? tpos : -tpos;
}

int countShift(bool later, int count)
{
    return later ? count : -count;
}

// The move-time dialogs' arithmetic, apart from the windows: which dialog a
// source format gets, how a scroll request changes a bar's value, the
// summary line under the bars and the signed shift they add up to.
#pragma once

#include <optional>
#include <string>

// A horizontal scroll bar's request, numbered as the system numbers them
// (SB_LINELEFT ... SB_THUMBTRACK).
enum class ScrollRequest {
    LineLeft = 0,
    LineRight = 1,
    PageLeft = 2,
    PageRight = 3,
    ThumbPosition = 4,
    ThumbTrack = 5
};

// The three bars of the clock dialog.
enum class ClockBar { Seconds, Minutes, Hours };

// MicroDVD and MPL2 sources count their shift in frames or TPOS; every
// other format gets the clock dialog.
bool usesCountDialog(int sourceFormat);

// The highest hour the format's time field holds: 10 - sourceFormat
// (9 for Clock2 down to 2 for SubViewer2), never below 0.
int hoursLimit(int sourceFormat);

// The value of a clock bar after `request` (code as WM_HSCROLL gives it):
// line ±1, page ±10 (±2 on the hours bar), the thumb's position for thumb
// requests; then held to 0-59 and the hours to `hoursMax`. Empty for a
// request that changes nothing (end scroll, top, bottom).
std::optional<int> clockBarValue(ClockBar bar, int value, int request, int thumb, int hoursMax);

// The count bar: the same steps without the hours rule; held at 0 from below.
std::optional<int> countBarValue(int value, int request, int thumb);

// The count bar's range is 0 to kCountMax; a count typed into the box beside
// it is held to the same range.
constexpr int kCountMax = 30000;

// A count typed into the value box: digits alone, an empty box counting as 0.
// `held` is set when the number was above kCountMax and the box must show the
// limit instead. Empty when the text is no count (a sign, a letter, a blank).
struct TypedCount {
    int value = 0;
    bool held = false;
};
std::optional<TypedCount> typedCount(const std::string& text);

// "+ 01:05:30": the direction's sign, a blank, the hours after a "0", the
// minutes and seconds in two digits.
std::string clockSummary(bool later, int hours, int minutes, int seconds);
// "+ 25 frames": sign, count and the unit's text.
std::string countSummary(bool later, int count, const std::string& unit);
// The count dialog's summary before the bar first moves: "+0 " and the unit.
std::string initialCountSummary(const std::string& unit);
// The summary with its sign replaced by the direction's.
std::string withDirection(std::string summary, bool later);

// The shift in TPOS the clock bars add up to, negative for earlier.
int clockShift(bool later, int hours, int minutes, int seconds);
// The count as a shift, negative for earlier.
int countShift(bool later, int count);

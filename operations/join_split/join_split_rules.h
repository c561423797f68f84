// The join and split dialogs apart from their windows: how the reference
// time is shown, how the typed amount is read, and the choices and order of
// the dialog that saves the two results of a split.
#pragma once

#include <functional>
#include <string>

// ---- join and split ---------------------------------------------------------

// What the dialogs show of the reference time (frames or TPOS): the number,
// and for a time-based file the clock and its hours, minutes and seconds
// (a frame-based file shows "------" and leaves the three fields empty).
struct ReferenceShown {
    std::string count;
    std::string clock;
    std::string hours;
    std::string minutes;
    std::string seconds;
};
ReferenceShown referenceShown(int reference, bool frameBased);

// How the amount was given: neither radio, the number, or the clock.
enum class AmountWay { None, Count, Clock };
// The field a refused amount came from; Choice when no way was chosen or
// the chosen way's boxes are all empty.
enum class AmountField { None, Choice, Count, Hours, Minutes, Seconds, FrameRate };

struct AmountEntry {
    AmountWay way = AmountWay::None;
    bool frameBased = false;
    std::string count;
    std::string hours;
    std::string minutes;
    std::string seconds;
    std::string frameRate;  // read for a frame-based file's clock only
};

// The amount in the file's unit: the number, or the clock in TPOS, or in
// frames at the typed rate for a frame-based file. Neither radio, an empty
// number or three empty clock boxes give no amount (`bad` Choice, text
// 0418): an amount of 0 would add the second file unshifted, out of order.
// Numbers are whole (a sign allowed, spaces around them, one empty clock
// box among filled ones is 0) and within int; the rate a decimal number
// with '.' above 0. A field that is not is named in `bad` (the rate's
// refusal is text 0074).
int amountFrom(const AmountEntry& entry, AmountField& bad);

// ---- saving the two results ---------------------------------------------------

enum class Result { First, Second };

// The names picked and which of the two results are to be saved.
struct TwoFileChoice {
    std::string firstName;
    std::string secondName;
    bool saveFirst = false;
    bool saveSecond = false;
};

// A name was picked: it replaces the result's name and its flag goes to 0
// (the box is then clicked for it, which checks it).
void namePicked(TwoFileChoice& choice, Result result, const std::string& name);
// A click on a result's box: nothing without a name; otherwise its flag
// flips. True when the flag changed.
bool toggleSave(TwoFileChoice& choice, Result result);
bool saveFlag(const TwoFileChoice& choice, Result result);
// OK can be pressed while at least one result is to be saved.
bool canSave(const TwoFileChoice& choice);
// Both results to be saved under one name (Windows names ignore case).
bool sameTargetTwice(const TwoFileChoice& choice);

struct TwoFileOutcome {
    bool firstSaved = false;
    bool secondSaved = false;
    std::string failedTarget;  // the name whose save failed; empty when none did
};
// Saves the chosen results with `save(from, to)`: the second first, then the
// first (closing the first result's window hands the second result's work
// file over to the first's). Stops at the first failure.
TwoFileOutcome saveChosenResults(const TwoFileChoice& choice, const std::string& firstResult,
                                 const std::string& secondResult,
                                 const std::function<bool(const std::string&, const std::string&)>& save);

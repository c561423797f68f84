// The advanced settings of the lengthening repair apart from their window:
// what the four fields and two check boxes show from the stored values, how
// the typed texts become the settings of a run, and what is stored.
#pragma once

#include <string>

#include "operations/work/lengthen_short_lines.h"

// The configuration values the typed fields are kept in.
extern const char* const kLengthenBaseValue;      // the base as typed
extern const char* const kLengthenPerCharValue;   // the time per character as typed
extern const char* const kLengthenMaxLinesValue;  // "TAK " or "NIE " and the most lines
extern const char* const kLengthenMaxCharsValue;  // "TAK " or "NIE " and the most characters

// The dialog's fields and boxes, as texts the way the user sees them.
struct LengthenFields {
    std::string base;
    std::string perChar;
    std::string maxLines;
    std::string maxChars;
    bool join = true;        // "Allow to join lines and limit maximum no. of lines to:"
    bool limitChars = true;  // "Don't join lines if combined length would be greater than:"

    bool operator==(const LengthenFields& other) const;
};

// The four stored values, empty when missing.
struct StoredLengthenValues {
    std::string base;
    std::string perChar;
    std::string maxLines;
    std::string maxChars;
};

// What the dialog shows: each stored value when there is one, otherwise the
// current setting ("%d", "%.1f"). A stored line or character limit shows
// from its fifth character on (after "TAK " or "NIE ") and checks its box
// when it begins with 'T'; with nothing stored the box is checked.
LengthenFields fieldsToShow(const StoredLengthenValues& stored, const LengthenSettings& current);

// "8", "0.5", "3", "90", both boxes checked.
LengthenFields defaultFields();

// The field whose text cannot be a setting, when OK is pressed.
enum class LengthenField { None, Base, PerChar, MaxLines, MaxChars };

// The settings the fields give. A field in use must hold a whole number from
// 0 up (the time per character a decimal number from 0 to 1000 with '.' as
// its point), spaces around it allowed; the first field that does not is
// named in `bad` and the settings are not to be used. An unchecked box turns
// its limit off (no joining; no character limit) and its field is not read.
LengthenSettings settingsFromFields(const LengthenFields& fields, LengthenField& bad);

// The values to store: base and time per character as typed, each limit as
// typed after "TAK " (box checked) or "NIE ".
StoredLengthenValues valuesToStore(const LengthenFields& fields);

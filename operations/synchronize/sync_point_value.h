// The value of one time pane and the texts of its boxes: a count in the
// source's unit (frames or TPOS), or hours, minutes and seconds.
#pragma once

#include <string>

#include "formats/standard_file.h"

// The standard decimal conversion of a box's text: leading blanks, an
// optional sign, digits; 0 when there are none. Held to the int range.
int decimalConversion(const std::string& text);

// True when the conversion reads the whole text: blank, or blanks, an
// optional sign and digits, nothing after them.
bool isWholeNumber(const std::string& text);

// Hours, minutes and seconds of a TPOS value (the tenths are dropped).
ClockParts clockPartsOf(int value);
// hours × 36000 + minutes × 600 + seconds × 10, held to the int range.
int valueOfClockParts(int hours, int minutes, int seconds);

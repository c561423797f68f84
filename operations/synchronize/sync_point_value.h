// The value of one time pane on its clock tab: hours, minutes and seconds of
// a TPOS count. (The count tab reads its box by decimalConversion.)
#pragma once

#include "formats/standard_file.h"

// Hours, minutes and seconds of a TPOS value (the tenths are dropped).
ClockParts clockPartsOf(int value);
// hours × 36000 + minutes × 600 + seconds × 10, held to the int range.
int valueOfClockParts(int hours, int minutes, int seconds);

// The standard decimal conversion of a typed or stored text, as the time
// panes read their boxes and the player's stored answer.
#pragma once

#include <string>

// Leading blanks, an optional sign, digits; 0 when there are none. Held to
// the int range.
int decimalConversion(const std::string& text);

// True when the conversion reads the whole text: blank, or blanks, an
// optional sign and digits, nothing after them.
bool isWholeNumber(const std::string& text);

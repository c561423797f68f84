// The compile line the About command hands to the about dialog in
// textBuffer.
#pragma once

#include <string>

// "[ This version was compiled: <date> - <time> ]" with the date and time at
// which this program was built.
std::string compileLine();

// The compile line the About command hands to the about dialog in
// textBuffer.
#pragma once

#include <string>

// "[ This version was compiled: <date> - <time> ]" with the version's fixed
// release date and time, so every build of one version shows the same line.
std::string compileLine();

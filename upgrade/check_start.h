// What one start of the upgrade checker does, read from its command line.
// Sublira starts it with "1" and then "2" at start-up (when the background
// check is on) and without parameters from the Help menu.
#pragma once

#include <string>

enum class CheckStart {
    Asked,       // no parameter: the user asked; every outcome is told
    Background,  // "1": the start-up check; only a newer version is told
    Nothing,     // "2": the start-up's second start; the check is the first one's
    Unknown,     // anything else: nothing is done
};

CheckStart readCheckStart(const std::string& commandLine);

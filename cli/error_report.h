// How sublira-cli speaks on stderr.
#pragma once

#include <string>

// Prints a message on stderr with the program's name in front.
void reportError(const std::string& message);
// Reports that a question was declined and returns kDeclined.
int declinedNothingWritten();

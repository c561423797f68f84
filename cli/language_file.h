// Where sublira-cli finds its language file: the --language option, else
// the English file beside the executable, in a "languages" or
// "resources/languages" folder beside it or above it, or in the source tree
// the program was built from.
#pragma once

#include <string>

// The chosen file, empty when none of the places holds a readable one.
std::string findLanguageFile(const std::string& requested, const char* argv0);

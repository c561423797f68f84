// What the configuration dialog's Languages page lists and stores: the
// folder of the language file in use, every ".lan" file in it by name, and
// the LANGUAGE value a chosen name makes.
#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

// The folder of a LANGUAGE value, up to and including its last backslash;
// empty when the value is shorter than 5 characters or names no folder.
std::string languageFolderOf(const std::string& languageValue);

// The language files among `names` (those ending in ".lan", in any case),
// sorted by name without regard to case.
std::vector<std::string> languageFilesToList(std::vector<std::string> names);

// "Use selected file...": stores folder + name as LANGUAGE and tells the
// user to restart, unless it is the file already in use (compared exactly).
// True when LANGUAGE changed.
bool useLanguageFile(WindowHandle owner, const std::string& folder, const std::string& name);

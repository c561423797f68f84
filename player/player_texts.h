// The player's words: texts of the language file named by LANGUAGE, or the
// English ones built in when that file cannot be read (the player then
// still works).
#pragma once

#include <string>

#include "core/text_ids.h"

// Loads the language file at `path`; false (and the English texts) when it
// cannot be read or is not a language file.
bool loadPlayerTexts(const std::string& path);
// Text `id` in the loaded language, or in English.
std::string playerText(int id);

// Language texts for the small programs beside Sublira (the player, the
// upgrade checker): they use the language file when it can be read and
// their own English words otherwise, instead of ending as Sublira does.
#pragma once

#include <string>

// Loads the language file at `path`; a file of fewer than `leastCount`
// lines is not taken, its numbering cannot be the language file's. False
// (and no texts) when it is not taken; textCodePage() then names the code
// page the windows show the texts from.
bool loadTextsIfReadable(const std::string& path, int leastCount);
// Text `id` of the loaded file, or `english` when none is loaded or the
// file lacks it (or has it empty, a spare line of an older file).
std::string textOr(int id, const char* english);

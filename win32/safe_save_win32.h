// Saving a result over a user's file without risking the file: the bytes go
// to a temporary file beside it first, which then takes the file's place.
#pragma once

#include <string>

// Copies `from` to `target`; false (with `target` as it was) when the copy
// or the replacement fails.
bool saveFileOver(const std::string& from, const std::string& target);

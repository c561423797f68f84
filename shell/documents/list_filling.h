// The lines a document window lists for a file.
#pragma once

#include <string>
#include <vector>

// Maximum number of characters a list line shows.
constexpr std::size_t kListLineCharacters = 200;

// Reads `path` through a work copy (outputPath + "_ZAPELNIJ_", given a final
// line end first) and returns its lines: each without its last two
// characters (the CR LF), cut to 200 characters. A file that cannot be read
// is reported (texts 0056 / 0044) and gives no lines.
std::vector<std::string> fillListFromFile(const std::string& path);

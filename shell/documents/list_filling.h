// The lines a document window lists for a file.
#pragma once

#include <string>
#include <vector>

// Maximum number of characters a list line shows.
constexpr std::size_t kListLineCharacters = 200;

// The lines a window shows for one file.
struct ListedLines {
    std::vector<std::string> lines;
    // The file is Unicode: the lines are UTF-8 (else ANSI bytes, shown in
    // the language's code page).
    bool utf8 = false;
};

// Reads `path` through a work copy (outputPath + "_ZAPELNIJ_", its text as
// the program holds it: a Unicode file's mark left out and UTF-16 turned
// into UTF-8, given a final line end) and returns its lines: each without
// its last two characters (the CR LF), cut to 200 characters. A file that
// cannot be read is reported (texts 0056 / 0044) and gives no lines.
ListedLines fillListFromFile(const std::string& path);

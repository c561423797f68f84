// A Windows program's command line split into its words, for the programs
// that read options of their own (setup, the uninstaller, the upgrade
// checker): blanks (spaces and tabs) stand between words, and a word that
// opens with a double quote runs to the closing one, blanks and all.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct CommandWord {
    std::string text;       // without its quotes
    std::size_t begin = 0;  // where it stands in the line (at its opening quote)
    bool quoted = false;
};

// The words of `line`; a quote left open runs to the end of the line.
std::vector<CommandWord> commandWords(const std::string& line);
// The line after its first word (the whole command line without the
// program's own name), as GetCommandLine gives it.
std::string afterProgramName(const std::string& line);

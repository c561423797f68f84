/*
 * Splits a command line at blanks, keeping each word's position so that afterProgramName can
 * return the untouched rest of the line.
 */
#include "core/command_words.h"

namespace {

bool blank(char c)
{
    return c == ' ' || c == '\t';
}

}  // namespace

std::vector<CommandWord> commandWords(const std::string& line)
{
    std::vector<CommandWord> words;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && blank(line[at])) ++at;
        if (at >= line.size()) break;
        CommandWord word;
        word.begin = at;
        word.quoted = line[at] == '"';
        std::size_t end = word.quoted ? line.find('"', at + 1) : at;
        if (word.quoted) {
            if (end == std::string::npos) end = line.size();
            word.text = line.substr(at + 1, end - at - 1);
            // Steps past the closing quote; text that follows it directly starts a new word.
            at = end < line.size() ? end + 1 : end;
        } else {
            while (end < line.size() && !blank(line[end])) ++end;
            word.text = line.substr(at, end - at);
            at = end;
        }
        words.push_back(word);
    }
    return words;
}

std::string afterProgramName(const std::string& line)
{
    const std::vector<CommandWord> words = commandWords(line);
    if (words.empty()) return std::string();
    const CommandWord& program = words.front();
    // The 2 stands for the quotes that text lacks: for "a b" /x the end is 0 + 3 + 2 = 5, leaving
    // the blank and /x. A quote left open makes this one too large, hence the limit below.
    std::size_t end = program.begin + program.text.size() + (program.quoted ? 2 : 0);
    if (end > line.size()) end = line.size();
    return line.substr(end);
}

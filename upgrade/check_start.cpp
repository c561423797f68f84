#include "upgrade/check_start.h"

#include <vector>

#include "core/command_words.h"

CheckStart readCheckStart(const std::string& commandLine)
{
    const std::vector<CommandWord> words = commandWords(commandLine);
    if (words.empty()) return CheckStart::Asked;
    if (words.size() > 1) return CheckStart::Unknown;
    if (words[0].text == "1") return CheckStart::Background;
    if (words[0].text == "2") return CheckStart::Nothing;
    return CheckStart::Unknown;
}

/*
 * Trims the command line and compares all that remains with the known parameters, so "12" or "1 2"
 * is Unknown, not a background check.
 */
#include "upgrade/check_start.h"

namespace {

bool blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The one parameter without surrounding blanks or quotes.
std::string parameterOf(const std::string& commandLine)
{
    std::size_t first = 0;
    std::size_t last = commandLine.size();
    while (first < last && blank(commandLine[first])) ++first;
    while (last > first && blank(commandLine[last - 1])) --last;
    // The length test keeps a lone quote from serving as both ends. A pair with nothing between
    // leaves an empty parameter, which reads as Asked.
    if (last - first >= 2 && commandLine[first] == '"' && commandLine[last - 1] == '"') {
        ++first;
        --last;
    }
    return commandLine.substr(first, last - first);
}

}  // namespace

CheckStart readCheckStart(const std::string& commandLine)
{
    const std::string parameter = parameterOf(commandLine);
    if (parameter.empty()) return CheckStart::Asked;
    if (parameter == "1") return CheckStart::Background;
    if (parameter == "2") return CheckStart::Nothing;
    return CheckStart::Unknown;
}

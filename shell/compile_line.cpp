/*
 * Formats the fixed release date and time into one line; its 53 characters fit the 128-byte
 * buffer.
 */
#include "shell/compile_line.h"

#include <cstdio>

namespace {

constexpr const char* kReleaseDate = "Sep 12 2003";
constexpr const char* kReleaseTime = "21:45:50";

}  // namespace

std::string compileLine()
{
    char line[128];
    std::snprintf(line, sizeof line, "[ This version was compiled: %s - %s ]", kReleaseDate,
                  kReleaseTime);
    return line;
}

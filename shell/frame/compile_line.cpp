/*
 * Puts the compiler's date and time macros into one bracketed line.
 */
#include "shell/frame/compile_line.h"

#include <cstdio>

std::string compileLine()
{
    char line[128];
    std::snprintf(line, sizeof line, "[ This version was compiled: %s - %s ]", __DATE__, __TIME__);
    return line;
}

/*
 * Builds a new list on each call; one entry covers several extensions by joining their patterns
 * with semicolons.
 */
#include "formats/subtitle_file_filters.h"

std::vector<std::pair<std::string, std::string>> subtitleFileFilters()
{
    return {
        {"all supported formats", "*.txt;*.srt;*.sub;*.ssa"},
        {"TXT files (*.txt)", "*.txt"},
        {"SUB files (*.sub)", "*.sub"},
        {"SRT files (*.srt)", "*.srt"},
        {"SSA files (*.ssa)", "*.ssa"},
        {"All files (*.*)", "*.*"},
    };
}

// The filters every file dialog for subtitle files shows, in this order: all
// supported formats first, then one extension each, then all files.
#pragma once

#include <string>
#include <utility>
#include <vector>

// Description and pattern pairs, e.g. {"SRT files (*.srt)", "*.srt"}.
std::vector<std::pair<std::string, std::string>> subtitleFileFilters();

// The removal log, one line per list entry.
#pragma once

#include <string>

void showRemovalLog(const std::string& log);

// The advanced settings of the repair of too quickly disappearing subtitles.
#pragma once

#include <windows.h>

#include "operations/work/lengthen_short_lines.h"

// Shows the settings over the repair dialog `owner`, from the stored values.
// After OK the typed values are stored and kept for the process, and true
// comes back with the settings of the run in `settings`; Cancel gives false.
bool askLengthenSettings(HWND owner, LengthenSettings& settings);

// The configuration dialog's "Languages" page: the language file in use,
// the others of its folder, and the road to one elsewhere.
#pragma once

#include <windows.h>

#include <memory>

#include "win32/dialog_base_win32.h"

// Creates the page as a child of the configuration dialog; null when its
// window cannot be made.
std::unique_ptr<Dialog> createLanguagePage(HWND dialog);

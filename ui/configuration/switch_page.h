// The configuration dialog's "Important settings" and "Confirmations"
// pages: a box for each switch and "Save changes.".
#pragma once

#include <windows.h>

#include <memory>

#include "ui/configuration/switch_page_rules.h"
#include "win32/dialog_base_win32.h"

// Creates the page as a child of the configuration dialog; null when its
// window cannot be made.
std::unique_ptr<Dialog> createSwitchPage(HWND dialog, SwitchPageKind kind);

// The translators' box: the language versions, who prepared them, and
// where to learn how to add one.
#pragma once

#include <windows.h>

void showCreditsDialog(HWND frame);

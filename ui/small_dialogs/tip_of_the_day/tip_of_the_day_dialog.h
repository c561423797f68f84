// The tip of the day: one of the language file's tips at a time.
#pragma once

#include <windows.h>

void showTipOfTheDayDialog(HWND frame);

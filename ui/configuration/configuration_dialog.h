// The configuration dialog: the program's switches and its language file.
#pragma once

#include <windows.h>

void showConfigurationDialog(HWND frame);

// The about box: the program's title, when it was compiled, and where to
// find and write to the project.
#pragma once

#include <windows.h>

// The caption is the compile line the command leaves in textBuffer.
void showAboutDialog(HWND frame);

// The logo shown while the program starts. It closes itself two seconds
// after it receives command 1 (OK), which the frame sends once it is ready.
#pragma once

#include <windows.h>

// The logo, shown on top and painted at once; null when it cannot be made.
HWND createLogoWindow();

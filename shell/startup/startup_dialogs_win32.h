// The windows start-up may show before the frame: the donation request
// (when NUMBER_OF_SAVED_FILES has fallen below -4) and the logo window.
#pragma once

#include <windows.h>

void showStartupDialogs(HINSTANCE instance);

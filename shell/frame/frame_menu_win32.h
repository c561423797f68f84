// The frame's menu bar, built in code from the language texts.
#pragma once

#include <windows.h>

// The whole menu bar with its two pictures (the Open check-mark picture and
// the Donate bitmap item). The pictures live until deleteMenuPictures().
HMENU buildFrameMenu(HINSTANCE instance);
void deleteMenuPictures();

// The frame's menu bar, built in code from the language texts.
#pragma once

#include <windows.h>

// Position of the recent-folder sub-menu in the File menu, counting from 0
// and including separators.
constexpr int kRecentFolderMenuPosition = 16;

// The whole menu bar with its two pictures (the Open check-mark picture and
// the Donate bitmap item). The pictures live until deleteMenuPictures().
HMENU buildFrameMenu(HINSTANCE instance);
// The recent-folder sub-menu, titled with text 0057 by its caller.
HMENU buildRecentFolderMenu();
void deleteMenuPictures();

// The File menu's sub-menu of recent folders and the commands that open a
// file from one of them.
#pragma once

#include <windows.h>

#include <string>

// Position of the recent-folder sub-menu in the File menu, counting from 0
// and including separators.
constexpr int kRecentFolderMenuPosition = 16;

// The recent-folder sub-menu, titled with text 0057 by its caller.
HMENU buildRecentFolderMenu();
// Stores the folder of `path` (rememberFolder) and, when the list changed,
// rebuilds the sub-menu.
void rememberFolderInMenu(HWND frame, const std::string& path);
// Command 40029, 40027, 40030 or 40028: the open dialog in that folder.
void openFromRecentFolder(HWND frame, int command);

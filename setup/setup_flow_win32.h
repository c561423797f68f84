// The installer's pages in their order, over the backdrop; the exit code of
// the program (0 after an installation or a quit, 1 after a failure).
#pragma once

#include <windows.h>

#include <string>

#include "setup/install_registry_win32.h"

int runInstallerPages(HWND backdrop);
// The proposed folder, with "I can't find system registry !" shown when a
// system key is missing (the flow goes on with what it has).
std::string proposedFolder(const EarlierInstallation& earlier, const SystemFolders& folders);

// The second page: the installation folder, changed through the system's
// folder browser.
#pragma once

#include <windows.h>

#include "setup/install_plan.h"
#include "setup/setup_pages.h"

PageEnd runFolderPage(HWND backdrop, InstallChoice& choice);

// The first page: the 27 languages. On OK the chosen language file is read,
// so the later pages speak it, and an earlier installation is asked about.
#pragma once

#include <windows.h>

#include "setup/install_plan.h"
#include "setup/install_registry_win32.h"
#include "setup/setup_pages.h"

PageEnd runLanguagePage(HWND backdrop, const EarlierInstallation& earlier, InstallChoice& choice);

// The last page: open the read-me, launch Sublira, and the shortcuts.
#pragma once

#include <windows.h>

#include "setup/install_plan.h"

void runCompletionPage(HWND backdrop, const InstallChoice& choice);

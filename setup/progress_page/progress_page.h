// The third page: runs the copying thread and shows its progress; it closes
// when the thread is done, or after a failure the user has been shown.
#pragma once

#include <windows.h>

#include "setup/install_plan.h"
#include "setup/setup_pages.h"

PageEnd runProgressPage(HWND backdrop, const InstallChoice& choice);

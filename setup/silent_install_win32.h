// setup.exe /S: the installation without pages, for scripted set-ups. The
// language and folder of an earlier installation (or the defaults) unless
// /LANG=n or /D=folder choose; the Start-menu shortcuts; no launch. Nothing
// is shown: the exit code tells (0 installed, 1 refused, 2 a file could not
// be written, 3 the registry could not be written).
#pragma once

#include "setup/install_plan.h"

int runSilentInstall(const SetupCommandLine& line);

// The shortcuts, made through the system's shell link object. COM must be
// initialised on the calling thread.
#pragma once

#include <string>

#include "setup/install_plan.h"

// False when any step fails; the shortcut is then skipped.
bool createShortcut(const Shortcut& shortcut);
void createDesktopShortcut(const InstallChoice& choice);
// The Start-menu folders, then the shortcuts in them.
void createStartMenuShortcuts(const InstallChoice& choice);

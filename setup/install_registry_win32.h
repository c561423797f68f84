// The registry side of the installer: what it reads before the pages (an
// earlier installation, the system's folders) and what it writes after the
// copying (the product key and the uninstall entry).
#pragma once

#include <string>

#include "setup/install_plan.h"

struct EarlierInstallation {
    bool keyExists = false;
    std::string selectedLan;
    std::string path;
    std::string language;  // LANGUAGE: the language file in use
};
EarlierInstallation readEarlierInstallation();

struct SystemFolders {
    bool found = true;  // false when a system key could not be opened
    std::string desktop;
    std::string programs;
    std::string programFilesDir;
    std::string programFilesPath;
};
SystemFolders readSystemFolders();

// Writes the product key's values and the uninstall entry. False when the
// product key can be neither opened nor created; single values that fail
// are passed over.
bool writeInstallRegistry(const InstallChoice& choice);

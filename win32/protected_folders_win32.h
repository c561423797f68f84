// The folders of this machine that no installation may take: Windows, the
// user's profile and own-file folders, Program Files and TEMP. Setup refuses
// to install there and the uninstaller to remove anything there.
#pragma once

#include "core/install_folder.h"

ProtectedFolders readProtectedFolders();
// The long form of a path that exists (8.3 names spelt out), else `path`.
std::string longPathOf(const std::string& path);

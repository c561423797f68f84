// A whole file read into memory, for the installer and the uninstaller,
// which compare files with what they carry and with themselves.
#pragma once

#include <string>

// The file's bytes (others may keep it open, even for writing); false when
// it cannot be opened or read whole.
bool readWholeFile(const std::string& path, std::string& bytes);

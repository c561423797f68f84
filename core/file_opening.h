// Opening a file the user asked to read (a help page, the read-me, a FAQ
// document): the shell's own program for its kind first, which a system
// (or a fresh Wine prefix) may lack, then the system's own viewers in turn.
#pragma once

#include <string>
#include <vector>

enum class FileOpening {
    Opened,     // a program was started on it
    Missing,    // the file is not there: nothing was started
    NoProgram,  // neither the shell nor any of the viewers could be started
};

// Opens `path` through the shell's "open"; when that fails, starts each of
// `viewers` ("notepad.exe", ...) with the quoted path until one starts.
FileOpening openWithViewers(const std::string& path, const std::vector<std::string>& viewers);

// The viewers joined for a message: "notepad.exe, write.exe".
std::string viewerList(const std::vector<std::string>& viewers);

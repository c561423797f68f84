// Installation folders as setup stores them and the uninstaller accepts them:
// the plain full form of a path, and the folders that belong to the system
// or to the user's own files, which no installation may take, because the
// uninstaller removes files of its names there.
#pragma once

#include <string>
#include <vector>

// The plain full form of a Windows path, as GetFullPathName gives it for a
// full path: "/" read as "\", doubled separators made single, "." dropped,
// ".." taking away the name before it (never the drive or the share), the
// trailing dots and blanks of each name dropped (the file system drops them
// too), and no trailing separator but a drive root's ("C:\"). Empty when
// `path` is not a full path ("C:\..." or "\\server\share..."), or holds a
// character no name may hold, or a name made of dots and blanks alone.
std::string plainFullPath(const std::string& path);

// The same folder, letter case aside. Both in plain full form.
bool sameFolder(const std::string& a, const std::string& b);
// `inner` is `outer` or lies below it. Both in plain full form.
bool folderIsWithin(const std::string& inner, const std::string& outer);
// The folder of a file's full path: everything before its last separator.
std::string folderOfFile(const std::string& path);

// The folders of this machine that no installation may take.
struct ProtectedFolders {
    std::string windows;              // nothing in it or below it
    std::vector<std::string> others;  // none of them, nor a folder above one
};

enum class FolderVerdict {
    Usable,
    NotAFullPath,  // empty, relative, or not a name the file system allows
    Taken,         // a drive, a share, or a folder of the system or of the user's own
};

// Whether `folder` (any form) can be a folder of Sublira's own.
FolderVerdict judgeInstallFolder(const std::string& folder, const ProtectedFolders& protectedFolders);

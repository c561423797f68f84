// The four most recent source folders (LDIR1 newest ... LDIR4) and the
// current folder of the file dialogs (LDIRCURRENT).
#pragma once

#include <string>
#include <vector>

// The path up to and including its last backslash, looked for from the end
// down to the second character; a path without one gives its first
// character alone, a path shorter than 5 characters gives "".
std::string folderOf(const std::string& path);

// Stores the folder of `path` as the current folder and, unless it is
// already one of the four (exact comparison), puts it first and lets the
// oldest fall out. True when the list changed.
bool rememberFolder(const std::string& path);

struct RecentFolderItem {
    std::string text;  // the folder, a TAB, "Ctr+N"
    int command;
};

// One item per non-empty value, newest first.
std::vector<RecentFolderItem> recentFolderItems();

// The value a recent-folder command opens from ("LDIR1" ...); null for any
// other command.
const char* recentFolderValueName(int command);

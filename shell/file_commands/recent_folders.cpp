/*
 * Keeps the recent source folders in four configuration values and turns them into menu items and
 * back. rememberFolder gets the folder from folderOf and shifts the values; recentFolderItems and
 * recentFolderValueName read the same slot table, so a menu command leads back to the value its
 * text came from.
 */
#include "shell/file_commands/recent_folders.h"

#include "core/app_state.h"
#include "core/config_store.h"
#include "shell/frame/command_ids.h"

namespace {

struct RecentFolderSlot {
    const char* valueName;
    int command;
    const char* shortcut;
};

constexpr RecentFolderSlot kSlots[] = {
    {"LDIR1", IDM_RECENT_FOLDER1, "Ctr+1"},
    {"LDIR2", IDM_RECENT_FOLDER2, "Ctr+2"},
    {"LDIR3", IDM_RECENT_FOLDER3, "Ctr+3"},
    {"LDIR4", IDM_RECENT_FOLDER4, "Ctr+4"},
};

constexpr std::size_t kShortestPathWithFolder = 5;

}  // namespace

std::string folderOf(const std::string& path)
{
    if (path.size() < kShortestPathWithFolder) return std::string();
    std::size_t end = 1;
    // For "C:\subs\a.srt" the scan stops at index 7, so end becomes 8 and the result is
    // "C:\subs\".
    for (std::size_t i = path.size() - 1; i >= 1; --i) {
        if (path[i] == '\\') {
            end = i + 1;
            break;
        }
    }
    return fitTo(path.substr(0, end), kPathSize);
}

bool rememberFolder(const std::string& path)
{
    const std::string folder = folderOf(path);
    configSet("LDIRCURRENT", folder);
    for (const RecentFolderSlot& slot : kSlots)
        if (configGet(slot.valueName) == folder) return false;
    // The shift starts at the old end; in the other order LDIR1 would be copied down over values
    // not yet moved.
    configMove("LDIR3", "LDIR4");
    configMove("LDIR2", "LDIR3");
    configMove("LDIR1", "LDIR2");
    configSet("LDIR1", folder);
    return true;
}

std::vector<RecentFolderItem> recentFolderItems()
{
    std::vector<RecentFolderItem> items;
    for (const RecentFolderSlot& slot : kSlots) {
        const std::string folder = configGet(slot.valueName);
        if (folder.empty()) continue;
        items.push_back({folder + '\t' + slot.shortcut, slot.command});
    }
    return items;
}

const char* recentFolderValueName(int command)
{
    for (const RecentFolderSlot& slot : kSlots)
        if (slot.command == command) return slot.valueName;
    return nullptr;
}

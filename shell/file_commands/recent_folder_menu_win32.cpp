#include "shell/file_commands/recent_folder_menu_win32.h"

#include "core/config_store.h"
#include "core/language_texts.h"
#include "core/text_ids.h"
#include "platform/win32/wide_text_win32.h"
#include "shell/file_commands/open_dialog_settings.h"
#include "shell/file_commands/recent_folders.h"
#include "shell/frame/command_ids.h"

HMENU buildRecentFolderMenu()
{
    HMENU menu = CreatePopupMenu();
    for (const RecentFolderItem& item : recentFolderItems())
        AppendMenuW(menu, MF_STRING, item.command, widenSystemText(item.text).c_str());
    return menu;
}

void rememberFolderInMenu(HWND frame, const std::string& path)
{
    // A folder already listed leaves the list, and so the sub-menu, as it is.
    if (!rememberFolder(path)) return;
    HMENU bar = GetMenu(frame);
    HMENU file = bar ? GetSubMenu(bar, 0) : nullptr;
    if (!file) return;
    // DeleteMenu destroys the old sub-menu with the item.
    DeleteMenu(file, kRecentFolderMenuPosition, MF_BYPOSITION);
    InsertMenuW(file, kRecentFolderMenuPosition, MF_BYPOSITION | MF_POPUP,
                reinterpret_cast<UINT_PTR>(buildRecentFolderMenu()), widen(text(kTextRecentFolders)).c_str());
    DrawMenuBar(frame);
}

void openFromRecentFolder(HWND frame, int command)
{
    const char* valueName = recentFolderValueName(command);
    if (!valueName) return;
    const std::string folder = configGet(valueName);
    if (folder.empty()) return;
    // The open command empties the dialog's name, so that it starts in the folder.
    openDialogSettings().request.startFolder = folder;
    PostMessageA(frame, WM_COMMAND, IDM_OPEN, OPEN_FROM_RECENT_FOLDER);
}

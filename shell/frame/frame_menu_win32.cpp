/*
 * Builds the frame's menu bar from constant entry lists and the command rows. Each list gives only
 * the order of items and separators; the text, id and starting state of an item come from its row.
 * The three sub-menus are filled first and then hung on the bar. Two bitmaps are made along the
 * way and kept in file-wide handles, because a menu does not free the bitmaps it shows;
 * deleteMenuPictures releases them.
 */
#include "shell/frame/frame_menu_win32.h"

#include <string>

#include "core/app_state.h"
#include "core/language_texts.h"
#include "core/text_ids.h"
#include "platform/win32/wide_text_win32.h"
#include "resources/resource_ids.h"
#include "shell/file_commands/recent_folder_menu_win32.h"
#include "shell/frame/command_ids.h"
#include "shell/frame/command_rows.h"
#include "ui/small_dialogs/donation/donate_picture_win32.h"
#include "win32/gdi_holders_win32.h"

namespace {

enum class Entry { Item, Separator, RecentFolders };

// An item's text comes from its command's row; a side-bound command starts
// grayed until a file is open.
struct MenuEntry {
    Entry kind;
    // Zero for separators and the recent-folder entry, which have no row.
    int command;
};

// Position 16 of this list is the recent-folder sub-menu.
constexpr MenuEntry kFileMenu[] = {
    {Entry::Item, IDM_OPEN},
    {Entry::Item, IDM_SAVE},
    {Entry::Item, IDM_SAVE_AS},
    {Entry::Separator, 0},
    {Entry::Item, IDM_MOVE_TIME},
    {Entry::Item, IDM_CONVERT},
    {Entry::Item, IDM_REPAIR},
    {Entry::Item, IDM_SYNCHRONIZE},
    {Entry::Item, IDM_ADD_STAMP_LINE},
    {Entry::Separator, 0},
    {Entry::Item, IDM_JOIN},
    {Entry::Item, IDM_SPLIT},
    {Entry::Separator, 0},
    {Entry::Item, IDM_AVI_INFORMATION},
    {Entry::Item, IDM_SUBTITLE_INFORMATION},
    {Entry::Separator, 0},
    {Entry::RecentFolders, 0},
    {Entry::Separator, 0},
    {Entry::Item, IDM_EXIT},
};
// Stops the build when an entry is added or removed above the sub-menu without moving the
// constant, since the position is a plain index that counts separators too.
static_assert(kFileMenu[kRecentFolderMenuPosition].kind == Entry::RecentFolders,
              "the recent-folder sub-menu sits at its fixed position");

constexpr MenuEntry kSettingsMenu[] = {
    {Entry::Item, IDM_CONFIGURATION},
};

// Tip of the day (its text gets "...") and the Donate picture item are added
// by hand after their neighbours.
constexpr MenuEntry kHelpMenuTop[] = {
    {Entry::Item, IDM_CHECK_UPGRADE},
    {Entry::Separator, 0},
};
// The last separator stands before the Donate picture, which buildHelpMenu appends after this
// list.
constexpr MenuEntry kHelpMenuRest[] = {
    {Entry::Item, IDM_HELP_FILE}, {Entry::Item, IDM_README},  {Entry::Item, IDM_FAQ},
    {Entry::Separator, 0},        {Entry::Item, IDM_FORUM},   {Entry::Separator, 0},
    {Entry::Item, IDM_ABOUT},     {Entry::Item, IDM_CREDITS}, {Entry::Separator, 0},
};

HBITMAP openPicture = nullptr;
HBITMAP donatePicture = nullptr;

// Taking the array by reference lets the compiler supply its length, so the lists need no end
// marker.
template <std::size_t N>
void appendEntries(HMENU menu, const MenuEntry (&entries)[N])
{
    for (const MenuEntry& entry : entries) {
        switch (entry.kind) {
        case Entry::Item: {
            // Used without a null test: every id put in a menu list must have a row in the command
            // table.
            const FrameCommand& command = *findFrameCommand(entry.command);
            const UINT grayed = command.side == Side::None ? 0 : MF_GRAYED;
            AppendMenuW(menu, MF_STRING | grayed, command.id, widen(text(command.menuText)).c_str());
            break;
        }
        case Entry::Separator: AppendMenuA(menu, MF_SEPARATOR, 0, nullptr); break;
        case Entry::RecentFolders: {
            HMENU recent = buildRecentFolderMenu();
            // Once attached, the sub-menu belongs to its parent and is destroyed with it.
            AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(recent), widen(text(kTextRecentFolders)).c_str());
            break;
        }
        }
    }
}

// Icon 127 on a 32 x 32 square of the menu colour; its part from (9, 9) to
// (25, 23) stretched to the size of a check mark.
HBITMAP makeOpenPicture(HINSTANCE instance)
{
    HICON icon = static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_OPEN_MENU), IMAGE_ICON, 32, 32, 0));
    // Without the icon the Open item simply stays without a picture.
    if (!icon) return nullptr;
    ScreenDc screen;
    HBITMAP square = CreateCompatibleBitmap(screen.dc(), 32, 32);
    const int width = GetSystemMetrics(SM_CXMENUCHECK);
    const int height = GetSystemMetrics(SM_CYMENUCHECK);
    HBITMAP picture = CreateCompatibleBitmap(screen.dc(), width, height);
    {
        // The inner block ends both canvases before the square is deleted below, as GDI will not
        // delete a bitmap that is still selected into a device context.
        BitmapCanvas source(screen.dc(), square);
        RECT all{0, 0, 32, 32};
        // The icon has transparent parts, and a new bitmap has no defined content, so the menu
        // colour goes down first.
        FillRect(source.dc(), &all, GetSysColorBrush(COLOR_MENU));
        DrawIconEx(source.dc(), 0, 0, icon, 32, 32, 0, nullptr, DI_NORMAL);
        BitmapCanvas target(screen.dc(), picture);
        // HALFTONE averages source pixels when the 16 x 14 part is scaled, where the default mode
        // would drop or merge them.
        SetStretchBltMode(target.dc(), HALFTONE);
        StretchBlt(target.dc(), 0, 0, width, height, source.dc(), 9, 9, 16, 14, SRCCOPY);
    }
    DeleteObject(square);
    DestroyIcon(icon);
    return picture;
}

HMENU buildFileMenu(HINSTANCE instance)
{
    HMENU menu = CreatePopupMenu();
    appendEntries(menu, kFileMenu);
    openPicture = makeOpenPicture(instance);
    // Finds the item by its command id, so it has to follow appendEntries. The null is the picture
    // for the checked state, which this item does not use.
    if (openPicture) SetMenuItemBitmaps(menu, IDM_OPEN, MF_BYCOMMAND, openPicture, nullptr);
    return menu;
}

HMENU buildHelpMenu(HINSTANCE instance)
{
    HMENU menu = CreatePopupMenu();
    appendEntries(menu, kHelpMenuTop);
    // Tip of the day is in neither list because its text is extended here; its row supplies only
    // the base text.
    const std::string tip = std::string(text(findFrameCommand(IDM_TIP_OF_THE_DAY)->menuText)) + "...";
    AppendMenuW(menu, MF_STRING, IDM_TIP_OF_THE_DAY, widen(tip).c_str());
    appendEntries(menu, kHelpMenuRest);
    donatePicture = makeDonatePicture(instance);
    // For a bitmap item the text argument carries the bitmap handle. Its row has menuText 0, so
    // there is no text to fall back on, and the item is left out when the picture could not be
    // made.
    if (donatePicture) AppendMenuA(menu, MF_BITMAP, IDM_DONATE, reinterpret_cast<LPCSTR>(donatePicture));
    return menu;
}

}  // namespace

HMENU buildFrameMenu(HINSTANCE instance)
{
    // Each sub-menu is complete before its title is looked up: building one
    // takes many texts, and a lookup result lasts only two further lookups.
    HMENU file = buildFileMenu(instance);
    HMENU settings = CreatePopupMenu();
    appendEntries(settings, kSettingsMenu);
    HMENU help = buildHelpMenu(instance);

    HMENU bar = CreateMenu();
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), widen(text(kTextFileMenu)).c_str());
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(settings), widen(text(kTextSettingsMenu)).c_str());
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), widen(text(kTextHelpMenu)).c_str());
    return bar;
}

// Call it when the frame goes, since the menu still refers to these bitmaps. The handles are reset
// to null, so a second call does nothing.
void deleteMenuPictures()
{
    for (HBITMAP* picture : {&openPicture, &donatePicture}) {
        if (*picture) DeleteObject(*picture);
        *picture = nullptr;
    }
}

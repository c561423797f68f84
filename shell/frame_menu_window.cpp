/*
 * Builds the frame's menu bar from constant entry tables and two pictures drawn with GDI.
 * buildFrameMenu fills the File, Settings and Help pop-ups through appendEntries and then hangs
 * them on the bar, which destroys them along with itself. The two pictures stay in file-level
 * handles, because Windows does not free a bitmap when the menu showing it goes away.
 * deleteMenuPictures releases them, and must run only when the menu is no longer drawn.
 */
#include "shell/frame_menu.h"

#include <string>

#include "resources/resource_ids.h"
#include "core/app_state.h"
#include "shell/command_ids.h"
#include "core/language_texts.h"
#include "win32/gdi_holders_win32.h"

namespace {

// Selects the branch of appendEntries, and so which fields of a MenuEntry are read.
enum class Entry { Item, GrayedItem, Separator, RecentFolders };

// A Separator reads neither number, and RecentFolders reads only textId, since its sub-menu items
// carry commands of their own.
struct MenuEntry {
    Entry kind;
    int command;
    int textId;
};

constexpr int kRecentFolderTitleText = 57;

// Position 16 of this list is the recent-folder sub-menu.
constexpr MenuEntry kFileMenu[] = {
    {Entry::Item, kCommandOpen, 85},
    {Entry::GrayedItem, kCommandSave, 86},
    {Entry::GrayedItem, kCommandSaveAs, 87},
    {Entry::Separator, 0, 0},
    {Entry::GrayedItem, kCommandMoveTime, 88},
    {Entry::GrayedItem, kCommandConvert, 89},
    {Entry::GrayedItem, kCommandRepair, 90},
    {Entry::GrayedItem, kCommandSynchronize, 91},
    {Entry::Item, kCommandAddStampLine, 382},
    {Entry::Separator, 0, 0},
    {Entry::GrayedItem, kCommandJoin, 93},
    {Entry::GrayedItem, kCommandSplit, 94},
    {Entry::Separator, 0, 0},
    {Entry::Item, kCommandAviInformation, 256},
    {Entry::Item, kCommandSubtitleInformation, 307},
    {Entry::Separator, 0, 0},
    {Entry::RecentFolders, 0, kRecentFolderTitleText},
    {Entry::Separator, 0, 0},
    {Entry::Item, kCommandExit, 92},
};
// rememberFolderInMenu deletes and inserts by this index, so an entry added above without moving
// the constant would make it replace the wrong item. The check turns that into a compile error.
static_assert(kFileMenu[kRecentFolderMenuPosition].kind == Entry::RecentFolders,
              "the recent-folder sub-menu sits at its fixed position");

constexpr MenuEntry kSettingsMenu[] = {
    {Entry::Item, kCommandConfiguration, 285},
};

// Tip of the day (its text gets "...") and the Donate picture item are added
// by hand after their neighbours.
constexpr MenuEntry kHelpMenuTop[] = {
    {Entry::Item, kCommandCheckUpgrade, 98},
    {Entry::Separator, 0, 0},
};
// Kept apart from the top part so that buildHelpMenu can append the tip entry between the two.
constexpr MenuEntry kHelpMenuRest[] = {
    {Entry::Item, kCommandHelpFile, 60},
    {Entry::Item, kCommandReadme, 99},
    {Entry::Item, kCommandFaq, 330},
    {Entry::Separator, 0, 0},
    {Entry::Item, kCommandForum, 351},
    {Entry::Separator, 0, 0},
    {Entry::Item, kCommandAbout, 100},
    {Entry::Item, kCommandCredits, 101},
    {Entry::Separator, 0, 0},
};
constexpr int kTipOfTheDayText = 361;

// Null until built, and null again after deleteMenuPictures or when a resource could not be
// loaded.
HBITMAP openPicture = nullptr;
HBITMAP donatePicture = nullptr;

// Taking the array by reference lets the compiler deduce N, so the loop cannot run past a table or
// miss its last entry.
template <std::size_t N>
void appendEntries(HMENU menu, const MenuEntry (&entries)[N])
{
    for (const MenuEntry& entry : entries) {
        switch (entry.kind) {
        case Entry::Item:
            // The menu keeps its own copy of the string, so the short life of a lookup result does
            // no harm here.
            AppendMenuA(menu, MF_STRING, entry.command, text(entry.textId));
            break;
        case Entry::GrayedItem:
            // MF_GRAYED also disables the item, so it sends no command until it is enabled.
            AppendMenuA(menu, MF_STRING | MF_GRAYED, entry.command, text(entry.textId));
            break;
        case Entry::Separator:
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            break;
        case Entry::RecentFolders: {
            // Built before the title is looked up, for the reason given in buildFrameMenu. Once
            // appended, the sub-menu belongs to the parent menu and is destroyed with it.
            HMENU recent = buildRecentFolderMenu();
            AppendMenuA(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(recent), text(entry.textId));
            break;
        }
        }
    }
}

// Icon 127 on a 32 x 32 square of the menu colour; its part from (9, 9) to
// (25, 23) stretched to the size of a check mark.
HBITMAP makeOpenPicture(HINSTANCE instance)
{
    HICON icon = static_cast<HICON>(
        LoadImageA(instance, MAKEINTRESOURCEA(IDI_OPEN_MENU), IMAGE_ICON, 32, 32, 0));
    if (!icon) return nullptr;
    ScreenDc screen;
    // Made compatible with the screen, not with a memory DC: a fresh memory DC holds a monochrome
    // bitmap, and the picture would lose its colours.
    HBITMAP square = CreateCompatibleBitmap(screen.dc(), 32, 32);
    const int width = GetSystemMetrics(SM_CXMENUCHECK);
    const int height = GetSystemMetrics(SM_CYMENUCHECK);
    HBITMAP picture = CreateCompatibleBitmap(screen.dc(), width, height);
    {
        // This block ends both canvases before the square is deleted, because GDI does not delete
        // a bitmap that is still selected into a DC.
        BitmapCanvas source(screen.dc(), square);
        RECT all{0, 0, 32, 32};
        // The menu colour goes in first, so the transparent parts of the icon blend with the menu.
        // A system colour brush must not be deleted.
        FillRect(source.dc(), &all, GetSysColorBrush(COLOR_MENU));
        DrawIconEx(source.dc(), 0, 0, icon, 32, 32, 0, nullptr, DI_NORMAL);
        BitmapCanvas target(screen.dc(), picture);
        // HALFTONE averages source pixels when the 16 x 14 part is scaled, where the default mode
        // would drop rows and columns.
        SetStretchBltMode(target.dc(), HALFTONE);
        StretchBlt(target.dc(), 0, 0, width, height, source.dc(), 9, 9, 16, 14, SRCCOPY);
    }
    DeleteObject(square);
    DestroyIcon(icon);
    return picture;
}

// Bitmap 201 with "D", icon 195 standing for the letter O, and "NATE...".
HBITMAP makeDonatePicture(HINSTANCE instance)
{
    HBITMAP picture = static_cast<HBITMAP>(
        LoadImageA(instance, MAKEINTRESOURCEA(IDB_DONATE), IMAGE_BITMAP, 0, 0, 0));
    if (!picture) return nullptr;
    HICON letter = static_cast<HICON>(
        LoadImageA(instance, MAKEINTRESOURCEA(IDI_DONATE_LETTER), IMAGE_ICON, 32, 32, 0));
    ScreenDc screen;
    BitmapCanvas canvas(screen.dc(), picture);
    // The height follows the dialog unit: a unit of 16 gives 16 * 5 / 2 = 40. The 900 is the
    // weight, the heaviest step.
    HFONT font = CreateFontA(appState().dialogUnitHeight * 5 / 2, 0, 0, 0, 900, FALSE, FALSE,
                             FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             PROOF_QUALITY, DEFAULT_PITCH, "Arial");
    HGDIOBJ previousFont = SelectObject(canvas.dc(), font);
    SetBkMode(canvas.dc(), TRANSPARENT);
    SIZE d{};
    // The width of "D" places the rest. With d.cx = 26 the icon starts at 36 and "NATE..." at 68,
    // which is 32 pixels further, the icon's width. Without the icon that gap stays empty.
    GetTextExtentPoint32A(canvas.dc(), "D", 1, &d);
    TextOutA(canvas.dc(), 10, 2, "D", 1);
    if (letter) DrawIconEx(canvas.dc(), d.cx + 10, 2, letter, 32, 32, 0, nullptr, DI_NORMAL);
    TextOutA(canvas.dc(), d.cx + 42, 2, "NATE...", 7);
    // The font has to leave the DC before it can be deleted.
    SelectObject(canvas.dc(), previousFont);
    DeleteObject(font);
    if (letter) DestroyIcon(letter);
    return picture;
}

HMENU buildFileMenu(HINSTANCE instance)
{
    HMENU menu = CreatePopupMenu();
    appendEntries(menu, kFileMenu);
    openPicture = makeOpenPicture(instance);
    // The item is found by its command, so the table must have been appended already. The picture
    // is set for the unchecked state, and the checked state gets none.
    if (openPicture) SetMenuItemBitmaps(menu, kCommandOpen, MF_BYCOMMAND, openPicture, nullptr);
    return menu;
}

HMENU buildHelpMenu(HINSTANCE instance)
{
    HMENU menu = CreatePopupMenu();
    appendEntries(menu, kHelpMenuTop);
    // Copied into a string at once, because the dots need a buffer of their own.
    const std::string tip = std::string(text(kTipOfTheDayText)) + "...";
    AppendMenuA(menu, MF_STRING, kCommandTipOfTheDay, tip.c_str());
    appendEntries(menu, kHelpMenuRest);
    donatePicture = makeDonatePicture(instance);
    // With MF_BITMAP the last argument is a bitmap handle, not text. If the picture could not be
    // loaded, the item is left out.
    if (donatePicture)
        AppendMenuA(menu, MF_BITMAP, kCommandDonate,
                    reinterpret_cast<LPCSTR>(donatePicture));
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
    // File has to stay first on the bar: rememberFolderInMenu reaches it as sub-menu 0.
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), text(80));
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(settings), text(81));
    AppendMenuA(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(help), text(82));
    return bar;
}

void deleteMenuPictures()
{
    // Resetting each handle to null makes a second call harmless.
    for (HBITMAP* picture : {&openPicture, &donatePicture}) {
        if (*picture) DeleteObject(*picture);
        *picture = nullptr;
    }
}

/*
 * Draws the word over a loaded bitmap, left to right, with an icon as its second letter.
 */
#include "ui/small_dialogs/donation/donate_picture_win32.h"

#include "core/app_state.h"
#include "resources/resource_ids.h"
#include "win32/gdi_holders_win32.h"

HBITMAP makeDonatePicture(HINSTANCE instance)
{
    HBITMAP picture = static_cast<HBITMAP>(
        LoadImageA(instance, MAKEINTRESOURCEA(IDB_DONATE), IMAGE_BITMAP, 0, 0, 0));
    if (!picture) return nullptr;
    // Optional: without the icon the text is still drawn, with a gap in its place.
    HICON letter = static_cast<HICON>(
        LoadImageA(instance, MAKEINTRESOURCEA(IDI_DONATE_LETTER), IMAGE_ICON, 32, 32, 0));
    ScreenDc screen;
    BitmapCanvas canvas(screen.dc(), picture);
    // Before the frame exists (the request at start-up) the unit comes from the system.
    const int unit = appState().dialogUnitHeight > 0 ? appState().dialogUnitHeight : HIWORD(GetDialogBaseUnits());
    // Two and a half units high: a unit of 16 gives 40.
    HFONT font = CreateFontA(unit * 5 / 2, 0, 0, 0, 900, FALSE, FALSE,
                             FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             PROOF_QUALITY, DEFAULT_PITCH, "Arial");
    HGDIOBJ previousFont = SelectObject(canvas.dc(), font);
    SetBkMode(canvas.dc(), TRANSPARENT);
    SIZE d{};
    GetTextExtentPoint32A(canvas.dc(), "D", 1, &d);
    TextOutA(canvas.dc(), 10, 2, "D", 1);
    if (letter) DrawIconEx(canvas.dc(), d.cx + 10, 2, letter, 32, 32, 0, nullptr, DI_NORMAL);
    // The 10 pixel margin plus the icon's 32 make 42, so a "D" 28 wide puts this text at column
    // 70.
    TextOutA(canvas.dc(), d.cx + 42, 2, "NATE...", 7);
    // A font must not be deleted while it is selected into a device context.
    SelectObject(canvas.dc(), previousFont);
    DeleteObject(font);
    if (letter) DestroyIcon(letter);
    return picture;
}

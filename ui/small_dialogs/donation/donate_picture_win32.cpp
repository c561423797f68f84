#include "ui/small_dialogs/donation/donate_picture_win32.h"

#include "core/app_state.h"
#include "core/language_texts.h"
#include "core/text_ids.h"
#include "platform/win32/wide_text_win32.h"
#include "resources/resource_ids.h"
#include "ui/small_dialogs/donation/donate_word.h"
#include "win32/gdi_holders_win32.h"

namespace {

constexpr int kLeft = 10;
constexpr int kTop = 2;
constexpr int kRightMargin = 4;
constexpr int kIconPixels = 32;
// A long word is drawn smaller, down to this share of the full height.
constexpr int kSmallestHeightDivisor = 3;

int widthOf(HDC dc, const std::wstring& text)
{
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

// A right-to-left language's word reads right to left (its dots at the left end).
void drawText(HDC dc, int x, int y, const std::wstring& text)
{
    const UINT order = wideTextReadsRightToLeft() ? ETO_RTLREADING : 0;
    ExtTextOutW(dc, x, y, order, nullptr, text.c_str(), static_cast<UINT>(text.size()), nullptr);
}

HFONT wordFont(int height)
{
    return CreateFontW(height, 0, 0, 0, 900, FALSE, FALSE, FALSE, wideTextCharset(), OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, PROOF_QUALITY, DEFAULT_PITCH, L"Arial");
}

}  // namespace

HBITMAP makeDonatePicture(HINSTANCE instance)
{
    const std::wstring word = widen(text(kTextDonateWord));
    return drawDonatePicture(instance, word.empty() ? kEnglishDonateWord : word);
}

HBITMAP drawDonatePicture(HINSTANCE instance, const std::wstring& word)
{
    HBITMAP picture = static_cast<HBITMAP>(LoadImageA(instance, MAKEINTRESOURCEA(IDB_DONATE), IMAGE_BITMAP, 0, 0, 0));
    if (!picture) return nullptr;
    BITMAP shape{};
    GetObjectW(picture, sizeof shape, &shape);
    HICON letter = static_cast<HICON>(
        LoadImageA(instance, MAKEINTRESOURCEA(IDI_DONATE_LETTER), IMAGE_ICON, kIconPixels, kIconPixels, 0));
    ScreenDc screen;
    BitmapCanvas canvas(screen.dc(), picture);
    // Before the frame exists (the request at start-up) the unit comes from the system.
    const int unit = appState().dialogUnitHeight > 0 ? appState().dialogUnitHeight : HIWORD(GetDialogBaseUnits());
    const int fullHeight = unit * 5 / 2;
    const DonateWordParts parts = splitDonateWord(word);

    // The full height when the word fits, else the largest that does: the
    // icon shrinks with the letters it stands among.
    int height = fullHeight;
    int icon = kIconPixels;
    HFONT font = nullptr;
    HGDIOBJ previousFont = nullptr;
    for (;;) {
        font = wordFont(height);
        HGDIOBJ replaced = SelectObject(canvas.dc(), font);
        if (!previousFont) previousFont = replaced;
        icon = kIconPixels * height / fullHeight;
        const int width = widthOf(canvas.dc(), parts.beforeIcon) + icon + widthOf(canvas.dc(), parts.afterIcon);
        if (kLeft + width + kRightMargin <= shape.bmWidth || height <= fullHeight / kSmallestHeightDivisor) break;
        SelectObject(canvas.dc(), previousFont);
        DeleteObject(font);
        height -= 1;
    }
    const int top = kTop + (fullHeight - height) / 2;
    SetBkMode(canvas.dc(), TRANSPARENT);
    const int before = widthOf(canvas.dc(), parts.beforeIcon);
    drawText(canvas.dc(), kLeft, top, parts.beforeIcon);
    if (letter) DrawIconEx(canvas.dc(), kLeft + before, top, letter, icon, icon, 0, nullptr, DI_NORMAL);
    drawText(canvas.dc(), kLeft + before + icon, top, parts.afterIcon);
    SelectObject(canvas.dc(), previousFont);
    DeleteObject(font);
    if (letter) DestroyIcon(letter);
    return picture;
}

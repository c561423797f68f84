#include "win32/control_texts_win32.h"

#include <commctrl.h>

#include <vector>

#include "platform/win32/wide_text_win32.h"

void setWindowText(HWND window, const std::string& text)
{
    SetWindowTextW(window, widen(text).c_str());
}

void setControlText(HWND dialog, int controlId, const std::string& text)
{
    // The caption's row has no control behind it, so it is caught before GetDlgItem and the dialog
    // itself gets the text.
    setWindowText(controlId == kDialogCaption ? dialog : GetDlgItem(dialog, controlId), text);
}

namespace {

std::wstring wideWindowText(HWND window)
{
    const int length = GetWindowTextLengthW(window);
    if (length <= 0) return std::wstring();
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1);
    GetWindowTextW(window, buffer.data(), length + 1);
    return buffer.data();
}

}  // namespace

std::string windowText(HWND window)
{
    return narrow(wideWindowText(window));
}

std::string controlSubtitleText(HWND dialog, int controlId, bool utf8)
{
    return narrowSubtitleText(wideWindowText(GetDlgItem(dialog, controlId)), utf8);
}

std::string controlText(HWND dialog, int controlId)
{
    return windowText(GetDlgItem(dialog, controlId));
}

void addTabItem(HWND tab, int index, const std::string& text)
{
    // A named string, because pszText needs a writable pointer that lasts through the message.
    std::wstring wide = widen(text);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = &wide[0];
    SendMessageW(tab, TCM_INSERTITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

void setControlFileName(HWND dialog, int controlId, const std::string& path)
{
    SetWindowTextW(GetDlgItem(dialog, controlId), widenSystemText(path).c_str());
}

int addListFileName(HWND list, const std::string& name)
{
    return static_cast<int>(
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(widenSystemText(name).c_str())));
}

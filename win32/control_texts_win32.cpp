#include "win32/control_texts_win32.h"

#include "core/language_texts.h"

void setWindowText(HWND window, const std::string& text)
{
    SetWindowTextA(window, text.c_str());
}

void setControlText(HWND dialog, int controlId, const std::string& text)
{
    setWindowText(controlId == kDialogCaption ? dialog : GetDlgItem(dialog, controlId), text);
}

void applyControlTexts(HWND dialog, const ControlText* rows, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) setControlText(dialog, rows[i].controlId, text(rows[i].textId));
}

std::string controlText(HWND dialog, int controlId)
{
    char buffer[1000] = {};
    GetDlgItemTextA(dialog, controlId, buffer, sizeof buffer);
    return buffer;
}

// Control texts from the language file: each dialog declares one table of
// {control id, text by name} rows, which the dialog base sets before onInit
// (dialog_base_win32.h). Every text a window shows goes through these
// functions, which hand it to the system in UTF-16 converted from the
// language's code page.
#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

struct ControlText {
    int controlId;  // kDialogCaption for the dialog's own caption
    int textId;
};

// The row that names the dialog's caption instead of a control.
constexpr int kDialogCaption = -0x7fff;

// A dialog's text table as the dialog base takes it: any array of rows.
struct ControlTexts {
    const ControlText* rows = nullptr;
    std::size_t count = 0;

    constexpr ControlTexts() = default;
    template <std::size_t N>
    constexpr ControlTexts(const ControlText (&table)[N]) : rows(table), count(N)
    {
    }
};

// One window's or control's text.
void setWindowText(HWND window, const std::string& text);
void setControlText(HWND dialog, int controlId, const std::string& text);
// A window's or control's text, in the language's code page.
std::string windowText(HWND window);
std::string controlText(HWND dialog, int controlId);
// A control's text as a subtitle's text is held: UTF-8 for a Unicode file
// (`utf8`), so no letter the language's code page lacks is lost.
std::string controlSubtitleText(HWND dialog, int controlId, bool utf8);
// A tab of a tab control, added at `index`.
void addTabItem(HWND tab, int index, const std::string& text);
// File names and paths are in the system's own code page, not the language's.
void setControlFileName(HWND dialog, int controlId, const std::string& path);
int addListFileName(HWND list, const std::string& name);

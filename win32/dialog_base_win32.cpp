#include "win32/dialog_base_win32.h"

#include "core/language_texts.h"
#include "core/text_ids.h"
#include "platform/win32/dialog_layout_win32.h"
#include "platform/win32/wide_text_win32.h"
#include "win32/help_win32.h"

namespace {

// A button or static that shows a picture instead of a text.
bool showsPicture(HWND child)
{
    wchar_t name[16] = {};
    GetClassNameW(child, name, 16);
    const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
    if (lstrcmpiW(name, L"Button") == 0) return (style & (BS_BITMAP | BS_ICON)) != 0;
    if (lstrcmpiW(name, L"Static") == 0) {
        const LONG_PTR type = style & SS_TYPEMASK;
        return type == SS_BITMAP || type == SS_ICON;
    }
    return false;
}

BOOL CALLBACK readChildRightToLeft(HWND child, LPARAM)
{
    LONG_PTR extended = GetWindowLongPtrW(child, GWL_EXSTYLE) | WS_EX_RTLREADING;
    // A picture stands where the mirrored layout puts it but is drawn as
    // painted, or its words would read backwards.
    if (showsPicture(child)) extended &= ~static_cast<LONG_PTR>(WS_EX_LAYOUTRTL);
    SetWindowLongPtrW(child, GWL_EXSTYLE, extended);
    return TRUE;
}

// Hebrew texts read right to left: the caption and every control.
void readRightToLeft(HWND dialog)
{
    SetWindowLongPtrW(dialog, GWL_EXSTYLE, GetWindowLongPtrW(dialog, GWL_EXSTYLE) | WS_EX_RTLREADING);
    EnumChildWindows(dialog, readChildRightToLeft, 0);
}

std::string languageText(int id)
{
    return text(id);
}

// The standard buttons and their texts, for a template that leaves them blank.
constexpr ControlText kStandardButtons[] = {{IDOK, kTextOk}, {IDCANCEL, kTextCancel}};

}  // namespace

INT_PTR Dialog::runModal(HWND owner)
{
    modal_ = true;
    const DialogLayout layout(GetModuleHandleW(nullptr), templateId_);
    if (!layout.dialogTemplate()) return -1;
    return DialogBoxIndirectParamW(GetModuleHandleW(nullptr), layout.dialogTemplate(), owner, procedure,
                                   reinterpret_cast<LPARAM>(this));
}

HWND Dialog::createModeless(HWND parent)
{
    modal_ = false;
    const DialogLayout layout(GetModuleHandleW(nullptr), templateId_);
    if (!layout.dialogTemplate()) return nullptr;
    return CreateDialogIndirectParamW(GetModuleHandleW(nullptr), layout.dialogTemplate(), parent, procedure,
                                      reinterpret_cast<LPARAM>(this));
}

void Dialog::applyTexts()
{
    const TextOfNumber textOf = textOf_ ? textOf_ : languageText;
    for (const ControlText& button : kStandardButtons) {
        HWND control = GetDlgItem(window_, button.controlId);
        if (control && GetWindowTextLengthW(control) == 0) setWindowText(control, textOf(button.textId));
    }
    for (std::size_t i = 0; i < texts_.count; ++i)
        setControlText(window_, texts_.rows[i].controlId, textOf(texts_.rows[i].textId));
}

// The messages with a handler of their own; true when the handler took it.
bool Dialog::named(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NOTIFY: return lParam && onNotify(*reinterpret_cast<const NMHDR*>(lParam));
    case WM_TIMER: return onTimer(wParam);
    case WM_HSCROLL:
        // A window's own scroll bar (no control) has no handler.
        return lParam && onScroll(GetDlgCtrlID(reinterpret_cast<HWND>(lParam)), LOWORD(wParam), HIWORD(wParam));
    case WM_PAINT: return onPaint();
    default: return false;
    }
}

void Dialog::end(INT_PTR result)
{
    if (modal_)
        EndDialog(window_, result);
    else
        DestroyWindow(window_);
}

INT_PTR Dialog::dispatch(UINT message, WPARAM wParam, LPARAM lParam, bool& handled)
{
    handled = true;
    switch (message) {
    case WM_INITDIALOG: {
        applyTexts();
        const bool focusByDefault = onInit();
        if (wideTextReadsRightToLeft()) readRightToLeft(window_);
        return focusByDefault ? TRUE : FALSE;
    }
    case WM_HELP:
        if (!helpKeyword_) break;
        openHelpAt(window_, helpKeyword_);
        return TRUE;
    case WM_SETCURSOR: SendMessageW(GetParent(window_), WM_SETCURSOR, wParam, lParam); return FALSE;
    case WM_COMMAND: {
        const int id = LOWORD(wParam);
        const int code = HIWORD(wParam);
        const HWND from = reinterpret_cast<HWND>(lParam);
        if (onCommand(id, code, from)) return TRUE;
        if (id == IDOK && modal_) {
            if (onOk()) end(IDOK);
            return TRUE;
        }
        if (id == IDCANCEL && modal_) {
            if (onCancel()) end(IDCANCEL);
            return TRUE;
        }
        break;
    }
    default:
        if (named(message, wParam, lParam)) return TRUE;
        break;
    }
    handled = false;
    return onMessage(message, wParam, lParam, handled);
}

INT_PTR CALLBACK Dialog::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* dialog = reinterpret_cast<Dialog*>(GetWindowLongPtrW(window, DWLP_USER));
    if (message == WM_INITDIALOG) {
        dialog = reinterpret_cast<Dialog*>(lParam);
        dialog->window_ = window;
        SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(dialog));
    }
    // Some messages, such as WM_SETFONT, arrive before WM_INITDIALOG, when no object is stored
    // yet.
    if (!dialog) return FALSE;
    INT_PTR result = FALSE;
    bool handled = false;
    try {
        result = dialog->dispatch(message, wParam, lParam, handled);
    } catch (...) {
        // Nothing may unwind through the system's code; the message is dropped.
        handled = true;
        result = FALSE;
    }
    // Done after dispatch, so handlers of this last message can still use window_.
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, DWLP_USER, 0);
        dialog->window_ = nullptr;
    }
    if (!handled) return FALSE;
    // A result other than TRUE/FALSE for a message that needs one is passed
    // through DWLP_MSGRESULT by the dialog itself.
    return result;
}

#include "win32/dialog_base_win32.h"

#include "win32/help_win32.h"

INT_PTR Dialog::runModal(HWND owner)
{
    modal_ = true;
    return DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId_), owner, procedure,
                           reinterpret_cast<LPARAM>(this));
}

HWND Dialog::createModeless(HWND parent)
{
    modal_ = false;
    return CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId_), parent, procedure,
                              reinterpret_cast<LPARAM>(this));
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
    case WM_INITDIALOG:
        return onInit() ? TRUE : FALSE;
    case WM_HELP:
        if (!helpKeyword_) break;
        openHelpAt(window_, helpKeyword_);
        return TRUE;
    case WM_SETCURSOR:
        SendMessageA(GetParent(window_), WM_SETCURSOR, wParam, lParam);
        return FALSE;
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
        break;
    }
    handled = false;
    return onMessage(message, wParam, lParam, handled);
}

INT_PTR CALLBACK Dialog::procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* dialog = reinterpret_cast<Dialog*>(GetWindowLongPtrA(window, DWLP_USER));
    if (message == WM_INITDIALOG) {
        dialog = reinterpret_cast<Dialog*>(lParam);
        dialog->window_ = window;
        SetWindowLongPtrA(window, DWLP_USER, reinterpret_cast<LONG_PTR>(dialog));
    }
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
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(window, DWLP_USER, 0);
        dialog->window_ = nullptr;
    }
    if (!handled) return FALSE;
    // A result other than TRUE/FALSE for a message that needs one is passed
    // through DWLP_MSGRESULT by the dialog itself.
    return result;
}

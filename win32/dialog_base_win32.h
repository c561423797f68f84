// The base of every dialog and child pane: one static dialog procedure that
// forwards to the object (a wide-character dialog, so its texts show in any
// language: set them through control_texts_win32.h), with what all of them
// share. Before onInit the base gives the standard buttons (IDOK, IDCANCEL)
// that the template leaves blank the language's "OK" and "Cancel", then
// applies the dialog's text table, whose rows may name those buttons too.
// F1 opens the help file at the dialog's keyword, WM_SETCURSOR goes on to the
// parent (the frame's idle detection listens for it), OK and Cancel end a
// modal dialog, the usual messages reach named handlers, and no C++
// exception unwinds through the system's code.
#pragma once

#include <windows.h>

#include <string>

#include "win32/control_texts_win32.h"

// Where a dialog's text table takes its texts by number: the language file
// (LanguageTexts) unless a program has words of its own.
using TextOfNumber = std::string (*)(int id);

class Dialog {
public:
    Dialog(int templateId, const char* helpKeyword, ControlTexts texts = {}, TextOfNumber textOf = nullptr)
        : templateId_(templateId), helpKeyword_(helpKeyword), texts_(texts), textOf_(textOf)
    {
    }
    virtual ~Dialog() = default;
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    // Runs the dialog modally with `owner` as owner; returns the value it
    // ended with (IDOK, IDCANCEL, ...), or -1 when the template is missing.
    INT_PTR runModal(HWND owner);
    // Creates the dialog as a modeless child or pane of `parent`; null when
    // the template is missing. The object must outlive the window.
    HWND createModeless(HWND parent);
    HWND window() const { return window_; }

protected:
    // WM_INITDIALOG, after the texts; the return value is the message's
    // (TRUE: default focus).
    virtual bool onInit() { return true; }
    // OK pressed: true ends a modal dialog with IDOK.
    virtual bool onOk() { return true; }
    // Cancel or Escape: true ends a modal dialog with IDCANCEL.
    virtual bool onCancel() { return true; }
    // Any other command (control id, notification code); true when handled.
    virtual bool onCommand(int /*id*/, int /*code*/, HWND /*control*/) { return false; }
    // WM_NOTIFY from a control; true when handled (a result the message
    // needs goes through DWLP_MSGRESULT).
    virtual bool onNotify(const NMHDR& /*notification*/) { return false; }
    // WM_TIMER; true when the timer was the dialog's.
    virtual bool onTimer(UINT_PTR /*timer*/) { return false; }
    // WM_HSCROLL from a scroll bar or track bar control: its id, the scroll
    // code (SB_*, TB_*) and the thumb's position; true when handled.
    virtual bool onScroll(int /*control*/, int /*code*/, int /*position*/) { return false; }
    // WM_PAINT; true when the dialog painted itself.
    virtual bool onPaint() { return false; }
    // Any other message (the dialog's private ones). Set `handled` and
    // return the result to keep it from the default handling.
    virtual INT_PTR onMessage(UINT /*message*/, WPARAM, LPARAM, bool& handled)
    {
        handled = false;
        return 0;
    }

    void end(INT_PTR result);
    HWND control(int id) const { return GetDlgItem(window_, id); }
    bool isChecked(int id) const { return IsDlgButtonChecked(window_, id) == BST_CHECKED; }
    void setChecked(int id, bool checked) { CheckDlgButton(window_, id, checked ? BST_CHECKED : BST_UNCHECKED); }
    void enable(int id, bool enabled) { EnableWindow(control(id), enabled ? TRUE : FALSE); }

private:
    static INT_PTR CALLBACK procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR dispatch(UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
    void applyTexts();
    bool named(UINT message, WPARAM wParam, LPARAM lParam);

    int templateId_;
    const char* helpKeyword_;
    ControlTexts texts_;
    TextOfNumber textOf_;
    HWND window_ = nullptr;
    bool modal_ = false;
};

// A dialog's one entry point: runs it modally over the frame and carries out
// what it collected.
using DialogEntry = void (*)(HWND frame);

// A dialog names its template, help keyword (core/help_keywords.h) and text
// table once, in its constructor:
//   RepairDialog() : Dialog(IDD_REPAIR, kHelpKeywordRepair, kTexts) {}

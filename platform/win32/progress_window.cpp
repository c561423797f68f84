// The progress window: a modal dialog without owner that runs on a thread of
// its own, so it keeps repainting while the interface thread does the work.
// The interface thread talks to it through the handle in `shownWindow`,
// which only this window's thread writes.
#include "platform/win32/win32_platform.h"

#include <commctrl.h>

#include <atomic>

#include "platform/win32/dialog_layout_win32.h"
#include "platform/win32/progress_window_ids.h"
#include "platform/win32/wide_text_win32.h"

namespace {

// How long progressStart waits for the window to exist.
constexpr DWORD kStartTimeoutMs = 5000;
// How long a close request may take before the caller gives up on it.
constexpr UINT kCloseTimeoutMs = 5000;

// The newest progress window; null when none is open.
std::atomic<HWND> shownWindow{nullptr};

// Shared by progressStart and the window's thread: the instance to load the
// template from and the event set once the window exists. Each side drops
// its reference when done, so a start that timed out leaves no dangling
// handle behind.
class StartSignal {
public:
    StartSignal(HINSTANCE instance, const ProgressTexts& texts)
        : instance_(instance), texts_(texts), ready_(CreateEventA(nullptr, TRUE, FALSE, nullptr))
    {
    }
    StartSignal(const StartSignal&) = delete;
    StartSignal& operator=(const StartSignal&) = delete;

    HINSTANCE instance() const { return instance_; }
    const ProgressTexts& texts() const { return texts_; }
    void signal() { SetEvent(ready_); }
    void wait(DWORD milliseconds) { WaitForSingleObject(ready_, milliseconds); }
    void addReference() { InterlockedIncrement(&references_); }
    void release()
    {
        if (InterlockedDecrement(&references_) == 0) delete this;
    }

private:
    ~StartSignal() { CloseHandle(ready_); }

    HINSTANCE instance_;
    ProgressTexts texts_;
    HANDLE ready_;
    LONG references_ = 1;
};

// Clears the shared handle, but only while it still names `window`: a newer
// progress window may have replaced it.
void forgetWindow(HWND window)
{
    HWND expected = window;
    shownWindow.compare_exchange_strong(expected, nullptr);
}

// EndDialog hides the window at once (it is destroyed after this message),
// so a thread that sees the handle cleared no longer sees the window shown.
void endProgressWindow(HWND window, INT_PTR result)
{
    EndDialog(window, result);
    forgetWindow(window);
}

void initialise(HWND window, StartSignal* start)
{
    shownWindow.store(window);
    const ProgressTexts& texts = start->texts();
    SetWindowTextW(window, widen(texts.caption).c_str());
    SetDlgItemTextW(window, IDC_PROGRESS_GROUP, widen(texts.barTitle).c_str());
    SetDlgItemTextW(window, IDC_STATUS_GROUP, widen(texts.statusTitle).c_str());
    SetDlgItemTextW(window, IDC_STATUS_TEXT, widen(texts.status).c_str());
    SetDlgItemTextW(window, IDOK, widen(texts.okButton).c_str());
    SendDlgItemMessageA(window, IDC_PROGRESS_BAR, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
    start->signal();
}

void setPosition(HWND window, LPARAM percent)
{
    SendDlgItemMessageA(window, IDC_PROGRESS_BAR, PBM_SETRANGE, 0, MAKELPARAM(0, 100));
    SendDlgItemMessageA(window, IDC_PROGRESS_BAR, PBM_SETPOS, LOWORD(percent), 0);
}

INT_PTR CALLBACK progressWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: initialise(window, reinterpret_cast<StartSignal*>(lParam)); return TRUE;
    case WM_PROGRESS_SET_POSITION: setPosition(window, lParam); return TRUE;
    case WM_PROGRESS_CLOSE_REQUEST: endProgressWindow(window, IDCANCEL); return TRUE;
    case WM_COMMAND:
        // Enter on the disabled OK button must not close the window while
        // the work still runs.
        if (LOWORD(wParam) == IDOK && IsWindowEnabled(GetDlgItem(window, IDOK))) endProgressWindow(window, IDOK);
        return TRUE;
    case WM_SETCURSOR: SendMessageW(GetParent(window), WM_SETCURSOR, wParam, lParam); return FALSE;
    default: return FALSE;
    }
}

DWORD WINAPI progressWindowThread(void* parameter)
{
    auto* start = static_cast<StartSignal*>(parameter);
    const DialogLayout layout(start->instance(), IDD_PROGRESS_WINDOW);
    if (layout.dialogTemplate())
        DialogBoxIndirectParamW(start->instance(), layout.dialogTemplate(), nullptr, progressWindowProc,
                                reinterpret_cast<LPARAM>(start));
    start->signal();  // the template could not be loaded: do not keep the caller waiting
    start->release();
    return 0;
}

HWND currentWindow()
{
    return shownWindow.load();
}

}  // namespace

void Win32Platform::progressStart(const ProgressTexts& texts)
{
    auto* start = new StartSignal(instance_, texts);
    start->addReference();
    HANDLE thread = CreateThread(nullptr, 0, progressWindowThread, start, 0, nullptr);
    if (!thread) {
        start->release();
        start->release();
        return;
    }
    CloseHandle(thread);
    start->wait(kStartTimeoutMs);
    start->release();
}

void Win32Platform::progressSetPosition(int percent)
{
    if (HWND window = currentWindow()) SendMessageA(window, WM_PROGRESS_SET_POSITION, 0, static_cast<LPARAM>(percent));
}

void Win32Platform::progressSetStatus(const std::string& status)
{
    if (HWND window = currentWindow()) SetDlgItemTextW(window, IDC_STATUS_TEXT, widen(status).c_str());
}

void Win32Platform::progressSetCaption(const std::string& caption)
{
    if (HWND window = currentWindow()) SetWindowTextW(window, widen(caption).c_str());
}

void Win32Platform::progressSetBarTitle(const std::string& title)
{
    if (HWND window = currentWindow()) SetDlgItemTextW(window, IDC_PROGRESS_GROUP, widen(title).c_str());
}

void Win32Platform::progressEnableOk(bool enabled)
{
    if (HWND window = currentWindow()) EnableWindow(GetDlgItem(window, IDOK), enabled);
}

void Win32Platform::progressClose()
{
    HWND window = currentWindow();
    if (!window) return;
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(window, WM_PROGRESS_CLOSE_REQUEST, 0, 0, SMTO_ABORTIFHUNG, kCloseTimeoutMs, &ignored);
}

WindowHandle Win32Platform::progressWindow()
{
    return currentWindow();
}

void Win32Platform::progressDetach()
{
    shownWindow.store(nullptr);
}

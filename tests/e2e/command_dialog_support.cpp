/*
 * Works the program's dialogs from outside its process, through window handles and messages. The
 * helpers that read or change a control look it up by id in its dialog and mostly go through
 * sendMessageTo, which bounds the wait so a hung program costs the driver seconds, not the run. A
 * caller first gets the dialog from waitForDialog, then passes the handle to the others. No state
 * is kept between calls.
 */
#include "tests/e2e/command_dialog_support.h"

#include <algorithm>

#include "tests/e2e/e2e_support.h"

namespace e2e {

namespace {

constexpr UINT kMessageTimeoutMs = 5000;

}  // namespace

LRESULT sendMessageTo(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Stays 0 when the send fails or times out, so a caller cannot tell that from a real 0:
    // isChecked then reads false and barPosition reads 0.
    DWORD_PTR result = 0;
    SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &result);
    return static_cast<LRESULT>(result);
}

HWND waitForDialog(DWORD processId, const std::string& caption, DWORD timeoutMs)
{
    HWND found = nullptr;
    waitUntil(
        [&] {
            // The loop does not stop at a match, so the last of several equal captions wins.
            for (HWND dialog : dialogs(processId))
                if (windowText(dialog) == caption) found = dialog;
            return found != nullptr;
        },
        timeoutMs);
    return found;
}

void clickControl(HWND dialog, int id)
{
    // Sent without waiting, so it keeps its place before the round trip's
    // message (a posted one would come after it).
    SendNotifyMessageA(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
    roundTrip(dialog);
}

void scrollBar(HWND dialog, int barId, int request, int thumb)
{
    sendMessageTo(dialog, WM_HSCROLL, MAKEWPARAM(request, thumb), reinterpret_cast<LPARAM>(GetDlgItem(dialog, barId)));
}

int barPosition(HWND dialog, int barId)
{
    return static_cast<int>(sendMessageTo(GetDlgItem(dialog, barId), SBM_GETPOS, 0, 0));
}

bool isChecked(HWND dialog, int id)
{
    return sendMessageTo(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

bool isEnabled(HWND dialog, int id)
{
    return IsWindowEnabled(GetDlgItem(dialog, id)) != FALSE;
}

std::string controlText(HWND dialog, int id)
{
    return windowText(GetDlgItem(dialog, id));
}

void setControlText(HWND dialog, int id, const std::string& text)
{
    sendMessageTo(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::vector<HWND> childDialogsTopDown(HWND dialog)
{
    std::vector<HWND> children;
    HWND child = nullptr;
    while ((child = FindWindowExA(dialog, child, "#32770", nullptr)) != nullptr) children.push_back(child);
    // FindWindowExA walks the children in z-order, which says nothing of their place on screen,
    // hence the sort by top edge.
    std::sort(children.begin(), children.end(), [](HWND a, HWND b) { return screenRect(a).top < screenRect(b).top; });
    return children;
}

RECT screenRect(HWND window)
{
    RECT r{};
    GetWindowRect(window, &r);
    return r;
}

}  // namespace e2e

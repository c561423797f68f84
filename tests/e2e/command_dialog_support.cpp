/*
 * Finds a dialog by its caption and works its controls through window messages. Reads and writes
 * with a result go through one helper with a time limit, so a hung program cannot hold the driver,
 * while clicks are sent without waiting.
 */
#include "tests/e2e/command_dialog_support.h"

#include "tests/e2e/e2e_support.h"

namespace e2e {

namespace {

constexpr UINT kMessageTimeoutMs = 5000;

LRESULT sendTo(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    // On a timeout the result stays 0, which callers see as an unchecked box or bar position 0.
    SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &result);
    return static_cast<LRESULT>(result);
}

}  // namespace

HWND waitForDialog(DWORD processId, const std::string& caption, DWORD timeoutMs)
{
    HWND found = nullptr;
    waitUntil(
        [&] {
            // If several dialogs carry the caption, the last one listed is taken.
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
    // The request goes in the low word and the thumb position in the high word, which leaves 16
    // bits for the position.
    sendTo(dialog, WM_HSCROLL, MAKEWPARAM(request, thumb), reinterpret_cast<LPARAM>(GetDlgItem(dialog, barId)));
}

int barPosition(HWND dialog, int barId)
{
    return static_cast<int>(sendTo(GetDlgItem(dialog, barId), SBM_GETPOS, 0, 0));
}

bool isChecked(HWND dialog, int id)
{
    return sendTo(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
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
    sendTo(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

}  // namespace e2e

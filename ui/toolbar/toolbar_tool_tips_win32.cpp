#include "ui/toolbar/toolbar_tool_tips_win32.h"

#include <commctrl.h>

#include <string>

#include "core/language_texts.h"
#include "platform/platform.h"
#include "platform/win32/wide_text_win32.h"

namespace {

HWND tipToolbar = nullptr;
HWND tipControl = nullptr;
HHOOK messageHook = nullptr;

bool isRelayedMouseMessage(UINT message)
{
    switch (message) {
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP: return true;
    default: return false;
    }
}

// Sees every message the thread takes from its queue. The buttons' mouse
// messages go to the tool tip control, which times and places its tips from
// them; nothing is changed on the way.
LRESULT CALLBACK relayToToolTips(int code, WPARAM removal, LPARAM lParam)
{
    // A message that is only peeked at stays in the queue and comes by again; counting removals
    // alone relays it once.
    if (code == HC_ACTION && removal == PM_REMOVE && tipControl) {
        const MSG* taken = reinterpret_cast<const MSG*>(lParam);
        if (isRelayedMouseMessage(taken->message) && taken->hwnd && IsChild(tipToolbar, taken->hwnd)) {
            MSG copy = *taken;
            SendMessageW(tipControl, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&copy));
        }
    }
    return CallNextHookEx(messageHook, code, removal, lParam);
}

void addTool(HWND toolbar, const ToolTip& tip)
{
    HWND button = GetDlgItem(toolbar, tip.button);
    if (!button) return;
    std::wstring wide = widen(text(tip.textId));
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // With TTF_IDISHWND the tool is named by the button's window handle, so no rectangle has to be
    // given or kept up to date.
    tool.uFlags = TTF_IDISHWND | (wideTextReadsRightToLeft() ? TTF_RTLREADING : 0);
    tool.hwnd = toolbar;
    tool.uId = reinterpret_cast<UINT_PTR>(button);
    // The string lives until the end of this function, which suffices because the message below is
    // sent, not posted.
    tool.lpszText = wide.data();
    SendMessageW(tipControl, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

}  // namespace

bool startToolTips(HWND toolbar, const ToolTip* tips, int count)
{
    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
    InitCommonControlsEx(&classes);
    tipToolbar = toolbar;
    tipControl = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                 CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, toolbar, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
    if (!tipControl) return false;
    for (int i = 0; i < count; ++i) addTool(toolbar, tips[i]);

    messageHook = SetWindowsHookExW(WH_GETMESSAGE, relayToToolTips, nullptr, GetCurrentThreadId());
    if (!messageHook) {
        platform().messageBox(toolbar, "Keyboad hook for Tool Tip creation failed !", "Error", Icon::Error,
                              Buttons::Ok);
        stopToolTips();
        return false;
    }
    return true;
}

// Also clears up after a start that failed halfway, and may be called twice, since each handle is
// tested and then cleared. The hook goes first so that it cannot relay to a destroyed control.
void stopToolTips()
{
    if (messageHook) UnhookWindowsHookEx(messageHook);
    messageHook = nullptr;
    if (tipControl) DestroyWindow(tipControl);
    tipControl = nullptr;
    tipToolbar = nullptr;
}

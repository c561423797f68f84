#include "shell/status_bar/status_bar_window.h"

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/app_state.h"
#include "core/config_store.h"
#include "core/language_texts.h"
#include "formats/format_handler.h"
#include "platform/win32/wide_text_win32.h"
#include "resources/resource_ids.h"
#include "shell/documents/document_kind.h"
#include "shell/frame/command_ids.h"
#include "shell/frame/frame_layout.h"
#include "shell/status_bar/status_bar_layout.h"
#include "ui/idle_animation/idle_animation_win32.h"

namespace {

constexpr int kTipField = 0;
constexpr int kLineField = 2;
// Pixels added to the tip's text width to leave space for its icon.
constexpr int kTipIconRoom = 40;
constexpr int kTipShownTicks = 3;
constexpr int kTipClearedAtTick = 2;

HICON tipIcon = nullptr;

StatusFieldWidths fieldWidths()
{
    const AppState& state = appState();
    return {state.lineFieldWidth, state.cpuFieldWidth};
}

void setParts(const std::vector<int>& parts)
{
    HWND bar = appState().statusBar;
    if (!bar) return;
    SendMessageA(bar, SB_SETPARTS, parts.size(), reinterpret_cast<LPARAM>(parts.data()));
}

int statusBarWidth()
{
    RECT client{};
    GetClientRect(appState().statusBar, &client);
    return client.right;
}

// Width of `text` in the status bar's font.
int textWidth(const char* text)
{
    HWND bar = appState().statusBar;
    HDC dc = GetDC(bar);
    // The bar's font must be selected, or the DC would measure with its default one. It is
    // deselected again before the DC is released.
    HGDIOBJ previous = SelectObject(dc, appState().statusFont);
    SIZE size{};
    const std::wstring wide = widen(text);
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
    SelectObject(dc, previous);
    ReleaseDC(bar, dc);
    return size.cx;
}

void showTip()
{
    AppState& state = appState();
    const char* tip = text(tipTextId(std::rand()));
    const TipLayout layout = tipStatusParts(statusBarWidth(), textWidth(tip) + kTipIconRoom, fieldWidths());
    if (layout.widened) {
        setParts(layout.parts);
        state.statusPartsWidened = 1;
    }
    if (!tipIcon)
        tipIcon = static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_TIP), IMAGE_ICON,
                                                GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
    setStatusField(kTipField, tip);
    SendMessageA(state.statusBar, SB_SETICON, kTipField, reinterpret_cast<LPARAM>(tipIcon));
    state.tipCountdown = kTipShownTicks;
}

// A shown tip sets the countdown to 3. The first tick lowers it to 2, the second clears the field
// and leaves 1, and the third reaches 0 and shows the next tip. So a tip stands for two intervals
// and the field is blank for one.
void onTipTick()
{
    AppState& state = appState();
    if (state.tipCountdown > 0) {
        if (state.tipCountdown == kTipClearedAtTick) {
            setStatusField(kTipField, "");
            SendMessageA(state.statusBar, SB_SETICON, kTipField, 0);
            if (state.statusPartsWidened) {
                layoutStatusBar();
                state.statusPartsWidened = 0;
            }
        }
        --state.tipCountdown;
    }
    // Not an else branch: the tick that brings the countdown to 0 shows the next tip at once.
    if (state.tipCountdown == 0) showTip();
}

void onIdleTick(HWND frame)
{
    const AppState& state = appState();
    // The running check keeps later ticks from starting a second animation.
    if (switchOn("_CNF_ASK_9") && !state.animationRunning) startIdleAnimation(frame);
}

bool isClick(UINT code)
{
    return code == NM_CLICK || code == NM_DBLCLK || code == NM_RCLICK || code == NM_RDBLCLK;
}

bool isRightClick(UINT code)
{
    return code == NM_RCLICK || code == NM_RDBLCLK;
}

void toggleLineDisplay()
{
    AppState& state = appState();
    // Counting needs a selected line, an open source and its reader; otherwise the click leaves
    // the field as it is.
    if (state.selectedLine < 0 || !state.sourceOpen || !state.sourceReader) return;
    setStatusField(kLineField, "counting...");
    // The count blocks this thread: the field shows the word meanwhile.
    UpdateWindow(state.statusBar);
    const int count = state.sourceReader->countRecordsInLines(state.selectedLine, state.sourcePath);
    state.lineDisplayToggle = !state.lineDisplayToggle;
    if (state.lineDisplayToggle) {
        showSelectedLine(state.selectedLine);
        return;
    }
    char display[32];
    std::snprintf(display, sizeof display, "->%d<-", count);
    setStatusField(kLineField, display);
}

}  // namespace

void setUpStatusBar()
{
    AppState& state = appState();
    if (!state.statusBar) return;
    std::srand(GetTickCount());
    state.statusFont = CreateFontW(14, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, wideTextCharset(), OUT_DEFAULT_PRECIS,
                                   CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Arial CE");
    SendMessageA(state.statusBar, WM_SETFONT, reinterpret_cast<WPARAM>(state.statusFont), TRUE);
    state.cpuFieldWidth = textWidth("CPU: 100% ");
    state.lineFieldWidth = textWidth("Ln: 9999___");
    layoutStatusBar();
}

void layoutStatusBar()
{
    // Uses the stored client width and field widths, so it can be called again after each size
    // change.
    setParts(normalStatusParts(appState().clientWidth, fieldWidths()));
}

// Also destroys the tip icon. The bar must not draw with either afterwards; both handles become
// null, so a repeated call does nothing.
void releaseStatusBarFont()
{
    AppState& state = appState();
    if (state.statusFont) DeleteObject(state.statusFont);
    state.statusFont = nullptr;
    if (tipIcon) DestroyIcon(tipIcon);
    tipIcon = nullptr;
}

void setStatusField(int field, const std::string& text, UINT style)
{
    HWND bar = appState().statusBar;
    if (!bar) return;
    const UINT reading = wideTextReadsRightToLeft() ? SBT_RTLREADING : 0;
    // The widened text is a temporary that lasts until SendMessageW returns, which is long enough
    // because the call waits for the bar to handle the message.
    SendMessageW(bar, SB_SETTEXTW, field | style | reading, reinterpret_cast<LPARAM>(widen(text).c_str()));
}

void showSelectedLine(int line)
{
    char display[32];
    std::snprintf(display, sizeof display, "Ln: %d", line);
    setStatusField(kLineField, display);
}

void clearLineDisplay()
{
    setStatusField(kLineField, "");
}

void onFrameTimer(HWND frame, UINT_PTR timer)
{
    // Any tick of either timer marks the frame idle, until resetIdleDetection clears the flag.
    appState().idleFlag = 1;
    if (timer == kTipTimer) onTipTick();
    if (timer == kIdleTimer) onIdleTick(frame);
}

void resetIdleDetection(HWND frame)
{
    appState().idleFlag = 0;
    // Setting a timer with an id already in use on this window restarts its interval instead of
    // adding a second timer.
    SetTimer(frame, kIdleTimer, kIdleTimerMs, nullptr);
}

void onStatusBarNotify(HWND frame, const NMHDR& notification)
{
    if (!isClick(notification.code)) return;
    POINT cursor{};
    GetCursorPos(&cursor);
    ScreenToClient(frame, &cursor);
    const int field = statusFieldAt(cursor.x, appState().clientWidth, fieldWidths());
    if (field == 0) {
        PostMessageA(frame, WM_COMMAND, IDM_TIP_OF_THE_DAY, 0);
    } else if (field == 2) {
        if (isRightClick(notification.code)) {
            if (anyDocumentOpen(appState())) PostMessageA(frame, WM_COMMAND, IDM_SUBTITLE_INFORMATION, 0);
        } else {
            toggleLineDisplay();
        }
    }
}

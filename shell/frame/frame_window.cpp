/*
 * Runs the main frame window: it creates the menu, the MDI client and the toolbar, shares out the
 * client area, routes commands and cleans up at the end. The window procedure passes messages to
 * FrameWindow::handle, which picks a method or falls back to DefFrameProcW. The window handles and
 * client size live in the shared AppState, where the layout and command code read them. A command
 * goes first to the frame's table and, if unknown there, to the active document window. Closing
 * may ask a question; the actual clean-up happens in onDestroy.
 */
#include "shell/frame/frame_window.h"

#include "shell/frame/frame_layout.h"

#include <algorithm>
#include <string>

#include "core/app_state.h"
#include "core/config_store.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/text_ids.h"
#include "formats/standard_file.h"
#include "platform/win32/wide_text_win32.h"
#include "shell/documents/document_window.h"
#include "shell/documents/source_reader.h"
#include "shell/file_commands/open_dialog_settings.h"
#include "shell/frame/command_dispatch_win32.h"
#include "shell/frame/command_ids.h"
#include "shell/frame/command_rows.h"
#include "shell/frame/frame_menu_win32.h"
#include "shell/frame/window_class_names.h"
#include "shell/status_bar/cpu_meter_win32.h"
#include "shell/status_bar/status_bar_window.h"
#include "ui/idle_animation/idle_animation_win32.h"
#include "ui/toolbar/toolbar_dialog.h"
#include "win32/help_win32.h"
#include "win32/window_base_win32.h"

namespace {

class FrameWindow {
public:
    explicit FrameWindow(HWND window) : window_(window) {}
    static FrameWindow* attach(HWND window) { return new FrameWindow(window); }
    static LRESULT byDefault(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        return DefFrameProcW(window, nullptr, message, wParam, lParam);
    }

    LRESULT handle(UINT message, WPARAM wParam, LPARAM lParam);

private:
    void onCreate(const CREATESTRUCTW& creation);
    void onMove();
    void onSize(WPARAM kind, LPARAM size);
    void onClose();
    void onDestroy();
    void onTimer(UINT_PTR timer);
    void onSetCursor();
    LRESULT onCommand(WPARAM wParam, LPARAM lParam);
    LRESULT byDefault(UINT message, WPARAM wParam, LPARAM lParam);

    void placeToolbar();
    void storeRectangle();
    void deleteWorkFiles();

    HWND window_;
};

LRESULT FrameWindow::handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: onCreate(*reinterpret_cast<CREATESTRUCTW*>(lParam)); return 0;
    case WM_DESTROY: onDestroy(); return 0;
    case WM_MOVE: onMove(); return 0;
    case WM_SIZE: onSize(wParam, lParam); return 0;
    case WM_CLOSE: onClose(); return 0;
    // The message only serves as a sign of mouse activity here; the default still has to run, as
    // it sets the cursor.
    case WM_SETCURSOR: onSetCursor(); return byDefault(message, wParam, lParam);
    case WM_HELP: openHelpContents(window_); return TRUE;
    case WM_TIMER: onTimer(wParam); return 0;
    case WM_NOTIFY:
        if (reinterpret_cast<const NMHDR*>(lParam)->idFrom == kStatusBarId) {
            onStatusBarNotify(window_, *reinterpret_cast<const NMHDR*>(lParam));
            return 0;
        }
        return byDefault(message, wParam, lParam);
    case WM_QUERYENDSESSION:
        // Returning FALSE refuses the end of the Windows session.
        if (!documentWindowsAllowEndSession()) return FALSE;
        return byDefault(message, wParam, lParam);
    case WM_COMMAND: return onCommand(wParam, lParam);
    default: return byDefault(message, wParam, lParam);
    }
}

LRESULT FrameWindow::byDefault(UINT message, WPARAM wParam, LPARAM lParam)
{
    // An MDI frame needs DefFrameProcW with the client's handle in place of DefWindowProc; until
    // onCreate has made the client, the handle passed is the one AppState starts with.
    return DefFrameProcW(window_, appState().mdiClient, message, wParam, lParam);
}

void FrameWindow::onCreate(const CREATESTRUCTW& creation)
{
    AppState& state = appState();
    state.frame = window_;
    // The high word of the base units is the height, the low word the width.
    state.dialogUnitHeight = HIWORD(GetDialogBaseUnits());
    SetWindowTextW(window_, widen(state.titleText).c_str());

    outputPaths();
    // Known from the start, so that the exit removes work files an earlier
    // run may have left even when no file was opened this time.
    standardPaths();

    SetMenu(window_, buildFrameMenu(creation.hInstance));
    DrawMenuBar(window_);
    fillOpenDialogSettings(window_);

    CLIENTCREATESTRUCT client{};
    // With no window menu given, Windows adds no list of open documents to the menu bar.
    client.hWindowMenu = nullptr;
    // Windows numbers the document windows upward from here: 5000, 5001 and so on. Command ids
    // must stay clear of that range.
    client.idFirstChild = kFirstDocumentId;
    // The 100 x 100 size is provisional; onSize gives the client its real place when the first
    // WM_SIZE arrives.
    state.mdiClient = CreateWindowExW(0, L"MDICLIENT", nullptr, WS_CHILD | WS_CLIPCHILDREN | WS_VISIBLE, 0, 0, 100, 100,
                                      window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kMdiClientId)),
                                      creation.hInstance, &client);

    SetTimer(window_, kTipTimer, kTipTimerMs, nullptr);
    SetTimer(window_, kIdleTimer, kIdleTimerMs, nullptr);
    state.toolbarWindow = createToolbar(window_, commandOfButton, OPEN_DROPPED_FILE);

    // The logo closes itself two seconds after this command.
    if (state.logoWindow) SendMessageA(state.logoWindow, WM_COMMAND, IDOK, 0);
    // Posted, so the tip opens from the message loop once creation is finished and not in the
    // middle of WM_CREATE.
    if (switchOn("_CNF_ASK_12")) PostMessageA(window_, WM_COMMAND, IDM_TIP_OF_THE_DAY, 0);
}

void FrameWindow::placeToolbar()
{
    const AppState& state = appState();
    // Sizes and moves can arrive before the toolbar exists or after onDestroy has cleared it.
    if (!state.toolbarWindow) return;
    // A child of the frame: the top strip of the client area.
    MoveWindow(state.toolbarWindow, 0, 0, state.clientWidth, kToolbarStripHeight, TRUE);
}

void FrameWindow::onMove()
{
    placeToolbar();
}

void FrameWindow::onSize(WPARAM kind, LPARAM size)
{
    AppState& state = appState();
    // A status bar control fits itself to its parent when it receives WM_SIZE.
    if (state.statusBar) SendMessageA(state.statusBar, WM_SIZE, kind, size);
    // Stored before the layout calls below, since placeToolbar takes its width from here.
    state.clientWidth = LOWORD(size);
    state.clientHeight = HIWORD(size);
    if (state.mdiClient)
        MoveWindow(state.mdiClient, 0, kToolbarStripHeight, state.clientWidth, documentAreaHeight(state.clientHeight),
                   TRUE);
    layoutStatusBar();
    layoutDocumentWindows();
    placeToolbar();
}

void FrameWindow::onClose()
{
    const AppState& state = appState();
    // This setting skips the question, so modified output is dropped without asking.
    if (configGet("_CNF_ASK_1")[0] == '1') {
        DestroyWindow(window_);
        return;
    }
    // One question covers both outputs; No leaves the frame open and nothing has been released
    // yet.
    if (state.outputModified || state.output2Modified) {
        if (showTextMessage(window_, kTextExitQuestion, kTextExitQuestionCaption, Icon::Question, Buttons::YesNo) ==
            Answer::No)
            return;
    }
    DestroyWindow(window_);
}

void FrameWindow::storeRectangle()
{
    RECT outer{};
    if (IsIconic(window_)) {
        // A minimised frame sits far off the screen; keep where it will come back.
        WINDOWPLACEMENT placement{};
        placement.length = sizeof placement;
        GetWindowPlacement(window_, &placement);
        outer = placement.rcNormalPosition;
    } else {
        // A maximised frame is stored at its full outer size; that width is what lets placeFrame
        // recognise it and open it maximised next time.
        GetWindowRect(window_, &outer);
    }
    storeFrameRectangle({outer.left, outer.top, outer.right, outer.bottom});
}

void FrameWindow::deleteWorkFiles()
{
    const AppState& state = appState();
    // Paths that were never set are empty and skipped.
    for (const std::string* path :
         {&state.outputPath, &state.output2Path, &state.standardFile1, &state.standardFile2, &state.headerFile})
        if (!path->empty()) removeFile(*path);
}

void FrameWindow::onDestroy()
{
    AppState& state = appState();
    // The timers stop before the parts their ticks work on are taken down.
    KillTimer(window_, kTipTimer);
    KillTimer(window_, kIdleTimer);
    stopCpuMeter();
    releaseStatusBarFont();

    // The window handle is still valid during WM_DESTROY, so its rectangle can be read here.
    storeRectangle();
    deleteWorkFiles();
    stopIdleAnimation();
    closeToolbar();
    // Cleared so that placeToolbar and showCommandAvailability skip the toolbar from now on.
    state.toolbarWindow = nullptr;
    freeTexts();

    releaseSourceReader();
    deleteMenuPictures();
    // Ends the message loop; without it the process would go on running with no window.
    PostQuitMessage(0);
}

void FrameWindow::onTimer(UINT_PTR timer)
{
    onFrameTimer(window_, timer);
}

void FrameWindow::onSetCursor()
{
    resetIdleDetection(window_);
}

LRESULT FrameWindow::onCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word is the command id; for controls the high word carries a notification code.
    const int id = LOWORD(wParam);
    // True also for a command its gate held back, so that one stops here.
    if (carryOutFrameCommand(window_, id, lParam)) return 0;
    HWND active = reinterpret_cast<HWND>(SendMessageA(appState().mdiClient, WM_MDIGETACTIVE, 0, 0));
    if (active && IsWindow(active)) SendMessageA(active, WM_COMMAND, wParam, lParam);
    // The default must still see the message, as it activates the document window whose number was
    // chosen.
    return byDefault(WM_COMMAND, wParam, lParam);
}

}  // namespace

LRESULT CALLBACK frameWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    return windowProcedure<FrameWindow>(window, message, wParam, lParam);
}

// WM_CREATE, and with it the whole of onCreate, runs before this returns. The style lacks
// WS_VISIBLE, so the frame starts hidden, and placement.maximised is not applied here: showing and
// maximising are left to the caller.
HWND createFrameWindow(HINSTANCE instance, const FramePlacement& placement)
{
    return CreateWindowExW(0, widen(kFrameClass).c_str(), L"Sublira", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                           placement.x, placement.y, placement.width, placement.height, nullptr, nullptr, instance,
                           nullptr);
}

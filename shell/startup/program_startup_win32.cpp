#include "shell/startup/program_startup_win32.h"

#include <commctrl.h>

#include <string>

#include "core/app_state.h"
#include "core/config_store.h"
#include "core/language_setup.h"
#include "core/language_texts.h"
#include "core/messages.h"
#include "core/product.h"
#include "core/text_ids.h"
#include "platform/win32/win32_platform.h"
#include "resources/resource_ids.h"
#include "shell/frame/frame_layout.h"
#include "shell/frame/frame_placement.h"
#include "shell/frame/frame_window.h"
#include "shell/frame/window_class_names.h"
#include "shell/startup/startup_dialogs_win32.h"
#include "shell/startup/window_classes_win32.h"
#include "shell/status_bar/cpu_meter_win32.h"
#include "shell/status_bar/status_bar_window.h"

namespace {

void initialiseCommonControls()
{
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    // ICC_BAR_CLASSES registers the status bar class, without which createStatusBar would fail.
    controls.dwICC = ICC_WIN95_CLASSES | ICC_BAR_CLASSES | ICC_PROGRESS_CLASS | ICC_TAB_CLASSES;
    InitCommonControlsEx(&controls);
}

// A second start brings the running frame to the front.
bool bringRunningInstanceForward()
{
    HWND running = FindWindowA(kFrameClass, nullptr);
    if (!running) return false;
    // SetForegroundWindow alone would leave a minimised frame minimised.
    if (IsIconic(running)) ShowWindow(running, SW_RESTORE);
    SetForegroundWindow(running);
    return true;
}

// Two separate starts of the upgrade checker; it is never waited for.
void startUpgradeCheck()
{
    if (!switchOn("_CNF_ASK_11")) return;
    const std::string checker = appState().installFolder + "\\upgrade.exe";
    platform().shellOpen(checker, "1");
    platform().shellOpen(checker, "2");
}

HWND createStatusBar(HINSTANCE instance, HWND frame)
{
    return CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0, 0, frame,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(kStatusBarId)), instance, nullptr);
}

int runMessageLoop(HWND frame)
{
    HACCEL shortcuts = LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDA_FRAME));
    MSG message{};
    // GetMessageW gives 0 for WM_QUIT and -1 for an error, so the test "> 0" ends the loop on
    // both.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        // MDI keys such as Ctrl+F4 are tried first, then the frame's shortcuts. A message that
        // either one translates is finished and must not be dispatched as well.
        if (TranslateMDISysAccel(appState().mdiClient, &message)) continue;
        if (shortcuts && TranslateAcceleratorW(frame, shortcuts, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // WM_QUIT carries the exit code in wParam.
    return static_cast<int>(message.wParam);
}

}  // namespace

int runProgram(HINSTANCE instance, int showCommand)
{
    static Win32Platform win32(instance, kProductKey);
    installPlatform(&win32);
    initialiseCommonControls();
    if (bringRunningInstanceForward()) return 0;

    languageSetup(nullptr, LanguageSetupMode::LoadStartupSettings);
    loadTexts();
    startUpgradeCheck();
    showStartupDialogs(instance);

    if (!registerFrameClass(instance)) {
        showMessage(nullptr, text(kTextNeedsWindowsNt), kTextErrorCaption, Icon::Error, Buttons::Ok);
        return 0;
    }
    registerDocumentClasses(instance);

    const FramePlacement placement =
        placeFrame(storedFrameRectangle(), GetSystemMetrics(SM_CXFULLSCREEN), GetSystemMetrics(SM_CYFULLSCREEN));
    HWND frame = createFrameWindow(instance, placement);
    if (!frame) return 0;
    AppState& state = appState();
    state.statusBar = createStatusBar(instance, frame);
    // The status bar takes its place along the bottom edge from this message.
    SendMessageA(state.statusBar, WM_SIZE, 0, 0);

    ShowWindow(frame, placement.maximised ? SW_SHOWMAXIMIZED : showCommand);
    UpdateWindow(frame);
    setUpStatusBar();
    startCpuMeter();

    return runMessageLoop(frame);
}

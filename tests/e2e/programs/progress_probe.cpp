// Runs the operation frame's progress window the way a command does, so the
// end-to-end tests can watch it from outside:
//   progress_probe.exe LANGUAGE_FILE [STEP_PAUSE_MS]
// loads the language file, starts the progress window, reports 0-100 % in
// steps of 10 with a pause after each, finishes with text 0025, and then
// waits until the user closes the window with OK. Exit code 0 when the
// window was seen and closed, 1 on a usage error, 2 when no window appeared.
#include <windows.h>
#include <commctrl.h>

#include <cstdlib>

#include "operations/operation_frame.h"
#include "platform/win32/win32_platform.h"
#include "shell/app_state.h"
#include "shell/language_texts.h"

namespace {

constexpr unsigned kDefaultStepPauseMs = 50;

// Serves whatever arrives for this thread while waiting for the progress
// window's own thread to let it go.
void pumpUntilProgressWindowCloses()
{
    while (platform().progressWindow()) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    if (__argc < 2) return 1;
    const unsigned stepPause =
        __argc > 2 ? static_cast<unsigned>(std::atoi(__argv[2])) : kDefaultStepPauseMs;

    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
    Win32Platform win32(instance);
    installPlatform(&win32);
    appState().languageFilePath = __argv[1];
    loadTexts();

    startProgressWindow();
    if (!platform().progressWindow()) return 2;
    for (unsigned percent = 0; percent <= 100; percent += 10) {
        reportProgress(percent);
        platform().sleepMs(stepPause);
    }
    finishProgress(text(25));
    pumpUntilProgressWindowCloses();
    return 0;
}

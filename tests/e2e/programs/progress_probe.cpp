// Runs the operation frame's progress window the way the commands do, so the
// end-to-end tests can watch it from outside:
//   progress_probe.exe LANGUAGE_FILE [MODE [STEP_PAUSE_MS]]
// (or the same in PROBE_ARG1, PROBE_ARG2, PROBE_ARG3, see probe_arguments.h)
// MODE "finish" (the default): one run reports 0-100 % in steps of 10 with a
//   pause after each, finishes with text 0025 and then waits until the user
//   closes the window with OK.
// MODE "two": two runs one after the other, the first finished with the
//   status "first run", the second with text 0025, both left open (as when
//   the user starts the next command before closing the last window); waits
//   until the handle is cleared and checks that no window is still open.
// MODE "close": one run that the probe closes itself after 50 %, as a
//   cancelled command does.
// MODE "convert": a real conversion through the frame, as the convert
//   command runs it: a MicroDVD standard file of 20,000 records is written
//   as MPL2 at 25 frames per second with the progress window, into the file
//   named by PROBE_ARG4; waits until the user closes the window with OK.
//   Exit code 6 when the writer left no result, 7 when it kept the handle of
//   its finished window.
// Exit code 0 on success, 1 on a usage error, 2 when no window appeared,
// 4 when the handle was cleared while a progress window was still shown,
// 5 when a close request left the window shown or the handle set.
#include <windows.h>
#include <commctrl.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "core/app_state.h"
#include "core/language_setup.h"
#include "core/language_texts.h"
#include "core/operation_frame.h"
#include "core/product.h"
#include "formats/format_handler.h"
#include "formats/standard_file.h"
#include "platform/win32/win32_platform.h"
#include "tests/e2e/programs/probe_arguments.h"

namespace {

constexpr unsigned kDefaultStepPauseMs = 50;

// Serves whatever arrives for this thread while waiting for the progress
// windows' own threads to let go of the handle.
void pumpUntilHandleCleared()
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

// One command's progress from 0 to `lastPercent`; the window it ran in.
HWND runProgress(unsigned lastPercent, unsigned stepPause)
{
    startProgressWindow();
    HWND window = platform().progressWindow();
    for (unsigned percent = 0; window && percent <= lastPercent; percent += 10) {
        reportProgress(percent);
        platform().sleepMs(stepPause);
    }
    return window;
}

int finishedRun(unsigned stepPause)
{
    if (!runProgress(100, stepPause)) return 2;
    finishProgress(text(25));
    pumpUntilHandleCleared();
    return 0;
}

int twoRuns(unsigned stepPause)
{
    HWND first = runProgress(100, stepPause);
    if (!first) return 2;
    finishProgress("first run");
    HWND second = runProgress(100, stepPause);
    if (!second) return 2;
    finishProgress(text(25));
    pumpUntilHandleCleared();
    return IsWindowVisible(first) || IsWindowVisible(second) ? 4 : 0;
}

int closedRun(unsigned stepPause)
{
    HWND window = runProgress(50, stepPause);
    if (!window) return 2;
    platform().progressClose();
    return platform().progressWindow() || IsWindowVisible(window) ? 5 : 0;
}

BOOL CALLBACK countShownDialog(HWND window, LPARAM count)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char className[16] = {};
    GetClassNameA(window, className, sizeof className);
    if (process == GetCurrentProcessId() && IsWindowVisible(window) && std::string(className) == "#32770")
        ++*reinterpret_cast<int*>(count);
    return TRUE;
}

// The writer forgets its finished window (it stays until the user's OK), so
// the probe waits for its own dialogs to go instead of for the handle.
void pumpWhileProgressWindowsShown()
{
    for (;;) {
        int shown = 0;
        EnumWindows(countShownDialog, reinterpret_cast<LPARAM>(&shown));
        if (shown == 0) return;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
    }
}

int convertedRun(const std::string& outputFile)
{
    standardPaths();
    const std::string standard = appState().standardFile1;
    {
        File file(standard, "wb");
        for (int record = 0; record < 20000; ++record)
            file.write(formatStandardLine(record * 50 + 25, record * 50 + 60, "Line|two\r\n"));
    }
    const std::unique_ptr<FormatHandler> writer = createWriterHandler(Mpl2);
    conversionFactor = 25.0f;
    writer->write(standard, outputFile, 0, 1, 0);
    if (platform().progressWindow()) return 7;  // the finished window must be forgotten
    pumpWhileProgressWindowsShown();
    return appState().outputModified == 1 ? 0 : 6;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    const std::vector<std::string> arguments = probeArguments();
    if (arguments.empty()) return 1;
    const std::string mode = arguments.size() > 1 ? arguments[1] : "finish";
    const unsigned stepPause = arguments.size() > 2 ? static_cast<unsigned>(std::atoi(arguments[2].c_str()))
                                                    : kDefaultStepPauseMs;

    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&controls);
    Win32Platform win32(instance, kProductKey);
    installPlatform(&win32);
    appState().languageFilePath = arguments[0];
    loadTexts();

    if (mode == "finish") return finishedRun(stepPause);
    if (mode == "two") return twoRuns(stepPause);
    if (mode == "close") return closedRun(stepPause);
    if (mode == "convert" && arguments.size() > 3) return convertedRun(arguments[3]);
    return 1;
}

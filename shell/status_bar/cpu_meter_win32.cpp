#include "shell/status_bar/cpu_meter_win32.h"

#include <windows.h>
#include <commctrl.h>

#include "core/app_state.h"
#include "shell/status_bar/status_bar_layout.h"

namespace {

constexpr int kCpuField = 1;
constexpr DWORD kReadingIntervalMs = 1200;
constexpr DWORD kStopWaitMs = 2000;
constexpr DWORD kStatusTextTimeoutMs = 1000;
constexpr int kStateStarting = -1;
constexpr int kStateSourceChosen = 0;
constexpr int kStateRunning = 1;
constexpr int kStateStopping = 99;

HANDLE meterThread = nullptr;
HANDLE stopRequested = nullptr;

// Joins the two 32-bit halves: high 1 and low 5 give 4294967301.
unsigned long long totalOf(const FILETIME& time)
{
    return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
}

bool readProcessorTimes(ProcessorTimes& times)
{
    FILETIME idle{}, kernel{}, user{};
    if (!GetSystemTimes(&idle, &kernel, &user)) return false;
    times = {totalOf(idle), totalOf(kernel), totalOf(user)};
    return true;
}

void showLoad(int percent)
{
    HWND bar = appState().statusBar;
    if (!bar) return;
    const std::string text = cpuMeterText(percent);
    const WPARAM part = kCpuField | (cpuMeterRaised(percent) ? SBT_POPOUT : 0);
    // A timed send: the user-interface thread may be busy with a command's
    // work, or waiting for this thread at shutdown.
    DWORD_PTR result = 0;
    SendMessageTimeoutA(bar, SB_SETTEXTA, part, reinterpret_cast<LPARAM>(text.c_str()), SMTO_ABORTIFHUNG | SMTO_BLOCK,
                        kStatusTextTimeoutMs, &result);
}

DWORD WINAPI meterLoop(LPVOID)
{
    AppState& state = appState();
    ProcessorTimes previous;
    for (;;) {
        if (state.cpuMeterState == kStateStopping) return 0;
        if (state.cpuMeterState < 0) {
            // The first reading only sets the start of the first interval.
            if (!readProcessorTimes(previous)) return 0;
            state.cpuMeterState = kStateSourceChosen;
        } else {
            ProcessorTimes now;
            if (!readProcessorTimes(now)) return 0;
            int expected = kStateSourceChosen;
            // Moves only 0 to 1. A plain store could overwrite a 99 that stopCpuMeter set during
            // the reading.
            state.cpuMeterState.compare_exchange_strong(expected, kStateRunning);
            if (state.cpuMeterState == kStateStopping) return 0;
            showLoad(processorLoadPercent(previous, now));
            previous = now;
        }
        // Serves as both the pause between readings and the stop signal, so a stop need not wait
        // out the 1200 ms.
        if (WaitForSingleObject(stopRequested, kReadingIntervalMs) == WAIT_OBJECT_0) return 0;
    }
}

}  // namespace

void startCpuMeter()
{
    // A second call while the meter is running changes nothing.
    if (meterThread) return;
    appState().cpuMeterState = kStateStarting;
    // Manual reset: once set, the event stays set, even if the thread is not yet waiting on it.
    stopRequested = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    meterThread = CreateThread(nullptr, 0, meterLoop, nullptr, 0, nullptr);
}

void stopCpuMeter()
{
    appState().cpuMeterState = kStateStopping;
    if (stopRequested) SetEvent(stopRequested);
    if (meterThread) {
        // Messages the thread sends meanwhile are answered, so it cannot
        // stall on the status bar while this thread waits for it.
        const DWORD start = GetTickCount();
        for (;;) {
            const DWORD waited = GetTickCount() - start;
            if (waited >= kStopWaitMs) break;
            const DWORD result =
                MsgWaitForMultipleObjects(1, &meterThread, FALSE, kStopWaitMs - waited, QS_SENDMESSAGE);
            if (result != WAIT_OBJECT_0 + 1) break;
            MSG message;
            PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
        }
        CloseHandle(meterThread);
        meterThread = nullptr;
    }
    if (stopRequested) CloseHandle(stopRequested);
    stopRequested = nullptr;
}

#include "tests/e2e/help_viewer.h"

#include <cstdlib>

namespace e2e {

namespace {

constexpr int kViewerText = 0x701;  // the viewer's rich-text pane

HelpCall lastHelpCall;

// The request the system's help call sends (its strings follow it).
struct HelpRequest {
    WORD size;
    WORD command;
    LONG data;
    LONG reserved;
    // Both are byte offsets from the start of the request, and zero means that there is no such
    // string. The request is 16 bytes long, so a string right behind it has the offset 16.
    WORD fileAt;
    WORD dataAt;
};

LRESULT CALLBACK standInProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_COPYDATA) return DefWindowProcA(window, message, wParam, lParam);
    const auto* copy = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    // A block too short for the request is refused with 0 and leaves the record as it was.
    if (!copy->lpData || copy->cbData < sizeof(HelpRequest)) return 0;
    const auto* request = static_cast<const HelpRequest*>(copy->lpData);
    const char* bytes = static_cast<const char*>(copy->lpData);
    lastHelpCall.arrived = true;
    lastHelpCall.command = request->command;
    lastHelpCall.file = request->fileAt ? bytes + request->fileAt : "";
    lastHelpCall.data = request->dataAt ? bytes + request->dataAt : "";
    lastHelpCall.number = request->data;
    return 1;
}

}  // namespace

StandInViewer::StandInViewer()
{
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = standInProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kViewerClass;
    RegisterClassA(&windowClass);
    window_ = CreateWindowA(kViewerClass, "stand-in viewer", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
    lastHelpCall = HelpCall{};
}

StandInViewer::~StandInViewer()
{
    // The window goes first because a class cannot be unregistered while a window of it exists.
    DestroyWindow(window_);
    UnregisterClassA(kViewerClass, GetModuleHandleA(nullptr));
}

bool StandInViewer::waitForCall(DWORD timeoutMs)
{
    return waitUntil(
        [] {
            // A message sent from another process is delivered only while this thread looks for
            // messages; without the loop the sender would hang and nothing would arrive.
            MSG message;
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
            return lastHelpCall.arrived;
        },
        timeoutMs);
}

const HelpCall& StandInViewer::lastCall() const
{
    return lastHelpCall;
}

std::string installedHelpFile()
{
    return productFolder() + "\\help.hlp";
}

HWND visibleViewerWindow()
{
    HWND found = nullptr;
    // The search goes on after a match, so with several viewers the last one found is returned.
    for (HWND window = FindWindowExA(nullptr, nullptr, kViewerClass, nullptr); window;
         window = FindWindowExA(nullptr, window, kViewerClass, nullptr))
        if (IsWindowVisible(window) && GetDlgItem(window, kViewerText)) found = window;
    return found;
}

std::string topicText(HWND viewer)
{
    HWND text = GetDlgItem(viewer, kViewerText);
    return text ? windowText(text) : std::string();
}

HWND waitForTopic(const std::string& title, DWORD timeoutMs)
{
    HWND viewer = nullptr;
    waitUntil(
        [&] {
            viewer = visibleViewerWindow();
            return viewer && topicText(viewer).rfind(title, 0) == 0;
        },
        timeoutMs);
    // Tested again because after a timeout viewer may still hold a window that shows another
    // topic. The title need only be the beginning of the text.
    return viewer && topicText(viewer).rfind(title, 0) == 0 ? viewer : nullptr;
}

void endAllViewers()
{
    // A stand-in viewer of the driver itself is left alone.
    HWND window = nullptr;
    while ((window = FindWindowExA(nullptr, window, kViewerClass, nullptr)) != nullptr) {
        if (processOf(window) == GetCurrentProcessId()) continue;
        HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processOf(window));
        // Skipping moves on to the next window; starting over here would find the same one without
        // end.
        if (!process) continue;
        TerminateProcess(process, 0);
        // The process and its window must both be gone before the search restarts, or it could
        // find the dying window again.
        WaitForSingleObject(process, kDefaultTimeoutMs);
        CloseHandle(process);
        waitUntilGone(window);
        window = nullptr;  // start again: the list of windows has changed
    }
}

void holdForScreenshot()
{
    char pause[16] = {};
    // Without the variable the call returns 0 and there is no pause; "1500" holds the screen for
    // one and a half seconds.
    if (GetEnvironmentVariableA("SUBLIRA_SCENE_PAUSE_MS", pause, sizeof pause))
        Sleep(static_cast<DWORD>(std::atoi(pause)));
}

bool pressF1(HWND window)
{
    SetForegroundWindow(window);
    // Gives up after two seconds, so that F1 is not sent to some other window.
    if (!waitUntil([&] { return GetForegroundWindow() == window; }, 2000)) return false;
    INPUT keys[2] = {};
    for (INPUT& key : keys) {
        key.type = INPUT_KEYBOARD;
        key.ki.wVk = VK_F1;
    }
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    return SendInput(2, keys, sizeof(INPUT)) == 2;
}

}  // namespace e2e

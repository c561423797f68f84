#include "tests/e2e/help_viewer.h"

#include <cstdlib>

namespace e2e {

namespace {

constexpr int kViewerText = 0x701;  // the viewer's rich-text pane

}  // namespace

std::string installedHelpFile()
{
    return productFolder() + "\\help.hlp";
}

HWND visibleViewerWindow()
{
    HWND found = nullptr;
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
    waitUntil([&] {
        viewer = visibleViewerWindow();
        return viewer && topicText(viewer).rfind(title, 0) == 0;
    }, timeoutMs);
    return viewer && topicText(viewer).rfind(title, 0) == 0 ? viewer : nullptr;
}

void endAllViewers()
{
    // A stand-in viewer of the driver itself is left alone.
    HWND window = nullptr;
    while ((window = FindWindowExA(nullptr, window, kViewerClass, nullptr)) != nullptr) {
        if (processOf(window) == GetCurrentProcessId()) continue;
        HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processOf(window));
        if (!process) continue;
        TerminateProcess(process, 0);
        WaitForSingleObject(process, kDefaultTimeoutMs);
        CloseHandle(process);
        waitUntilGone(window);
        window = nullptr;  // start again: the list of windows has changed
    }
}

void holdForScreenshot()
{
    char pause[16] = {};
    if (GetEnvironmentVariableA("SUBLIRA_SCENE_PAUSE_MS", pause, sizeof pause))
        Sleep(static_cast<DWORD>(std::atoi(pause)));
}

bool pressF1(HWND window)
{
    SetForegroundWindow(window);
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

// Stands in for the AVI player in the end-to-end tests and keeps its side of
// the exchange: it reads the line text, finds the window captioned for it,
// stores a position and sends the keep-alive and the answer. What it does is
// read from SUBLIRA_STAND_IN_PLAYER, inherited from Sublira:
//   "answer TPOS FRAME"      stores both values, one keep-alive, the answer
//   "late TPOS FRAME"        keep-alives every 4 s for 24 s, then the answer
//   "store TPOS FRAME"       stores both values and falls silent
//   "silent"                 never answers
//   "crash"                  ends at once with a failure code
// A value given as "-" is not stored. Each start leaves the line text it
// read in the value _STAND_IN_PLAYER_LINE_.
#include <windows.h>

#include <sstream>
#include <string>

#include "core/product.h"
#include "video/player_link/player_protocol.h"

namespace {

std::string productValue(const char* name)
{
    char buffer[261] = {};
    DWORD size = sizeof buffer - 1;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kProductKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return {};
    RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size);
    RegCloseKey(key);
    return buffer;
}

void setProductValue(const char* name, const std::string& value)
{
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, kProductKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr) !=
        ERROR_SUCCESS)
        return;
    RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size()));
    RegCloseKey(key);
}

HWND findWaitingWindow(DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    for (;;) {
        if (HWND found = FindWindowA(nullptr, kPlayerWaitCaption)) return found;
        if (GetTickCount() - start >= timeoutMs) return nullptr;
        Sleep(25);
    }
}

void storePosition(const std::string& tpos, const std::string& frame)
{
    if (tpos != "-") setProductValue(kPlayerTposValue, tpos);
    if (frame != "-") setProductValue(kPlayerFrameValue, frame);
}

// Waits until the window is gone (at most a minute), as a player left open.
void stayUntilGone(HWND waiting)
{
    for (int i = 0; i < 600 && IsWindow(waiting); ++i) Sleep(100);
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    char setting[200] = {};
    GetEnvironmentVariableA("SUBLIRA_STAND_IN_PLAYER", setting, sizeof setting);
    std::istringstream words(setting);
    std::string mode, tpos = "-", frame = "-";
    words >> mode >> tpos >> frame;
    setProductValue("_STAND_IN_PLAYER_LINE_", productValue(kPlayerLineValue));
    if (mode == "crash") return 3;

    HWND waiting = findWaitingWindow(10000);
    if (!waiting) return 1;
    if (mode == "answer") {
        PostMessageA(waiting, kPlayerKeepAliveMessage, 0, 0);
        storePosition(tpos, frame);
        PostMessageA(waiting, kPlayerAnsweredMessage, 0, 0);
    } else if (mode == "late") {
        for (int second = 0; second < 22 && IsWindow(waiting); second += 4) {
            PostMessageA(waiting, kPlayerKeepAliveMessage, 0, 0);
            Sleep(4000);
        }
        storePosition(tpos, frame);
        PostMessageA(waiting, kPlayerAnsweredMessage, 0, 0);
    } else if (mode == "store") {
        storePosition(tpos, frame);
        stayUntilGone(waiting);
    } else {
        stayUntilGone(waiting);
    }
    return 0;
}

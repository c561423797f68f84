#include "video/player_link/player_launch_win32.h"

#include <shellapi.h>

namespace {

// The fallback launch; the thread owns its copy of the path.
DWORD WINAPI launchTheOlderWay(void* parameter)
{
    const std::string* path = static_cast<const std::string*>(parameter);
    // Quoted, so that a folder with a blank in its name cannot start
    // another program.
    const std::string commandLine = "\"" + *path + "\"";
    delete path;
    WinExec(commandLine.c_str(), SW_SHOWNORMAL);
    return 0;
}

}  // namespace

HANDLE startPlayer(const std::string& path)
{
    SHELLEXECUTEINFOA request{};
    request.cbSize = sizeof request;
    request.fMask = SEE_MASK_NOCLOSEPROCESS | SEE_MASK_FLAG_NO_UI;
    request.lpVerb = "open";
    request.lpFile = path.c_str();
    request.nShow = SW_SHOWNORMAL;
    if (ShellExecuteExA(&request) && reinterpret_cast<INT_PTR>(request.hInstApp) > 32) return request.hProcess;
    if (request.hProcess) CloseHandle(request.hProcess);
    auto* copy = new std::string(path);
    HANDLE thread = CreateThread(nullptr, 0, launchTheOlderWay, copy, 0, nullptr);
    if (thread)
        CloseHandle(thread);
    else
        delete copy;
    return nullptr;
}

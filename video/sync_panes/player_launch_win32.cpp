#include "video/sync_panes/player_launch.h"

#include <windows.h>

#include "platform/platform.h"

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

void startPlayer(const std::string& path)
{
    if (platform().shellOpen(path, "") > 32) return;
    auto* copy = new std::string(path);
    HANDLE thread = CreateThread(nullptr, 0, launchTheOlderWay, copy, 0, nullptr);
    if (thread)
        CloseHandle(thread);
    else
        delete copy;
}

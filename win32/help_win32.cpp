#include "win32/help_win32.h"

#include <memory>
#include <string>

#include "core/config_store.h"

namespace {

// What one viewer call needs, owned by the thread that makes it.
struct HelpRequest {
    HWND owner;
    std::string file;
    UINT command;
    std::string keyword;
};

DWORD WINAPI callViewer(void* parameter)
{
    std::unique_ptr<HelpRequest> request(static_cast<HelpRequest*>(parameter));
    const ULONG_PTR data =
        request->command == HELP_KEY ? reinterpret_cast<ULONG_PTR>(request->keyword.c_str()) : 0;
    WinHelpA(request->owner, request->file.c_str(), request->command, data);
    return 0;
}

void startViewerCall(HWND owner, UINT command, const char* keyword)
{
    auto request = std::make_unique<HelpRequest>(
        HelpRequest{owner, configGet("HELP_FILE_PATH"), command, keyword ? keyword : ""});
    HANDLE thread = CreateThread(nullptr, 0, callViewer, request.get(), 0, nullptr);
    if (thread) {
        request.release();  // the thread owns it now
        CloseHandle(thread);
        return;
    }
    // No thread to be had: call the viewer here rather than not at all.
    callViewer(request.release());
}

}  // namespace

void openHelpAt(HWND owner, const char* keyword)
{
    startViewerCall(owner, HELP_KEY, keyword);
}

void openHelpContents(HWND owner)
{
    startViewerCall(owner, HELP_FINDER, nullptr);
}

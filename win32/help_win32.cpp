#include "win32/help_win32.h"

#include <objbase.h>

#include <memory>
#include <vector>

#include "core/app_state.h"
#include "core/config_store.h"
#include "core/help_keywords.h"
#include "core/help_pages.h"

namespace {

// What one viewer call needs, owned by the thread that makes it.
struct HelpRequest {
    HWND owner;
    std::string file;
    UINT command;
    ULONG_PTR data;
    std::string page;  // opened instead when the viewer cannot be started
};

DWORD WINAPI callViewer(void* parameter)
{
    std::unique_ptr<HelpRequest> request(static_cast<HelpRequest*>(parameter));
    if (WinHelpA(request->owner, request->file.c_str(), request->command, request->data)) return 0;
    // The viewer is there but would not start: the page is the way left.
    const bool comReady = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    openHelpPage(request->owner, request->page);
    if (comReady) CoUninitialize();
    return 0;
}

void startViewerCall(std::unique_ptr<HelpRequest> request)
{
    HANDLE thread = CreateThread(nullptr, 0, callViewer, request.get(), 0, nullptr);
    if (thread) {
        request.release();  // the thread owns it now
        CloseHandle(thread);
        return;
    }
    // No thread to be had: call the viewer here rather than not at all.
    callViewer(request.release());
}

std::string helpFilePath()
{
    const std::string configured = configGet("HELP_FILE_PATH");
    return configured.empty() ? appState().installFolder + "\\help.hlp" : configured;
}

std::string folderFile(UINT(WINAPI* folderOf)(LPSTR, UINT), const char* name)
{
    char folder[MAX_PATH] = {};
    const UINT length = folderOf(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return std::string();
    return std::string(folder) + "\\" + name;
}

// The file's own description from its version resource, empty when it has none.
std::string fileDescription(const std::string& path)
{
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(path.c_str(), &ignored);
    if (size == 0) return std::string();
    std::vector<char> block(size);
    if (!GetFileVersionInfoA(path.c_str(), 0, size, block.data())) return std::string();
    struct Translation {
        WORD language;
        WORD codePage;
    };
    Translation* translations = nullptr;
    UINT bytes = 0;
    if (!VerQueryValueA(block.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translations), &bytes) ||
        bytes < sizeof(Translation))
        return std::string();
    char query[64];
    wsprintfA(query, "\\StringFileInfo\\%04x%04x\\FileDescription", translations[0].language, translations[0].codePage);
    char* description = nullptr;
    if (!VerQueryValueA(block.data(), query, reinterpret_cast<void**>(&description), &bytes) || !description)
        return std::string();
    return description;
}

bool isRealViewer(const std::string& path)
{
    if (path.empty() || GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES) return false;
    std::string description = fileDescription(path);
    CharLowerA(description.data());
    return description.find("stub") == std::string::npos;
}

}  // namespace

bool helpViewerInstalled()
{
    return isRealViewer(folderFile(GetWindowsDirectoryA, "winhlp32.exe")) ||
           isRealViewer(folderFile(GetSystemDirectoryA, "winhlp32.exe"));
}

void openHelpAt(HWND owner, const char* keyword)
{
    const HelpTopicLink* topic = keyword ? helpTopicOfKeyword(keyword) : nullptr;
    if (!topic) {
        openHelpContents(owner);
        return;
    }
    const std::string file = helpFilePath();
    const std::string page = helpTopicPage(file, topic->topic);
    if (!helpViewerInstalled()) {
        openHelpPage(owner, page);
        return;
    }
    startViewerCall(std::make_unique<HelpRequest>(
        HelpRequest{owner, file, HELP_CONTEXT, static_cast<ULONG_PTR>(topic->context), page}));
}

void openHelpContents(HWND owner)
{
    const std::string file = helpFilePath();
    const std::string page = helpContentsPage(file);
    if (!helpViewerInstalled()) {
        openHelpPage(owner, page);
        return;
    }
    startViewerCall(std::make_unique<HelpRequest>(HelpRequest{owner, file, HELP_FINDER, 0, page}));
}

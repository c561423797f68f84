#include "uninstall/removal_actions_win32.h"

#include <windows.h>

#include "core/product.h"
#include "win32/registry_key_win32.h"

namespace {

constexpr const char* kShellFoldersKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";
// The installed copy that started this one may take a moment to end.
constexpr int kBusyFileTries = 30;
constexpr DWORD kBusyFilePauseMs = 100;

// Ignores case, as Windows does for file names.
bool sameFile(const std::string& a, const std::string& b)
{
    return lstrcmpiA(a.c_str(), b.c_str()) == 0;
}

// Windows refuses to delete a running program's file with "access denied", so that error is worth
// waiting for as well.
bool fileIsBusy(DWORD error)
{
    return error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED;
}

}  // namespace

bool MachineRemoval::deleteProductKey()
{
    return RegDeleteKeyA(HKEY_LOCAL_MACHINE, kProductKey) == ERROR_SUCCESS;
}

bool MachineRemoval::deleteUninstallEntry()
{
    return RegDeleteKeyA(HKEY_LOCAL_MACHINE, kUninstallKey) == ERROR_SUCCESS;
}

bool MachineRemoval::deleteFile(const std::string& path)
{
    if (DeleteFileA(path.c_str())) return true;
    if (sameFile(path, ownPath_)) return false;  // deleted by the batch file once this program ends
    // Any other error, such as a missing file, ends the loop at once, so absent files cost no
    // time.
    for (int i = 1; i < kBusyFileTries && fileIsBusy(GetLastError()); ++i) {
        Sleep(kBusyFilePauseMs);
        if (DeleteFileA(path.c_str())) return true;
    }
    return false;
}

bool MachineRemoval::removeEmptyFolder(const std::string& path)
{
    return RemoveDirectoryA(path.c_str()) != 0;
}

// On failure both strings are left as they were. The folders are those of the user running the
// uninstaller.
bool MachineRemoval::readShellFolders(std::string& desktop, std::string& programs)
{
    RegistryKeyHolder key(HKEY_CURRENT_USER, kShellFoldersKey, KEY_READ);
    if (!key.isOpen()) {
        if (!silent_) MessageBoxA(nullptr, "I can't find system registry !", "ERROR.", MB_ICONERROR | MB_OK);
        return false;
    }
    desktop = key.text("Desktop", 260);
    programs = key.text("Programs", 260);
    return true;
}

#include "win32/protected_folders_win32.h"

#include <windows.h>
#include <shlobj.h>

#include "win32/registry_key_win32.h"

namespace {

std::string shellFolder(int id)
{
    char path[MAX_PATH] = {};
    return SUCCEEDED(SHGetFolderPathA(nullptr, id, nullptr, SHGFP_TYPE_CURRENT, path)) ? path : "";
}

std::string environmentFolder(const char* name)
{
    char path[MAX_PATH] = {};
    const DWORD length = GetEnvironmentVariableA(name, path, sizeof path);
    return length > 0 && length < sizeof path ? path : "";
}

}  // namespace

ProtectedFolders readProtectedFolders()
{
    ProtectedFolders folders;
    char windows[MAX_PATH] = {};
    if (GetWindowsDirectoryA(windows, sizeof windows)) folders.windows = windows;
    char system[MAX_PATH] = {};
    if (GetSystemDirectoryA(system, sizeof system)) folders.others.push_back(system);
    for (const char* name : {"USERPROFILE", "ALLUSERSPROFILE", "PUBLIC", "TEMP", "TMP", "ProgramFiles",
                             "CommonProgramFiles", "ProgramData"})
        folders.others.push_back(environmentFolder(name));
    for (int id :
         {CSIDL_PROFILE, CSIDL_DESKTOPDIRECTORY, CSIDL_PERSONAL, CSIDL_MYPICTURES, CSIDL_MYMUSIC, CSIDL_MYVIDEO,
          CSIDL_APPDATA, CSIDL_LOCAL_APPDATA, CSIDL_STARTMENU, CSIDL_PROGRAMS, CSIDL_STARTUP, CSIDL_FAVORITES,
          CSIDL_PROGRAM_FILES, CSIDL_PROGRAM_FILES_COMMON, CSIDL_COMMON_APPDATA, CSIDL_COMMON_DESKTOPDIRECTORY,
          CSIDL_COMMON_DOCUMENTS, CSIDL_COMMON_PROGRAMS, CSIDL_COMMON_STARTMENU})
        folders.others.push_back(shellFolder(id));
    RegistryKeyHolder version(HKEY_LOCAL_MACHINE, "Software\\Microsoft\\Windows\\CurrentVersion", KEY_READ);
    folders.others.push_back(version.text("ProgramFilesDir"));
    folders.others.push_back(version.text("ProgramFilesPath"));
    char temp[MAX_PATH] = {};
    if (GetTempPathA(sizeof temp, temp)) folders.others.push_back(temp);
    return folders;
}

std::string longPathOf(const std::string& path)
{
    char longer[MAX_PATH * 2] = {};
    const DWORD length = GetLongPathNameA(path.c_str(), longer, sizeof longer);
    return length > 0 && length < sizeof longer ? std::string(longer) : path;
}

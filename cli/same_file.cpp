/*
 * Decides whether two path texts lead to one file, in two stages that each platform implements in
 * its own way. The identity the file system keeps is compared first, which sees through links and
 * different spellings. Only when at least one of the names yields no identity are the full paths
 * compared as text, so an output that is not there yet can still be matched.
 */
#include "cli/same_file.h"

#ifdef _WIN32
#include <windows.h>

#include <vector>
#else
#include <sys/stat.h>

#include <climits>
#include <cstdlib>
#endif

namespace {

#ifdef _WIN32

// The volume serial number and both halves of the file index identify a file only together;
// `exists` stays false when the file cannot be opened or queried, and the other fields then mean
// nothing.
struct Identity {
    bool exists = false;
    DWORD volume = 0;
    DWORD indexHigh = 0;
    DWORD indexLow = 0;
};

Identity identityOf(const std::string& path)
{
    Identity identity;
    // Opened for no access at all, so a file in use by another program
    // still tells who it is.
    const HANDLE file = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // Not only a missing file ends here: any failed open counts as not existing, which sends
    // sameFile on to the path texts.
    if (file == INVALID_HANDLE_VALUE) return identity;
    BY_HANDLE_FILE_INFORMATION information{};
    if (GetFileInformationByHandle(file, &information)) {
        identity.exists = true;
        identity.volume = information.dwVolumeSerialNumber;
        identity.indexHigh = information.nFileIndexHigh;
        identity.indexLow = information.nFileIndexLow;
    }
    CloseHandle(file);
    return identity;
}

std::wstring fullPath(const std::string& path)
{
    // With -1 as the source length the count includes the closing null, so an empty path gives 1
    // and only a failed conversion gives 0.
    const int length = MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, nullptr, 0);
    if (length <= 0) return std::wstring();
    std::vector<wchar_t> wide(static_cast<std::size_t>(length));
    MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, wide.data(), length);
    const DWORD needed = GetFullPathNameW(wide.data(), 0, nullptr, nullptr);
    if (needed == 0) return std::wstring(wide.data());
    std::vector<wchar_t> full(needed);
    const DWORD written = GetFullPathNameW(wide.data(), needed, full.data(), nullptr);
    // The sizing call counts the closing null but the filling call does not, so success means
    // written < needed. A larger value means the path outgrew the buffer meanwhile, and the text
    // as given is used.
    return written > 0 && written < needed ? std::wstring(full.data(), written) : std::wstring(wide.data());
}

bool samePathText(const std::string& first, const std::string& second)
{
    const std::wstring a = fullPath(first);
    const std::wstring b = fullPath(second);
    // The file system's own comparison: upper case by the ordinal table.
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

bool sameExistingFile(const std::string& first, const std::string& second, bool& bothExist)
{
    const Identity a = identityOf(first);
    const Identity b = identityOf(second);
    bothExist = a.exists && b.exists;
    return bothExist && a.volume == b.volume && a.indexHigh == b.indexHigh && a.indexLow == b.indexLow;
}

#else

// The folder part of `path` resolved (links, "." and ".."), then its name;
// the text as given when the folder does not exist.
std::string fullPath(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    // A slash at position 0 needs its own case, since the text before it is empty: "/a.srt" has
    // the folder "/", "a.srt" the folder ".".
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    char resolved[PATH_MAX];
    // Only the folder is resolved, because realpath fails on a file that does not exist yet.
    if (!::realpath(folder.c_str(), resolved)) return path;
    const std::string base = resolved;
    // The root already ends in a slash; adding another would make "//a.srt".
    return (base == "/" ? base : base + "/") + name;
}

bool samePathText(const std::string& first, const std::string& second)
{
    return fullPath(first) == fullPath(second);
}

bool sameExistingFile(const std::string& first, const std::string& second, bool& bothExist)
{
    struct stat a {};
    struct stat b {};
    bothExist = ::stat(first.c_str(), &a) == 0 && ::stat(second.c_str(), &b) == 0;
    // Inode numbers are unique only within one device, so both must agree.
    return bothExist && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

#endif

}  // namespace

bool sameFile(const std::string& first, const std::string& second)
{
    if (first == second) return true;
    // Two "-" have already matched above; a single one must not be looked up as a file of that
    // name.
    if (first == "-" || second == "-") return false;
    bool bothExist = false;
    if (sameExistingFile(first, second, bothExist)) return true;
    // When both exist, differing identities are the final answer and the texts are not consulted.
    return !bothExist && samePathText(first, second);
}

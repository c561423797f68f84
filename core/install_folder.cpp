/*
 * Decides from the path's text alone, without asking the file system, whether a folder may take an
 * installation. plainFullPath brings a path to one spelling, and the comparisons depend on it:
 * they match character by character and know only the backslash as separator. judgeInstallFolder
 * therefore converts each folder before comparing it, and an empty result stands for a path that
 * has no such form.
 */
#include "core/install_folder.h"

#include <cctype>
#include <cstring>

namespace {

bool isSeparator(char c)
{
    return c == '\\' || c == '/';
}

// A name as the file system keeps it: without its trailing dots and blanks.
// Empty when nothing is left or a character no name may hold is in it.
std::string plainName(std::string name)
{
    while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
    // A colon is refused as well, so a drive's "C:" has to be split off before the names reach
    // this check.
    for (char c : name)
        if (static_cast<unsigned char>(c) < 32 || std::strchr("<>:\"|?*", c)) return std::string();
    return name;
}

char folded(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool sameLetters(const std::string& a, std::size_t at, const std::string& b)
{
    // Tested first so that a[at + i] below stays inside the text.
    if (a.size() < at + b.size()) return false;
    for (std::size_t i = 0; i < b.size(); ++i)
        if (folded(a[at + i]) != folded(b[i])) return false;
    return true;
}

// "\\server\share" of a share path, with `end` where the share's name ends;
// empty when the names are missing or name a device instead.
std::string shareRoot(const std::string& path, std::size_t& end)
{
    std::size_t serverEnd = 2;
    while (serverEnd < path.size() && !isSeparator(path[serverEnd])) ++serverEnd;
    // A server name with nothing after it, as in "\\server", has no share and is refused.
    if (serverEnd >= path.size()) return std::string();
    const std::string server = plainName(path.substr(2, serverEnd - 2));
    end = serverEnd + 1;
    while (end < path.size() && !isSeparator(path[end])) ++end;
    const std::string share = plainName(path.substr(serverEnd + 1, end - serverEnd - 1));
    // "\\?\" and "\\.\" reach devices and raw names, never an ordinary folder.
    if (server.empty() || share.empty() || path[2] == '?' || path.compare(2, 2, ".\\") == 0) return std::string();
    return "\\\\" + server + "\\" + share;
}

}  // namespace

std::string plainFullPath(const std::string& path)
{
    std::string root;
    std::size_t at = 0;
    if (path.size() >= 3 && std::isalpha(static_cast<unsigned char>(path[0])) && path[1] == ':' &&
        isSeparator(path[2])) {
        root = path.substr(0, 2) + "\\";
        at = 3;
    } else if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1])) {
        root = shareRoot(path, at);
        if (root.empty()) return root;
    } else {
        return std::string();
    }

    // The names kept so far. ".." takes the last one away and does nothing when none is left, so
    // "C:\a\..\..\b" becomes "C:\b" and the root is never touched.
    std::vector<std::string> names;
    while (at < path.size()) {
        if (isSeparator(path[at])) {
            ++at;
            continue;
        }
        std::size_t end = at;
        while (end < path.size() && !isSeparator(path[end])) ++end;
        const std::string name = path.substr(at, end - at);
        at = end;
        // "." and ".." must be handled before plainName, which would strip them to nothing and so
        // have the whole path refused.
        if (name == ".") continue;
        if (name == "..") {
            if (!names.empty()) names.pop_back();
            continue;
        }
        const std::string kept = plainName(name);
        if (kept.empty()) return std::string();
        names.push_back(kept);
    }

    std::string plain = root;
    for (const std::string& name : names) {
        // A drive root already ends in a backslash, while a share root such as "\\server\share"
        // needs one before the first name.
        if (plain.back() != '\\') plain += '\\';
        plain += name;
    }
    return plain;
}

bool sameFolder(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && sameLetters(a, 0, b);
}

bool folderIsWithin(const std::string& inner, const std::string& outer)
{
    if (outer.empty() || !sameLetters(inner, 0, outer)) return false;
    // Equal leading letters are not enough: "C:\Program" also starts "C:\Programs". The next
    // character must be a backslash, unless outer is a drive root and ends in one itself.
    return inner.size() == outer.size() || outer.back() == '\\' || inner[outer.size()] == '\\';
}

std::string folderOfFile(const std::string& path)
{
    const std::size_t last = path.find_last_of('\\');
    if (last == std::string::npos) return std::string();
    // The folder of "C:\x.exe" is the drive's root.
    if (last == 2 && path[1] == ':') return path.substr(0, 3);
    return path.substr(0, last);
}

FolderVerdict judgeInstallFolder(const std::string& folder, const ProtectedFolders& protectedFolders)
{
    const std::string plain = plainFullPath(folder);
    if (plain.empty()) return FolderVerdict::NotAFullPath;
    if (plain.back() == '\\') return FolderVerdict::Taken;  // a drive's root
    // The inner search finds the backslash between server and share, the outer one the backslash
    // after the share. "\\srv\data" has no second one and is taken; "\\srv\data\x" goes on to the
    // next checks.
    if (plain[0] == '\\' && plain.find('\\', plain.find('\\', 2) + 1) == std::string::npos)
        return FolderVerdict::Taken;  // a share itself
    const std::string windows = plainFullPath(protectedFolders.windows);
    if (!windows.empty() && (folderIsWithin(plain, windows) || folderIsWithin(windows, plain)))
        return FolderVerdict::Taken;
    // Only one direction is checked here, unlike for the Windows folder: a folder below one of
    // these stays usable, while the folder itself or one above it does not. An entry without a
    // plain form, such as an empty one, is skipped.
    for (const std::string& other : protectedFolders.others) {
        const std::string taken = plainFullPath(other);
        if (!taken.empty() && folderIsWithin(taken, plain)) return FolderVerdict::Taken;
    }
    return FolderVerdict::Usable;
}

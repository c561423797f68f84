/*
 * Builds shell link files through COM: target and description are set on a link object, which is
 * then saved through its IPersistFile interface. The desktop and Start-menu functions take their
 * paths from the install plan and ignore the result for a single shortcut, so one failure does not
 * stop the rest.
 */
#include "setup/shortcuts_win32.h"

#include <windows.h>
#include <shlobj.h>

#include <vector>

namespace {

// A COM interface released when it goes out of scope.
template <class Interface>
class ComHolder {
public:
    ~ComHolder()
    {
        // The pointer stays null when creation or query failed, so early returns release just what
        // was obtained.
        if (pointer) pointer->Release();
    }
    Interface* pointer = nullptr;
};

}  // namespace

bool createShortcut(const Shortcut& shortcut)
{
    ComHolder<IShellLinkA> link;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                reinterpret_cast<void**>(&link.pointer))))
        return false;
    if (FAILED(link.pointer->SetPath(shortcut.target.c_str()))) return false;
    // The descriptions are Windows-1252 text ("FAQ - Français"), whatever the system's code page.
    std::vector<wchar_t> wideDescription(shortcut.description.size() + 1, L'\0');
    // Code page 1252 turns one byte into one wide character, and -1 includes the terminator: "FAQ"
    // needs 4 places, which is size() + 1.
    MultiByteToWideChar(1252, 0, shortcut.description.c_str(), -1, wideDescription.data(),
                        static_cast<int>(wideDescription.size()));
    ComHolder<IShellLinkW> wideLink;
    if (SUCCEEDED(link.pointer->QueryInterface(IID_IShellLinkW, reinterpret_cast<void**>(&wideLink.pointer))))
        wideLink.pointer->SetDescription(wideDescription.data());
    else
        link.pointer->SetDescription(shortcut.description.c_str());
    ComHolder<IPersistFile> file;
    if (FAILED(link.pointer->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.pointer)))) return false;
    wchar_t linkPath[781] = {};
    // A path too long for the buffer makes the conversion return 0.
    if (MultiByteToWideChar(CP_ACP, 0, shortcut.link.c_str(), -1, linkPath, 780) == 0) return false;
    return SUCCEEDED(file.pointer->Save(linkPath, TRUE));
}

void createDesktopShortcut(const InstallChoice& choice)
{
    if (choice.desktop.empty()) return;
    createShortcut(desktopShortcut(choice.folder, choice.desktop));
}

void createStartMenuShortcuts(const InstallChoice& choice)
{
    if (choice.programs.empty()) return;
    // CreateDirectoryA makes one level at a time, so a parent must precede its child.
    for (const std::string& folder : startMenuFolders(choice.programs)) CreateDirectoryA(folder.c_str(), nullptr);
    for (const Shortcut& shortcut : startMenuShortcuts(choice.folder, choice.programs)) createShortcut(shortcut);
}

/*
 * Installs without any page: it settles language and folder from the command line, the earlier
 * installation or defaults, then checks the folder, writes the files, writes the registry and
 * makes the shortcuts. A failure in one of the first three steps returns at once, so the registry
 * is not touched until the files are written.
 */
#include "setup/silent_install_win32.h"

#include <windows.h>

#include <cstdio>

#include "setup/install_registry_win32.h"
#include "setup/payload_writer_win32.h"
#include "setup/setup_flow_win32.h"
#include "setup/shortcuts_win32.h"

namespace {

// Drops the progress reports that writePayload sends.
class NoReporter : public PayloadReporter {
public:
    void rowWritten(int, const std::string&) override {}
};

// A script that started setup from a console reads why it failed there.
void tellConsole(const std::string& message)
{
    // This fails when the parent has no console; the exit code is then the only sign.
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) return;
    HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    const std::string line = "setup: " + message + "\r\n";
    DWORD written = 0;
    if (error && error != INVALID_HANDLE_VALUE)
        WriteFile(error, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
    FreeConsole();
}

}  // namespace

int runSilentInstall(const SetupCommandLine& line)
{
    const EarlierInstallation earlier = readEarlierInstallation();
    const SystemFolders folders = readSystemFolders();
    InstallChoice choice;
    // A nonzero state from the command line beats the earlier installation's language.
    choice.language = line.languageState != 0 ? languageOfState(line.languageState)
                                              : preselectedLanguage(earlier.keyExists, earlier.selectedLan);
    // A null language, as from an unknown state, falls back to state 1.
    if (!choice.language) choice.language = languageOfState(1);
    choice.folder = line.folder.empty() ? proposedFolder(earlier, folders) : line.folder;
    choice.desktop = folders.desktop;
    choice.programs = folders.programs;
    if (!installFolderIsUsable(choice.folder)) {
        tellConsole("the folder cannot hold Sublira (a full path short enough for its files): " + choice.folder);
        return 1;
    }
    NoReporter reporter;
    // An empty result means success; otherwise it names what could not be written.
    const std::string failed = writePayload(choice.folder, reporter);
    if (!failed.empty()) {
        tellConsole("cannot write " + failed);
        return 2;
    }
    if (!writeInstallRegistry(choice)) {
        tellConsole("cannot create the registry key HKEY_LOCAL_MACHINE\\Software\\Korvane\\Sublira");
        return 3;
    }
    createStartMenuShortcuts(choice);
    return 0;
}

#include "setup/silent_install_win32.h"

#include <windows.h>

#include <string>
#include <vector>

#include "core/language_texts.h"
#include "core/product.h"
#include "setup/folder_probe_win32.h"
#include "setup/install_registry_win32.h"
#include "setup/payload_writer_win32.h"
#include "setup/setup_flow_win32.h"
#include "setup/shortcuts_win32.h"
#include "win32/parent_console_win32.h"
#include "win32/protected_folders_win32.h"

namespace {

// Drops the progress reports that writePayload sends.
class NoReporter : public PayloadReporter {
public:
    void rowWritten(int, const std::string&) override {}
};

void tellConsole(const std::string& message)
{
    tellParentConsole("setup", message);
}

// The console speaks English: a script's console shows the system's OEM
// characters, not a language file's.
void loadConsoleTexts()
{
    const ResourceBytes english = carriedResource(languageOfState(1)->lanResource, kLanResourceType);
    if (english.bytes) loadTextsFromBytes(std::string(static_cast<const char*>(english.bytes), english.size));
}

bool fileExists(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

// Unattended, a user's own file in the folder is never replaced without a
// word: the installation is refused, naming the files, and nothing is written.
int runSilentInstall(const SetupCommandLine& line)
{
    loadConsoleTexts();
    const EarlierInstallation earlier = readEarlierInstallation();
    const SystemFolders folders = readSystemFolders();
    InstallChoice choice;
    choice.language = line.languageState != 0 ? languageOfState(line.languageState)
                                              : preselectedLanguage(earlier.keyExists, earlier.selectedLan);
    if (!choice.language) choice.language = languageOfState(1);
    const std::string given = line.folder.empty() ? proposedFolder(earlier, folders) : line.folder;
    const InstallFolder folder = checkInstallFolder(given, readProtectedFolders());
    if (folder.problem != InstallFolderProblem::None) {
        tellConsole(folderRefusalMessage(folder.folder));
        return 1;
    }
    choice.folder = folder.folder;
    choice.earlierFolder = earlier.keyExists ? earlier.path : std::string();
    choice.desktop = folders.desktop;
    choice.programs = folders.programs;
    MachineFolderProbe probe;
    const std::vector<std::string> usersFiles = usersFilesInTheWay(choice.folder, choice.earlierFolder, probe);
    if (!usersFiles.empty()) {
        tellConsole(usersFilesRefusal(choice.folder, usersFiles));
        return 1;
    }
    // A reinstallation keeps the language in use unless /LANG= names one.
    if (line.languageState == 0 && earlier.keyExists)
        choice.keptLanguageFile = keptLanguageFile(earlier.path, earlier.language, choice.folder);

    NoReporter reporter;
    const std::string failed = writePayload(choice.folder, reporter);
    if (!failed.empty()) {
        tellConsole("cannot write " + failed);
        return 2;
    }
    if (!choice.keptLanguageFile.empty() && !fileExists(choice.keptLanguageFile)) choice.keptLanguageFile.clear();
    if (!writeInstallRegistry(choice)) {
        tellConsole("cannot create the registry key " + machineKeyName(kProductKey));
        return 3;
    }
    createStartMenuShortcuts(choice);
    return 0;
}

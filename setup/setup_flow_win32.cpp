#include "setup/setup_flow_win32.h"

#include "core/messages.h"
#include "core/text_ids.h"
#include "setup/completion_page/completion_page.h"
#include "setup/folder_page/folder_page.h"
#include "setup/language_page/language_page.h"
#include "setup/progress_page/progress_page.h"

std::string proposedFolder(const EarlierInstallation& earlier, const SystemFolders& folders)
{
    // Without the registry key the earlier path counts as absent, so an empty string goes in its
    // place.
    return proposedInstallFolder(earlier.keyExists ? earlier.path : std::string(), folders.programFilesDir,
                                 folders.programFilesPath);
}

int runInstallerPages(HWND backdrop)
{
    const EarlierInstallation earlier = readEarlierInstallation();
    InstallChoice choice;
    const PageEnd language = runLanguagePage(backdrop, earlier, choice);
    if (language != PageEnd::Forward) return language == PageEnd::Failed ? 1 : 0;

    const SystemFolders folders = readSystemFolders();
    if (!folders.found)
        showTextMessage(backdrop, kTextSetupNoSystemRegistry, kTextErrorCaption, Icon::Error, Buttons::Ok);
    choice.desktop = folders.desktop;
    choice.programs = folders.programs;
    choice.folder = proposedFolder(earlier, folders);
    choice.earlierFolder = earlier.keyExists ? earlier.path : std::string();

    const PageEnd folder = runFolderPage(backdrop, choice);
    if (folder != PageEnd::Forward) return folder == PageEnd::Failed ? 1 : 0;
    if (runProgressPage(backdrop, choice) != PageEnd::Forward) return 1;
    runCompletionPage(backdrop, choice);
    return 0;
}

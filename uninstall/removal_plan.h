// What the uninstaller removes and how it reports it: the two registry keys,
// the 50 file names of the installation folder, the help pages and their
// folder, the other folders, and the shortcuts, in that order, each logged with the true outcome of its
// deletion. The deletions themselves are behind RemovalActions, so the
// order and the log are the same in the program and in the tests.
#pragma once

#include <string>
#include <vector>

#include "core/install_folder.h"

constexpr int kRemovedFileCount = 50;
extern const char* const kRemovedFiles[kRemovedFileCount];  // relative to the installation folder

// The help pages setup writes into "\help" ("\help\index.html", ...),
// removed after the 50 files, before their folder.
const std::vector<std::string>& removedHelpPages();
extern const char* const kHelpPagesFolder;  // "\help"

extern const char* const kRemovedMark;  // " - REMOVED\n"
extern const char* const kFailedMark;   // " - NOT FOUND / FAILED\n"

// The shortcuts, in the order deleted: the desktop's, then the Start menu's.
std::vector<std::string> removedShortcuts(const std::string& desktop, const std::string& programs);

class RemovalActions {
public:
    virtual ~RemovalActions() = default;
    // Each returns true when the item is gone because of the call.
    virtual bool deleteProductKey() = 0;
    virtual bool deleteUninstallEntry() = 0;
    virtual bool deleteFile(const std::string& path) = 0;
    // Removes the folder only when it is empty.
    virtual bool removeEmptyFolder(const std::string& path) = 0;
    // Reads the desktop and Start-menu programs folders; false when the
    // shell-folder key cannot be read (both then stay empty).
    virtual bool readShellFolders(std::string& desktop, std::string& programs) = 0;
};

// Removes everything from the installation folder `folder` and returns the log.
std::string removeInstallation(const std::string& folder, RemovalActions& actions);

// The lines of a log as the log dialog lists them (split at line feeds).
std::vector<std::string> logLines(const std::string& log);

// ---- phases and the self-deleting batch file ------------------------------------

enum class UninstallPhase { CopyToTemp, Remove };
// "n" at the start of UNINSTALL means the next start is the first phase.
UninstallPhase phaseOf(const std::string& uninstallValue);

// The batch file that deletes the program once it has ended, then itself.
std::string selfDeletingBatch(const std::string& programPath, const std::string& batchPath);

// ---- the folder the uninstaller may remove ---------------------------------------

enum class RemovalRefusal {
    None,
    FolderTaken,                 // PATH is no full path, or a drive or a folder of the system or the user's
    StartedElsewhere,            // the first phase runs from another folder than PATH
    FolderLacksThisUninstaller,  // PATH's uninstall.exe is not this program
};

struct RemovalFolderFacts {
    std::string storedPath;  // PATH
    UninstallPhase phase = UninstallPhase::CopyToTemp;
    std::string ownFolder;  // the folder of the running program
    // PATH + "\uninstall.exe" is, byte for byte, the running program.
    bool folderHoldsThisUninstaller = false;
};

struct RemovalFolder {
    std::string folder;  // PATH in its plain full form
    RemovalRefusal refusal = RemovalRefusal::None;
};

// The uninstaller removes only the folder it was installed in: a folder
// setup could have installed into, holding this very uninstaller, and in
// the first phase the folder it runs from. Anything else is refused, and
// then nothing at all is removed or started.
RemovalFolder checkRemovalFolder(const RemovalFolderFacts& facts, const ProtectedFolders& protectedFolders);

// The refusal's message: the folder PATH names, why it is not removed, and
// that nothing was. In the loaded language file's words, or in English when
// none could be loaded.
std::string removalRefusalMessage(const RemovalFolderFacts& facts, RemovalRefusal refusal);

struct UninstallCommandLine {
    bool silent = false;  // /S: no questions, no log
    std::string error;
};
UninstallCommandLine parseUninstallCommandLine(const std::string& arguments);

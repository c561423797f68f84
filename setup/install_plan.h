// What the installer puts on the machine, as data: the languages of the
// first page, the payload files in the order they are written with the
// progress position sent after each, the product key's values, the uninstall
// entry, the shortcuts, and the rules for the installation folder and the
// command line. No window and no registry call here; setup/ carries it out.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/install_folder.h"
#include "core/product.h"

// ---- languages ---------------------------------------------------------------

struct InstallLanguage {
    int state;             // what SELECTED_LAN stores
    int buttonId;          // the radio button on the language page
    int lanResource;       // the "LAN" resource holding the file
    int flagBitmap;        // the bitmap beside the button
    const char* fileName;  // installed in "languages", named by LANGUAGE
};

constexpr int kLanguageCount = 27;
extern const InstallLanguage kInstallLanguages[kLanguageCount];

// The language of a state number, or null for a state outside 1..27.
const InstallLanguage* languageOfState(int state);
const InstallLanguage* languageOfButton(int buttonId);
// The language preselected from the product key: English when the key is
// missing or SELECTED_LAN is empty or 0, the stored language for 2..27, and
// none (null) for any other text, so the user picks one.
const InstallLanguage* preselectedLanguage(bool keyExists, const std::string& selectedLan);
// A decimal text read strictly: digits only, at most 9 of them; -1 otherwise.
int strictNumber(const std::string& text);
// The language setup speaks before the language page, when it refuses to
// start: the earlier installation's (as preselected), else the system's
// user-interface language (a Windows language id), else English.
const InstallLanguage* languageBeforeThePages(bool keyExists, const std::string& selectedLan,
                                              unsigned systemLanguageId);

// ---- payload -----------------------------------------------------------------

enum class PayloadKind { Folder, Exe, Lan };

struct PayloadRow {
    PayloadKind kind;
    int resource;      // 0 for a folder
    const char* path;  // relative to the installation folder, "" for the folder itself
    int progress;      // sent to the progress page after the row
};

constexpr int kPayloadCount = 50;
extern const PayloadRow kPayload[kPayloadCount];

// The help pages, written after the rows above: the folder "\help" beside
// help.hlp, then one page a row ("\help\index.html", ...), each "EXE"
// resource numbered from 400, with the last row's progress position. The
// build lists them from the help's sources.
const std::vector<PayloadRow>& helpPagePayload();

// Custom resource types of the payload.
extern const char* const kExeResourceType;
extern const char* const kLanResourceType;

// ---- installation folder -------------------------------------------------------

constexpr std::size_t kFolderTextLimit = 780;
// The longest path the installer writes (the system's limit less the terminator).
constexpr std::size_t kLongestWrittenPath = 259;

extern const char* const kDefaultInstallFolder;  // "C:\Program Files\Sublira"

// The proposal of the folder page: an earlier installation's PATH (in its
// plain full form when it has one), else the system's program-files folder
// (ProgramFilesDir, else ProgramFilesPath) + "\Sublira", else the default.
std::string proposedInstallFolder(const std::string& earlierPath, const std::string& programFilesDir,
                                  const std::string& programFilesPath);
// The folder made from a folder picked in the browser: a drive root ("E:\",
// 1 to 3 characters) gets "Sublira", any other folder "\Sublira".
std::string folderFromPicked(const std::string& picked);

enum class InstallFolderProblem {
    None,
    NotAFullPath,  // relative, empty, or a name the file system does not allow
    TooLong,       // a payload path under it would pass the system's path limit
    Taken,         // a drive, or a folder of the system or of the user's own files
};
struct InstallFolder {
    std::string folder;  // the plain full form, as setup writes and stores it
    InstallFolderProblem problem = InstallFolderProblem::None;
};
// The folder setup installs into for the folder given, and what keeps it
// from being used: the uninstaller accepts exactly the folders this accepts.
InstallFolder checkInstallFolder(const std::string& given, const ProtectedFolders& protectedFolders);

// ---- files already in the folder ----------------------------------------------

// What the installer finds in the folder before it writes there.
class FolderProbe {
public:
    virtual ~FolderProbe() = default;
    // A file (not a folder) is at `path`.
    virtual bool isFile(const std::string& path) = 0;
    // The file at `path` holds, byte for byte, what `row` writes there.
    virtual bool holdsPayload(const std::string& path, const PayloadRow& row) = 0;
};

// True when `folder` holds an earlier installation of Sublira: it is the
// product key's folder, or it holds Sublira.exe and uninstall.exe (an
// installation whose key was lost). Its files are Sublira's to replace.
bool isEarlierInstallation(const std::string& folder, const std::string& earlierPath, FolderProbe& probe);
// The user's own files that the installation would replace: files with the
// name of a payload file that differ from it, in a folder that holds no
// earlier installation. Paths relative to `folder`, in payload order.
std::vector<std::string> usersFilesInTheWay(const std::string& folder, const std::string& earlierPath,
                                            FolderProbe& probe);

// The refusal of a folder: text 0440, the folder (cut when very long) and
// text 0441, in the loaded language file's words.
std::string folderRefusalMessage(const std::string& folder);
// The question before the user's own files are replaced (text 0447, the
// files, text 0448), and the unattended installation's refusal that names
// them instead (text 0440, the folder, text 0447, the files).
std::string usersFilesQuestion(const std::vector<std::string>& files);
std::string usersFilesRefusal(const std::string& folder, const std::vector<std::string>& files);

// ---- registry -------------------------------------------------------------------

extern const char* const kProductTitle;  // "Sublira v2.9     (STANDARD)"
extern const char* const kProductSize;   // "1.45MB"

struct RegistryValue {
    std::string name;
    std::string text;  // REG_SZ, or the number of a REG_DWORD
    bool isNumber;     // REG_DWORD
};

// The product key's values, in the order written; the four window values
// only when the key was created now, from the full-screen client size.
// LANGUAGE names `languageFile`, or when that is empty the language's own
// file in the folder's "languages".
std::vector<RegistryValue> productValues(const std::string& folder, const InstallLanguage& language,
                                         const std::string& languageFile, bool keyCreatedNow, int fullScreenWidth,
                                         int fullScreenHeight);
// The uninstall entry's values, with the program's path quoted.
std::vector<RegistryValue> uninstallEntryValues(const std::string& folder);

// ---- shortcuts ------------------------------------------------------------------

struct Shortcut {
    std::string link;
    std::string target;
    std::string description;  // Windows-1252
};

// The desktop shortcut.
Shortcut desktopShortcut(const std::string& folder, const std::string& desktop);
// The Start-menu folders, created before the shortcuts, in order.
std::vector<std::string> startMenuFolders(const std::string& programs);
// The Start-menu shortcuts in the order they are made.
std::vector<Shortcut> startMenuShortcuts(const std::string& folder, const std::string& programs);

// ---- command line -------------------------------------------------------------

struct SetupCommandLine {
    bool silent = false;    // /S: no pages
    int languageState = 0;  // /LANG=n, 0 when not given
    std::string folder;     // /D=folder (the rest of the line), empty when not given
    int errorText = 0;      // kTextSetupOptionRefused when the line was not understood, else 0
    std::string errorWord;  // the option refused
};

SetupCommandLine parseSetupCommandLine(const std::string& arguments);

// ---- one installation's choices ---------------------------------------------------

struct InstallChoice {
    const InstallLanguage* language = nullptr;
    std::string folder;         // the installation folder F
    std::string desktop;        // D
    std::string programs;       // P, the Start-menu programs folder
    std::string earlierFolder;  // PATH of an earlier installation, empty when there is none
    // The language file a reinstallation keeps (LANGUAGE), empty when the
    // chosen language's file is stored.
    std::string keptLanguageFile;
};

// The language file a reinstallation into `folder` keeps when no language
// was chosen for it (/S without /LANG=): the earlier LANGUAGE, moved into
// the new folder when it named a file in the earlier folder's "languages",
// as it was when it named a file elsewhere; empty when there was none.
// The installer keeps it only when that file exists once the files are
// written.
std::string keptLanguageFile(const std::string& earlierPath, const std::string& earlierLanguage,
                             const std::string& folder);

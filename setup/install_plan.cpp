/*
 * Holds the decisions of the installation apart from the code that carries them out: tables of
 * languages and payload, and functions that work out folders, registry values, shortcuts and
 * options from their arguments. The disk is reached only through the FolderProbe a caller passes
 * in. Language choices all end in a row of kInstallLanguages, found by its state number. A folder
 * goes from proposedInstallFolder or folderFromPicked through checkInstallFolder, whose plain form
 * the later functions join with names that start with a backslash.
 */
#include "setup/install_plan.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "help_pages.h"  // written by the build: the help pages it writes

#include "core/command_words.h"
#include "core/language_texts.h"
#include "core/text_ids.h"
#include "setup/language_page/language_page_ids.h"
#include "setup/payload_ids.h"

// Despite the name, this type also covers the help files, the read-me and the FAQ documents: every
// payload file that is not a .lan file.
const char* const kExeResourceType = "EXE";
const char* const kLanResourceType = "LAN";
// The last resort of proposedInstallFolder, used when the system names no program folder.
const char* const kDefaultInstallFolder = "C:\\Program Files\\Sublira";
const char* const kProductTitle = "Sublira v2.9     (STANDARD)";
const char* const kProductSize = "1.45MB";

// Each row ties a state number to a button, a resource, a flag and a file name. State numbers are
// looked up, not used as indexes. A file name must match the name in kPayload, because
// productValues builds the LANGUAGE path from it; the Polish names differ only in case, which
// Windows file names ignore.
const InstallLanguage kInstallLanguages[kLanguageCount] = {
    {1, IDC_LANGUAGE_ENGLISH, IDR_LAN_ENGLISH_LANGUAGE, IDB_FLAG_ENGLISH, "ENGLISH_language.lan"},
    {2, IDC_LANGUAGE_POLISH, IDR_LAN_JEZYK_POLSKI, IDB_FLAG_POLISH, "Jezyk_POLSKI.lan"},
    {3, IDC_LANGUAGE_LATVIAN, IDR_LAN_LATVIESHU_LATVIAN, IDB_FLAG_LATVIAN, "Latvieshu_LATVIAN.lan"},
    {4, IDC_LANGUAGE_FRENCH, IDR_LAN_FRENCH_LANGUAGE, IDB_FLAG_FRENCH, "FRENCH_language.lan"},
    {5, IDC_LANGUAGE_ITALIAN, IDR_LAN_ITALIAN_LANGUAGE, IDB_FLAG_ITALIAN, "ITALIAN_language.lan"},
    {6, IDC_LANGUAGE_SPANISH, IDR_LAN_ESPANOL_LANGUAGE, IDB_FLAG_SPANISH, "Espanol_language.lan"},
    {7, IDC_LANGUAGE_SLOVAK, IDR_LAN_SLOVENSKY_JAZYK, IDB_FLAG_SLOVAK, "Slovensky_jazyk.lan"},
    {8, IDC_LANGUAGE_HUNGARIAN, IDR_LAN_MAGYAR_NYELV, IDB_FLAG_HUNGARIAN, "MAGYAR_nyelv.lan"},
    {9, IDC_LANGUAGE_ROMANIAN, IDR_LAN_ROMANA_LANGUAGE, IDB_FLAG_ROMANIAN, "Romana_language.lan"},
    {10, IDC_LANGUAGE_CROATIAN, IDR_LAN_HRVATSKI_JEZIK, IDB_FLAG_CROATIAN, "Hrvatski_jezik.lan"},
    {11, IDC_LANGUAGE_BRAZILIAN, IDR_LAN_BRAZILIAN_PORTUGUESE_LANGUAGE, IDB_FLAG_BRAZILIAN,
     "BRAZILIAN_PORTUGUESE_language.lan"},
    {12, IDC_LANGUAGE_CZECH, IDR_LAN_CESKY_JAZYK, IDB_FLAG_CZECH, "Cesky_jazyk.lan"},
    {13, IDC_LANGUAGE_GREEK, IDR_LAN_GREEK_LANGUAGE, IDB_FLAG_GREEK, "GREEK_language.lan"},
    {14, IDC_LANGUAGE_DUTCH, IDR_LAN_DUTCH_LANGUAGE, IDB_FLAG_DUTCH, "Dutch_language.lan"},
    {15, IDC_LANGUAGE_LITHUANIAN, IDR_LAN_LITHUANIAN_LANGUAGE, IDB_FLAG_LITHUANIAN, "Lithuanian_language.lan"},
    {16, IDC_LANGUAGE_PORTUGUESE, IDR_LAN_PORTUGUESE_LANGUAGE, IDB_FLAG_PORTUGUESE, "Portuguese_language.lan"},
    {17, IDC_LANGUAGE_ESTONIAN, IDR_LAN_EESTI_KEEL, IDB_FLAG_ESTONIAN, "Eesti_keel.lan"},
    {18, IDC_LANGUAGE_CATALAN, IDR_LAN_CATALAN_LANGUAGE, IDB_FLAG_CATALAN, "Catalan_language.lan"},
    {19, IDC_LANGUAGE_HEBREW, IDR_LAN_HEBREW_LANGUAGE, IDB_FLAG_HEBREW, "HEBREW_language.lan"},
    {20, IDC_LANGUAGE_TURKISH, IDR_LAN_TURKSH_LANGUAGE, IDB_FLAG_TURKISH, "TURKSH_language.lan"},
    {21, IDC_LANGUAGE_SLOVENIAN, IDR_LAN_SLOVENSKI_JEZIK, IDB_FLAG_SLOVENIAN, "SLOVENSKI_jezik.lan"},
    {22, IDC_LANGUAGE_GALICIAN, IDR_LAN_GALEGO_LANGUAGE, IDB_FLAG_GALICIAN, "Galego_language.lan"},
    {23, IDC_LANGUAGE_SWEDISH, IDR_LAN_SWEDISH_LANGUAGE, IDB_FLAG_SWEDISH, "SWEDISH_language.lan"},
    {24, IDC_LANGUAGE_FINNISH, IDR_LAN_FINNISH_LANGUAGE, IDB_FLAG_FINNISH, "Finnish_language.lan"},
    {25, IDC_LANGUAGE_DANISH, IDR_LAN_DANISH_LANGUAGE, IDB_FLAG_DANISH, "DANISH_language.lan"},
    {26, IDC_LANGUAGE_NORWEGIAN, IDR_LAN_NORVEGIAN_LANGUAGE, IDB_FLAG_NORWEGIAN, "Norvegian_language.lan"},
    {27, IDC_LANGUAGE_GERMAN, IDR_LAN_GERMAN_LANGUAGE, IDB_FLAG_GERMAN, "GERMAN_language.lan"},
};

// Paths are relative to the installation folder and start with a backslash; the empty path of the
// first row is that folder itself. A folder row stands before the files that go into it. The last
// number never falls from one row to the next and ends at 100, so a new row needs a value between
// those of its neighbours.
const PayloadRow kPayload[kPayloadCount] = {
    {PayloadKind::Folder, 0, "", 2},
    {PayloadKind::Folder, 0, "\\languages", 2},
    {PayloadKind::Lan, IDR_LAN_ITALIAN_LANGUAGE, "\\languages\\ITALIAN_language.lan", 2},
    {PayloadKind::Lan, IDR_LAN_DANISH_LANGUAGE, "\\languages\\DANISH_language.lan", 2},
    {PayloadKind::Lan, IDR_LAN_SWEDISH_LANGUAGE, "\\languages\\SWEDISH_language.lan", 2},
    {PayloadKind::Lan, IDR_LAN_NORVEGIAN_LANGUAGE, "\\languages\\Norvegian_language.lan", 2},
    {PayloadKind::Lan, IDR_LAN_FINNISH_LANGUAGE, "\\languages\\Finnish_language.lan", 2},
    {PayloadKind::Lan, IDR_LAN_SLOVENSKI_JEZIK, "\\languages\\SLOVENSKI_jezik.lan", 2},
    {PayloadKind::Lan, IDR_LAN_GALEGO_LANGUAGE, "\\languages\\Galego_language.lan", 2},
    {PayloadKind::Lan, IDR_LAN_HEBREW_LANGUAGE, "\\languages\\HEBREW_language.lan", 2},
    {PayloadKind::Lan, IDR_LAN_CATALAN_LANGUAGE, "\\languages\\Catalan_language.lan", 2},
    {PayloadKind::Lan, IDR_LAN_TURKSH_LANGUAGE, "\\languages\\TURKSH_language.lan", 2},
    {PayloadKind::Lan, IDR_LAN_LITHUANIAN_LANGUAGE, "\\languages\\Lithuanian_language.lan", 2},
    {PayloadKind::Lan, IDR_LAN_EESTI_KEEL, "\\languages\\Eesti_keel.lan", 2},
    {PayloadKind::Lan, IDR_LAN_ROMANA_LANGUAGE, "\\languages\\Romana_language.lan", 2},
    {PayloadKind::Lan, IDR_LAN_GERMAN_LANGUAGE, "\\languages\\GERMAN_language.lan", 2},
    {PayloadKind::Lan, IDR_LAN_DUTCH_LANGUAGE, "\\languages\\Dutch_language.lan", 2},
    {PayloadKind::Lan, IDR_LAN_PORTUGUESE_LANGUAGE, "\\languages\\Portuguese_language.lan", 3},
    {PayloadKind::Lan, IDR_LAN_GREEK_LANGUAGE, "\\languages\\GREEK_language.lan", 3},
    {PayloadKind::Lan, IDR_LAN_CESKY_JAZYK, "\\languages\\Cesky_jazyk.lan", 3},
    {PayloadKind::Lan, IDR_LAN_SLOVENSKY_JAZYK, "\\languages\\Slovensky_jazyk.lan", 3},
    {PayloadKind::Lan, IDR_LAN_BRAZILIAN_PORTUGUESE_LANGUAGE, "\\languages\\BRAZILIAN_PORTUGUESE_language.lan", 3},
    {PayloadKind::Lan, IDR_LAN_MAGYAR_NYELV, "\\languages\\MAGYAR_nyelv.lan", 3},
    {PayloadKind::Lan, IDR_LAN_ESPANOL_LANGUAGE, "\\languages\\Espanol_language.lan", 3},
    {PayloadKind::Lan, IDR_LAN_FRENCH_LANGUAGE, "\\languages\\FRENCH_language.lan", 3},
    {PayloadKind::Lan, IDR_LAN_ENGLISH_LANGUAGE, "\\languages\\ENGLISH_language.lan", 4},
    {PayloadKind::Lan, IDR_LAN_JEZYK_POLSKI, "\\languages\\jezyk_POLSKI.lan", 4},
    {PayloadKind::Lan, IDR_LAN_HRVATSKI_JEZIK, "\\languages\\Hrvatski_jezik.lan", 4},
    {PayloadKind::Lan, IDR_LAN_LATVIESHU_LATVIAN, "\\languages\\Latvieshu_LATVIAN.lan", 4},
    {PayloadKind::Exe, IDR_PAYLOAD_SUBLIRA, "\\Sublira.exe", 4},
    {PayloadKind::Exe, IDR_PAYLOAD_HELP_HLP, "\\help.hlp", 5},
    {PayloadKind::Exe, IDR_PAYLOAD_HELP_CNT, "\\help.cnt", 5},
    {PayloadKind::Exe, IDR_PAYLOAD_UNINSTALL, "\\uninstall.exe", 5},
    {PayloadKind::Exe, IDR_PAYLOAD_UPGRADE, "\\upgrade.exe", 5},
    {PayloadKind::Exe, IDR_PAYLOAD_CINEVUE, "\\Cinevue.exe", 6},
    {PayloadKind::Exe, IDR_PAYLOAD_README_TXT, "\\readme.txt", 6},
    {PayloadKind::Exe, IDR_PAYLOAD_FAQ_ENGLISH, "\\FAQ-English.doc", 7},
    {PayloadKind::Exe, IDR_PAYLOAD_FAQ_GERMAN, "\\FAQ-German.doc", 7},
    {PayloadKind::Exe, IDR_PAYLOAD_FAQ_SLOVENSKI, "\\FAQ-Slovenski.doc", 8},
    {PayloadKind::Exe, IDR_PAYLOAD_FAQ_ESTONIAN, "\\FAQ-Estonian.doc", 9},
    {PayloadKind::Exe, IDR_PAYLOAD_FAQ_ROMANA, "\\FAQ-Romana.doc", 10},
    {PayloadKind::Exe, IDR_PAYLOAD_FAQ_GREEK, "\\FAQ-GREEK.doc", 11},
    {PayloadKind::Exe, IDR_PAYLOAD_FAQ_HEBREW, "\\FAQ-Hebrew.doc", 12},
    {PayloadKind::Exe, IDR_PAYLOAD_PMF_CATALAN, "\\PMF-Catalan.doc", 14},
    {PayloadKind::Exe, IDR_PAYLOAD_FAQ_ESPANOL, "\\FAQ-Espanol.doc", 16},
    {PayloadKind::Exe, IDR_PAYLOAD_FAQ_TURKSH, "\\FAQ-Turksh.doc", 20},
    {PayloadKind::Exe, IDR_PAYLOAD_FAQ_ITALIAN, "\\FAQ-Italian.doc", 25},
    {PayloadKind::Exe, IDR_PAYLOAD_FAQ_FRENCH, "\\FAQ-French.doc", 33},
    {PayloadKind::Exe, IDR_PAYLOAD_GYIK_MAGYAR, "\\GYIK-Magyar.doc", 50},
    {PayloadKind::Exe, IDR_PAYLOAD_FAQ_POLSKI, "\\FAQ-Polski.doc", 100},
};

const std::vector<PayloadRow>& helpPagePayload()
{
// The build's list calls this macro once for each help page. Adjacent string literals join, so a
// page named "index.htm" gets the path "\help\index.htm"; the name must therefore be a literal.
// The comma at the end separates the rows.
#define SUBLIRA_HELP_PAGE_ROW(resource, name) {PayloadKind::Exe, resource, "\\help\\" name, 100},
    // Built once, at the first call, and kept for the life of the program, so callers may hold the
    // returned reference. The folder row comes first, ahead of the pages inside it.
    static const std::vector<PayloadRow> rows = {{PayloadKind::Folder, 0, "\\help", 100},
                                                 SUBLIRA_HELP_PAGES(SUBLIRA_HELP_PAGE_ROW)};
#undef SUBLIRA_HELP_PAGE_ROW
    return rows;
}

// Returns a pointer into the static table, which nobody frees, or null when no row has this
// number. The rows run from 1 to 27, so both 0 and the -1 of strictNumber give null, and callers
// count on that.
const InstallLanguage* languageOfState(int state)
{
    for (const InstallLanguage& language : kInstallLanguages)
        if (language.state == state) return &language;
    return nullptr;
}

// Null means that the control is not one of the language buttons.
const InstallLanguage* languageOfButton(int buttonId)
{
    for (const InstallLanguage& language : kInstallLanguages)
        if (language.buttonId == buttonId) return &language;
    return nullptr;
}

// Reads a number made of digits only; a sign, a blank or any other character gives -1, which no
// valid input can produce. Leading zeros are accepted: "007" is 7.
int strictNumber(const std::string& text)
{
    // Nine digits reach at most 999999999, which fits a 32-bit int, so the sum below cannot
    // overflow.
    if (text.empty() || text.size() > 9) return -1;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// Without a key or a stored value the answer is English, and so it is for "0". "12" gives Czech. A
// value such as "99" or "abc" matches no row and gives null, which the caller must handle.
const InstallLanguage* preselectedLanguage(bool keyExists, const std::string& selectedLan)
{
    if (!keyExists || selectedLan.empty()) return languageOfState(1);
    const int state = strictNumber(selectedLan);
    return languageOfState(state == 0 ? 1 : state);
}

namespace {

// Windows' primary language ids (the low 10 bits of a language id) of the
// languages offered, with their state numbers.
struct SystemLanguage {
    unsigned primary;
    int state;
};

// Portuguese and Croatian are left out because their primary id alone does not settle the state;
// stateOfSystemLanguage handles them before it searches this table.
constexpr SystemLanguage kSystemLanguages[] = {
    {0x09, 1},  {0x15, 2},  {0x26, 3},  {0x0c, 4},  {0x10, 5},  {0x0a, 6},  {0x1b, 7},  {0x0e, 8},
    {0x18, 9},  {0x05, 12}, {0x08, 13}, {0x13, 14}, {0x27, 15}, {0x25, 17}, {0x03, 18}, {0x0d, 19},
    {0x1f, 20}, {0x24, 21}, {0x56, 22}, {0x1d, 23}, {0x0b, 24}, {0x06, 25}, {0x14, 26}, {0x07, 27},
};

constexpr unsigned kPrimaryPortuguese = 0x16;
constexpr unsigned kSubBrazilian = 0x01;
constexpr unsigned kPrimaryCroatianSerbianBosnian = 0x1a;
constexpr unsigned kSubCroatian = 0x01;
constexpr unsigned kSubCroatianInBosnia = 0x04;

// Splits the id into its low 10 bits, the language, and the rest, the regional variant. For 0x0416
// that is 0x16 and 1, Brazilian, state 11; for 0x0816 it is 0x16 and 2, so state 16.
int stateOfSystemLanguage(unsigned languageId)
{
    const unsigned primary = languageId & 0x3ff;
    const unsigned sub = languageId >> 10;
    if (primary == kPrimaryPortuguese) return sub == kSubBrazilian ? 11 : 16;
    // The same primary id serves Serbian and Bosnian, which have no file here.
    if (primary == kPrimaryCroatianSerbianBosnian) return sub == kSubCroatian || sub == kSubCroatianInBosnia ? 10 : 0;
    for (const SystemLanguage& language : kSystemLanguages)
        if (language.primary == primary) return language.state;
    // 0 is no state number, so languageOfState turns it into null and the caller moves on to
    // English.
    return 0;
}

}  // namespace

const InstallLanguage* languageBeforeThePages(bool keyExists, const std::string& selectedLan, unsigned systemLanguageId)
{
    // A number stored by an earlier installation wins over the system's language. If it matches no
    // row, the search goes on; but a key with an empty value already counts as English, because
    // preselectedLanguage answers so. The result is never null, since state 1 is in the table.
    if (keyExists)
        if (const InstallLanguage* earlier = preselectedLanguage(true, selectedLan)) return earlier;
    if (const InstallLanguage* system = languageOfState(stateOfSystemLanguage(systemLanguageId))) return system;
    return languageOfState(1);
}

std::string proposedInstallFolder(const std::string& earlierPath, const std::string& programFilesDir,
                                  const std::string& programFilesPath)
{
    // An earlier installation comes first, so that setup proposes to replace it where it stands.
    // If its path has no plain full form it is proposed unchanged, and checkInstallFolder judges
    // it later.
    if (!earlierPath.empty()) {
        const std::string plain = plainFullPath(earlierPath);
        return plain.empty() ? earlierPath : plain;
    }
    // The given folders are expected without a closing backslash: "D:\Programs" becomes
    // "D:\Programs\Sublira".
    if (!programFilesDir.empty()) return programFilesDir + "\\Sublira";
    if (!programFilesPath.empty()) return programFilesPath + "\\Sublira";
    return kDefaultInstallFolder;
}

std::string folderFromPicked(const std::string& picked)
{
    // A path of up to three characters is taken as a drive root, which already ends in a
    // backslash: "D:\" gives "D:\Sublira", while "D:\Video" gives "D:\Video\Sublira". An empty
    // path would give "\Sublira", so the folder page tests for that before it calls.
    if (picked.size() >= 1 && picked.size() <= 3) return picked + "Sublira";
    return picked + "\\Sublira";
}

// Returns the folder in plain form together with the reason, if there is one, why setup may not
// use it. Callers should go on with the returned folder, not with the text they passed in.
InstallFolder checkInstallFolder(const std::string& given, const ProtectedFolders& protectedFolders)
{
    InstallFolder result;
    result.folder = plainFullPath(given);
    switch (judgeInstallFolder(given, protectedFolders)) {
    case FolderVerdict::NotAFullPath:
        // There is no plain form to show here, so the refusal message gets the text as it was
        // entered.
        result.folder = given;
        result.problem = InstallFolderProblem::NotAFullPath;
        return result;
    case FolderVerdict::Taken: result.problem = InstallFolderProblem::Taken; return result;
    case FolderVerdict::Usable: break;
    }
    // Measures the longest path that would be written, so that a folder too deep is refused before
    // the first file is copied. The longest in kPayload has 44 characters; the default folder has
    // 24, which makes 68, or more if a help page has a longer path.
    std::size_t longest = 0;
    for (const PayloadRow& row : kPayload) longest = std::max(longest, std::strlen(row.path));
    for (const PayloadRow& row : helpPagePayload()) longest = std::max(longest, std::strlen(row.path));
    if (result.folder.size() + longest > kLongestWrittenPath) result.problem = InstallFolderProblem::TooLong;
    return result;
}

// True if the folder is the one recorded earlier, or if it holds both the program and its
// uninstaller. The second test finds an installation that has no usable record; one of the two
// files alone is not enough.
bool isEarlierInstallation(const std::string& folder, const std::string& earlierPath, FolderProbe& probe)
{
    const std::string earlier = plainFullPath(earlierPath);
    // An empty plain form means there is no usable earlier path, and it must not be compared as if
    // it were a folder.
    if (!earlier.empty() && sameFolder(earlier, folder)) return true;
    return probe.isFile(folder + "\\Sublira.exe") && probe.isFile(folder + "\\uninstall.exe");
}

std::vector<std::string> usersFilesInTheWay(const std::string& folder, const std::string& earlierPath,
                                            FolderProbe& probe)
{
    std::vector<std::string> files;
    // Files of an earlier installation are setup's own to replace, so nothing is listed and nobody
    // is asked, even if they differ from the payload.
    if (isEarlierInstallation(folder, earlierPath, probe)) return files;
    auto check = [&](const PayloadRow& row) {
        // A folder that already exists loses nothing, so only files can be in the way. This also
        // keeps the empty path of the first row away from the `row.path + 1` below.
        if (row.kind == PayloadKind::Folder) return;
        const std::string path = folder + row.path;
        // A file with the same bytes as the payload is not reported, since writing it again
        // changes nothing. The contents are read only if the file exists. The `+ 1` skips the
        // leading backslash, so "\help.hlp" is listed as "help.hlp".
        if (probe.isFile(path) && !probe.holdsPayload(path, row)) files.push_back(row.path + 1);
    };
    for (const PayloadRow& row : kPayload) check(row);
    for (const PayloadRow& row : helpPagePayload()) check(row);
    return files;
}

namespace {

// A path in a message box: a very long one is cut, so the box stays on the screen.
std::string shownPath(const std::string& path)
{
    constexpr std::size_t kShownPathLimit = 300;
    // The limit counts bytes: 300 are shown whole, and 301 become the first 300 followed by three
    // dots.
    return path.size() > kShownPathLimit ? path.substr(0, kShownPathLimit) + "..." : path;
}

// Puts each name on an indented line of its own. Every entry starts with a line break, so the
// caller's text before the list needs none. Twelve files are all named; with thirteen, twelve are
// named and a line of dots stands for the rest.
std::string listedFiles(const std::vector<std::string>& files)
{
    constexpr std::size_t kListedFileLimit = 12;
    std::string list;
    for (std::size_t i = 0; i < files.size() && i < kListedFileLimit; ++i) list += "\n    " + files[i];
    if (files.size() > kListedFileLimit) list += "\n    ...";
    return list;
}

}  // namespace

std::string folderRefusalMessage(const std::string& folder)
{
    return std::string(text(kTextSetupFolderRefused)) + "\n\n" + shownPath(folder) + "\n\n" +
           text(kTextSetupFolderAdvice);
}

// The extra line break before the list leaves a blank line, and the text ends with the question
// that Yes or No answers.
std::string usersFilesQuestion(const std::vector<std::string>& files)
{
    return std::string(text(kTextSetupUsersFiles)) + "\n" + listedFiles(files) + "\n\n" +
           text(kTextSetupReplaceUsersFiles);
}

// Tells of the same files as a refusal: it names the folder and asks nothing.
std::string usersFilesRefusal(const std::string& folder, const std::vector<std::string>& files)
{
    return std::string(text(kTextSetupFolderRefused)) + " " + shownPath(folder) + "\n" + text(kTextSetupUsersFiles) +
           listedFiles(files);
}

// Lists the values for the product's own registry key without writing them, so the result depends
// on the arguments alone.
std::vector<RegistryValue> productValues(const std::string& folder, const InstallLanguage& language,
                                         const std::string& languageFile, bool keyCreatedNow, int fullScreenWidth,
                                         int fullScreenHeight)
{
    std::vector<RegistryValue> values = {
        {"UNINSTALL", "no", false},
        {"VER", "2.9", false},
        {"VERSION_TODISPLAY", "2.9", false},
        {"PATH", folder, false},
    };
    // The window position is set only when the key is new, so installing again keeps the place the
    // user gave the window. The window starts 50 pixels inside each edge: a 1920 by 1080 screen
    // gives 50, 50, 1870 and 1030.
    if (keyCreatedNow) {
        values.push_back({"WINDOW_LEFT", "50", false});
        values.push_back({"WINDOW_TOP", "50", false});
        values.push_back({"WINDOW_RIGHT", std::to_string(fullScreenWidth - 50), false});
        values.push_back({"WINDOW_BOTTOM", std::to_string(fullScreenHeight - 50), false});
    }
    // An empty `languageFile` means the chosen language's own file under the new folder; otherwise
    // the given path is stored as it is.
    values.push_back(
        {"LANGUAGE", languageFile.empty() ? folder + "\\languages\\" + language.fileName : languageFile, false});
    values.push_back({"HELP_FILE_PATH", folder + "\\help.hlp", false});
    // Written as plain digits, the form that strictNumber reads.
    values.push_back({"SELECTED_LAN", std::to_string(language.state), false});
    return values;
}

// The values for Windows' list of installed programs. Only NoModify and NoRepair have the last
// field set; Windows expects these two as numbers, not text.
std::vector<RegistryValue> uninstallEntryValues(const std::string& folder)
{
    return {
        {"DisplayName", kProductTitle, false},
        {"UninstallString", "\"" + folder + "\\uninstall.exe\"", false},
        {"DisplayIcon", folder + "\\Sublira.exe", false},
        {"DisplayVersion", "2.9", false},
        {"Publisher", "Korvane", false},
        {"InstallLocation", folder, false},
        {"NoModify", "1", true},
        {"NoRepair", "1", true},
    };
}

Shortcut desktopShortcut(const std::string& folder, const std::string& desktop)
{
    return {desktop + "\\Sublira.lnk", folder + "\\Sublira.exe", "Sublira by Pavo Brenholt"};
}

// The parent stands before its subfolder, so the folders can be created in list order.
// startMenuShortcuts places links in both.
std::vector<std::string> startMenuFolders(const std::string& programs)
{
    return {programs + "\\Sublira", programs + "\\Sublira\\FAQs"};
}

std::vector<Shortcut> startMenuShortcuts(const std::string& folder, const std::string& programs)
{
    struct Row {
        const char* link;
        const char* target;
        const char* description;
    };
    // Links are relative to the Sublira folder in the start menu, targets to the installation
    // folder, and each target must be the path of a kPayload row. The French description is split
    // in two because a hex escape takes in every hex digit that follows, and the "a" of "ais" is
    // one.
    static const Row rows[] = {
        {"\\Sublira.lnk", "\\Sublira.exe", "Sublira by Pavo Brenholt"},
        {"\\Uninstall.lnk", "\\uninstall.exe", "Uninstall"},
        {"\\Help.lnk", "\\help.hlp", "Help file"},
        {"\\README.lnk", "\\readme.txt", "Read Me"},
        {"\\FAQs\\FAQ-English.lnk", "\\FAQ-English.doc", "FAQ - English"},
        {"\\FAQs\\FAQ-Estonian.lnk", "\\FAQ-Estonian.doc", "FAQ - Estonian"},
        {"\\FAQs\\FAQ-GREEK.lnk", "\\FAQ-GREEK.doc", "FAQ - Greek"},
        {"\\FAQs\\FAQ-Slovenski.lnk", "\\FAQ-Slovenski.doc", "FAQ - Slovenski"},
        {"\\FAQs\\FAQ-German.lnk", "\\FAQ-German.doc", "FAQ - German"},
        {"\\FAQs\\FAQ-Turksh.lnk", "\\FAQ-Turksh.doc", "FAQ - Turkish"},
        {"\\FAQs\\FAQ-Espanol.lnk", "\\FAQ-Espanol.doc", "FAQ - Espanol"},
        {"\\FAQs\\FAQ-Hebrew.lnk", "\\FAQ-Hebrew.doc", "FAQ - Hebrew"},
        {"\\FAQs\\FAQ-Italian.lnk", "\\FAQ-Italian.doc", "FAQ - Italian"},
        {"\\FAQs\\FAQ-French.lnk", "\\FAQ-French.doc",
         "FAQ - Fran\xe7"
         "ais"},
        {"\\FAQs\\FAQ-Romanian.lnk", "\\FAQ-Romana.doc", "FAQ - Romana"},
        {"\\FAQs\\FAQ-Polski.lnk", "\\FAQ-Polski.doc", "FAQ - Polski"},
        {"\\FAQs\\GYIK-Magyar.lnk", "\\GYIK-Magyar.doc", "GYIK - Magyar"},
        {"\\FAQs\\PMF-Catalan.lnk", "\\PMF-Catalan.doc", "PMF-Catalan"},
    };
    std::vector<Shortcut> shortcuts;
    // With programs "P" and folder "F", the Help row gives the link "P\Sublira\Help.lnk" to
    // "F\help.hlp".
    for (const Row& row : rows)
        shortcuts.push_back({programs + "\\Sublira" + row.link, folder + row.target, row.description});
    return shortcuts;
}

namespace {

// Ignores the case of `word` only, so `option` must be written in capitals: "/lang=5" matches
// "/LANG=".
bool startsWithOption(const std::string& word, const char* option)
{
    std::size_t i = 0;
    for (; option[i]; ++i) {
        if (i >= word.size()) return false;
        // The cast matters because toupper is undefined for negative values, which bytes above 127
        // have where char is signed.
        if (std::toupper(static_cast<unsigned char>(word[i])) != option[i]) return false;
    }
    return true;
}

}  // namespace

// Reads the options from left to right and stops at the first one refused, leaving it in errorWord
// and its text id in errorText; options before it stay in the result. Callers must look at the
// error before they act on the rest.
SetupCommandLine parseSetupCommandLine(const std::string& arguments)
{
    SetupCommandLine result;
    for (const CommandWord& option : commandWords(arguments)) {
        const std::string& word = option.text;
        // Must be the last option, because an unquoted folder takes the rest of the line. "/S
        // /D=C:\My Apps" sets silent and the folder "C:\My Apps", whereas in "/D=C:\Apps /S" the
        // "/S" becomes part of the folder.
        if (startsWithOption(word, "/D=")) {
            // Unquoted, the folder is the rest of the line, blanks and all.
            std::string folder = option.quoted ? word.substr(3) : arguments.substr(option.begin + 3);
            while (!folder.empty() && (folder.back() == ' ' || folder.back() == '\t')) folder.pop_back();
            // Quotes around the folder alone are removed too. The length test keeps a single quote
            // character from counting as both the first and the last.
            if (folder.size() >= 2 && folder.front() == '"' && folder.back() == '"')
                folder = folder.substr(1, folder.size() - 2);
            result.folder = folder;
            // "/D=" with nothing after it, or with only blanks or an empty pair of quotes, is
            // refused and does not fall back to a default.
            if (folder.empty()) {
                result.errorText = kTextSetupOptionRefused;
                result.errorWord = word;
            }
            break;
        }
        // The whole word must match, so "/Silent" falls through to the refusal below.
        if (word == "/S" || word == "/s") {
            result.silent = true;
        } else if (startsWithOption(word, "/LANG=")) {
            const int state = strictNumber(word.substr(6));
            // Covers bad text and unknown numbers in one test: "/LANG=" and "/LANG=x" become -1,
            // and 0 and 28 have no row. "/LANG=27" selects German.
            if (!languageOfState(state)) {
                result.errorText = kTextSetupOptionRefused;
                result.errorWord = word;
                return result;
            }
            result.languageState = state;
        } else {
            // An unknown word is refused, not skipped, so a mistyped option cannot start an
            // installation the user did not ask for.
            result.errorText = kTextSetupOptionRefused;
            result.errorWord = word;
            return result;
        }
    }
    return result;
}

// Works out which language file to keep when setup runs over an earlier installation. A file from
// the old languages folder is moved in name to the new folder; one kept elsewhere stays where it
// is. An empty result means there is nothing to keep, and productValues then uses the chosen
// language's own file.
std::string keptLanguageFile(const std::string& earlierPath, const std::string& earlierLanguage,
                             const std::string& folder)
{
    const std::string language = plainFullPath(earlierLanguage);
    if (language.empty()) return std::string();
    const std::string earlier = plainFullPath(earlierPath);
    const std::string languages = earlier.empty() ? std::string() : plainFullPath(earlier + "\\languages");
    // With the earlier path "D:\Old" and the file "D:\Old\languages\my.lan", the part after the
    // languages folder is "\my.lan", so the folder "E:\New" gives "E:\New\languages\my.lan". The
    // length test leaves out the languages folder itself, which names no file.
    if (!languages.empty() && folderIsWithin(language, languages) && language.size() > languages.size())
        return folder + "\\languages" + language.substr(languages.size());
    return language;
}

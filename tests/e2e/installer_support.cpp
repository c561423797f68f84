/*
 * Drives setup and its dialogs from outside their process, then reads back what they left on disk,
 * in the registry and in shell links. Windows are found by polling for a caption, after which
 * controls are read or pressed by id through window messages. The payload and shortcut lists name
 * what an installation should hold, and the readers fetch the actual bytes, values and link
 * targets to compare. Failures come back as empty strings, false, null or marker numbers, so the
 * calling test decides what they mean; clearInstallationTraces is the exception and raises an
 * expectation itself.
 */
#include "tests/e2e/installer_support.h"

#include <gtest/gtest.h>

#include <shlobj.h>

#include <cstdio>

#include "core/product.h"
#include "help_pages.h"  // written by the build: the help pages setup installs
#include "tests/e2e/e2e_support.h"

namespace e2e {

namespace {

constexpr const char* kShellFoldersKey = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// Travels through EnumWindows as its LPARAM: the caption goes in, the matching window comes out,
// and null means no match so far.
struct DialogSearch {
    std::string caption;
    HWND found = nullptr;
};

// Returning FALSE ends the enumeration, so the first match wins; TRUE moves on to the next window.
BOOL CALLBACK findDialog(HWND window, LPARAM parameter)
{
    auto* search = reinterpret_cast<DialogSearch*>(parameter);
    // "#32770" is the system's window class for dialogs, message boxes included. A dialog that
    // exists but is still hidden is passed over until it shows.
    if (!IsWindowVisible(window) || className(window) != "#32770") return TRUE;
    if (wideWindowText(window) != search->caption) return TRUE;
    search->found = window;
    return FALSE;
}

// Releases a COM interface at the end of the scope. The pointer starts null, so a call that failed
// to fill it leaves nothing to release.
template <class Interface>
struct Released {
    Interface* pointer = nullptr;
    ~Released()
    {
        if (pointer) pointer->Release();
    }
};

std::string utf8(const wchar_t* text)
{
    // The zeroed buffer with one byte held back keeps the result terminated. A MAX_PATH text of
    // 260 units needs at most 780 bytes in UTF-8, well within 2048.
    char buffer[2048] = {};
    WideCharToMultiByte(CP_UTF8, 0, text, -1, buffer, sizeof buffer - 1, nullptr, nullptr);
    return buffer;
}

}  // namespace

std::string setupProgram()
{
    return besideDriver("setup.exe");
}

// Besides the exit code and the -1 of a timeout, this returns -2 when the program could not be
// started at all.
int runAndWait(const std::string& program, const std::string& arguments, DWORD timeoutMs)
{
    // With no application name given, Windows takes the program from this line, so the quotes hold
    // a path with spaces together. The arguments follow unquoted, as the caller wrote them.
    std::string line = "\"" + program + "\" " + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) return -2;
    CloseHandle(process.hThread);
    // A program that overruns its time is ended with code 99, but that number is not read back:
    // this -1 is what the caller gets.
    DWORD code = static_cast<DWORD>(-1);
    if (WaitForSingleObject(process.hProcess, timeoutMs) == WAIT_OBJECT_0)
        GetExitCodeProcess(process.hProcess, &code);
    else
        TerminateProcess(process.hProcess, 99);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

HWND waitForAnyDialog(const std::string& caption, DWORD timeoutMs)
{
    // One search object serves every poll, and its result stays null if the time runs out.
    DialogSearch search{caption};
    waitUntil(
        [&] {
            EnumWindows(findDialog, reinterpret_cast<LPARAM>(&search));
            return search.found != nullptr;
        },
        timeoutMs);
    return search.found;
}

std::string messageBoxBody(HWND box)
{
    // A message box gives its text label the id 0xFFFF, so the body can be read like any control's
    // text.
    return wideControlText(box, 0xFFFF);
}

std::string wideControlText(HWND dialog, int id)
{
    return wideWindowText(GetDlgItem(dialog, id));
}

bool buttonChecked(HWND dialog, int id)
{
    // Stays 0, which is BST_UNCHECKED, when the control is missing or the process does not answer
    // within five seconds.
    DWORD_PTR state = 0;
    SendMessageTimeoutW(GetDlgItem(dialog, id), BM_GETCHECK, 0, 0, SMTO_ABORTIFHUNG, 5000, &state);
    return state == BST_CHECKED;
}

void setButtonChecked(HWND dialog, int id, bool checked)
{
    DWORD_PTR ignored = 0;
    // BM_SETCHECK changes the mark without sending the dialog a click notification, so a dialog
    // that acts on clicks needs clickButton instead.
    SendMessageTimeoutW(GetDlgItem(dialog, id), BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0, SMTO_ABORTIFHUNG,
                        5000, &ignored);
}

void clickButton(HWND dialog, int id)
{
    // Posting returns before the dialog has handled the click, even if the handler opens a modal
    // box. A caller must therefore wait for the effect before reading it.
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

bool chooseInFolderBrowser(HWND browser, const std::string& folder)
{
    // BFFM_SETSELECTIONA takes the path's address in the browser's own process.
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_WRITE, FALSE, processOf(browser));
    // No access to the browser's process means nothing was selected, and the browser is left open.
    if (!process) return false;
    void* remote = VirtualAllocEx(process, nullptr, folder.size() + 1, MEM_COMMIT, PAGE_READWRITE);
    DWORD_PTR ignored = 0;
    // Each step runs only if the one before it worked. The size includes the terminating zero, and
    // the message is sent rather than posted so the remote text is still there while the browser
    // reads it.
    const bool selected = remote && WriteProcessMemory(process, remote, folder.c_str(), folder.size() + 1, nullptr) &&
                          SendMessageTimeoutA(browser, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(remote),
                                              SMTO_ABORTIFHUNG, 5000, &ignored);
    if (selected) {
        clickButton(browser, IDOK);
        waitUntilGone(browser);
    }
    // MEM_RELEASE demands a size of 0 and frees the whole allocation.
    if (remote) VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return selected && !IsWindow(browser);
}

// Pairs each installed path with its source: 4 programs, 17 documents and 27 language files make
// 48, and the help pages come on top. A file added to setup's payload needs an entry here and a
// new count in the fresh-install test.
std::vector<PayloadFile> payloadFiles()
{
    std::vector<PayloadFile> files;
    for (const char* program : {"Sublira.exe", "uninstall.exe", "upgrade.exe", "Cinevue.exe"})
        files.push_back({std::string("\\") + program, besideDriver(program)});
    for (const char* document :
         {"help.hlp", "help.cnt", "readme.txt", "FAQ-English.doc", "FAQ-German.doc", "FAQ-Slovenski.doc",
          "FAQ-Estonian.doc", "FAQ-Romana.doc", "FAQ-GREEK.doc", "FAQ-Hebrew.doc", "PMF-Catalan.doc", "FAQ-Espanol.doc",
          "FAQ-Turksh.doc", "FAQ-Italian.doc", "FAQ-French.doc", "GYIK-Magyar.doc", "FAQ-Polski.doc"})
        files.push_back({std::string("\\") + document, besideDriver(document)});
    for (const char* language : {"ITALIAN_language.lan",    "DANISH_language.lan",
                                 "SWEDISH_language.lan",    "Norvegian_language.lan",
                                 "Finnish_language.lan",    "SLOVENSKI_jezik.lan",
                                 "Galego_language.lan",     "HEBREW_language.lan",
                                 "Catalan_language.lan",    "TURKSH_language.lan",
                                 "Lithuanian_language.lan", "Eesti_keel.lan",
                                 "Romana_language.lan",     "GERMAN_language.lan",
                                 "Dutch_language.lan",      "Portuguese_language.lan",
                                 "GREEK_language.lan",      "Cesky_jazyk.lan",
                                 "Slovensky_jazyk.lan",     "BRAZILIAN_PORTUGUESE_language.lan",
                                 "MAGYAR_nyelv.lan",        "Espanol_language.lan",
                                 "FRENCH_language.lan",     "ENGLISH_language.lan",
                                 "Jezyk_POLSKI.lan",        "Hrvatski_jezik.lan",
                                 "Latvieshu_LATVIAN.lan"})
        files.push_back({std::string("\\languages\\") + language,
                         besideDriver(std::string("..\\..\\resources\\languages\\") + language)});
// The generated header applies this macro to its pages, so the help list follows the build; the
// resource argument is not needed here.
#define SUBLIRA_PAYLOAD_PAGE(resource, name) \
    files.push_back({std::string("\\help\\") + name, besideDriver(std::string("help\\") + name)});
    SUBLIRA_HELP_PAGES(SUBLIRA_PAYLOAD_PAGE)
#undef SUBLIRA_PAYLOAD_PAGE
    return files;
}

std::string wholeFile(const std::string& path)
{
    // A file that cannot be opened gives the same empty string as an empty file. Comparing two
    // missing files would thus succeed, so check one side for content first.
    std::string bytes;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return bytes;
    char block[65536];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) bytes.append(block, got);
    std::fclose(file);
    return bytes;
}

bool folderExists(const std::string& path)
{
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Gives an empty string when the key or the value is missing.
std::string shellFolder(const char* name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kShellFoldersKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return std::string();
    char value[MAX_PATH] = {};
    // The byte held back keeps the text terminated even if the stored value has no ending zero.
    DWORD size = sizeof value - 1;
    RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(value), &size);
    RegCloseKey(key);
    return value;
}

// Tests address these by position, so the order matters: 0 is the desktop link, 1 to 4 lie in the
// menu folder, and 5 to 18 in its FAQs folder.
std::vector<std::string> allShortcutPaths()
{
    const std::string menu = shellFolder("Programs") + "\\Sublira";
    std::vector<std::string> links = {shellFolder("Desktop") + "\\Sublira.lnk", menu + "\\Sublira.lnk",
                                      menu + "\\Uninstall.lnk", menu + "\\Help.lnk", menu + "\\README.lnk"};
    for (const char* faq :
         {"FAQ-English", "FAQ-Estonian", "FAQ-GREEK", "FAQ-Slovenski", "FAQ-German", "FAQ-Turksh", "FAQ-Espanol",
          "FAQ-Hebrew", "FAQ-Italian", "FAQ-French", "FAQ-Romanian", "FAQ-Polski", "GYIK-Magyar", "PMF-Catalan"})
        links.push_back(menu + "\\FAQs\\" + faq + ".lnk");
    return links;
}

// `read` turns true only after the link object was created and the file loaded; any earlier
// failure leaves the strings empty.
LinkSeen readShortcut(const std::string& path)
{
    LinkSeen seen;
    CoInitialize(nullptr);
    {
        // The inner scope releases both interfaces before CoUninitialize, which must not run while
        // they are still held.
        Released<IShellLinkW> link;
        Released<IPersistFile> file;
        wchar_t widePath[MAX_PATH] = {};
        MultiByteToWideChar(CP_ACP, 0, path.c_str(), -1, widePath, MAX_PATH);
        if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                       reinterpret_cast<void**>(&link.pointer))) &&
            SUCCEEDED(link.pointer->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file.pointer))) &&
            SUCCEEDED(file.pointer->Load(widePath, STGM_READ))) {
            wchar_t target[MAX_PATH] = {};
            wchar_t description[MAX_PATH] = {};
            link.pointer->GetPath(target, MAX_PATH, nullptr, 0);
            link.pointer->GetDescription(description, MAX_PATH);
            seen.read = true;
            seen.target = utf8(target);
            seen.description = utf8(description);
        }
    }
    CoUninitialize();
    return seen;
}

std::string uninstallEntryValue(const char* name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kUninstallKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return std::string();
    char value[1024] = {};
    DWORD size = sizeof value - 1;
    // Starting at 0 makes a failed query look like a value of the wrong type, so it ends as an
    // empty string too.
    DWORD type = 0;
    RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
    RegCloseKey(key);
    return type == REG_SZ ? std::string(value) : std::string();
}

DWORD uninstallEntryNumber(const char* name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kUninstallKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return 0xFFFFFFFF;
    // This marker also stands for a missing key, a missing value and a type other than REG_DWORD.
    DWORD value = 0xFFFFFFFF;
    DWORD size = sizeof value;
    DWORD type = 0;
    RegQueryValueExA(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&value), &size);
    RegCloseKey(key);
    return type == REG_DWORD ? value : 0xFFFFFFFF;
}

bool uninstallEntryExists()
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kUninstallKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

void deleteUninstallEntry()
{
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, kUninstallKey);
}

std::string temporaryFolder()
{
    char folder[MAX_PATH] = {};
    GetEnvironmentVariableA("TEMP", folder, sizeof folder);
    return folder;
}

// Works depth first, because RemoveDirectoryA takes only empty folders. A folder that does not
// exist passes through without an error.
void removeFolderTree(const std::string& folder)
{
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            const std::string name = found.cFileName;
            // Following these two entries would recurse into the same folder or climb to its
            // parent.
            if (name == "." || name == "..") continue;
            const std::string path = folder + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                removeFolderTree(path);
            } else {
                // DeleteFileA refuses a read-only file, so the attribute is cleared first.
                SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(path.c_str());
            }
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(folder.c_str());
}

void clearInstallationTraces()
{
    deleteProductKey();
    deleteUninstallEntry();
    const std::string menu = shellFolder("Programs") + "\\Sublira";
    // The paths are worked out once, before the polling starts.
    const std::vector<std::string> traces = [&] {
        std::vector<std::string> paths = allShortcutPaths();
        paths.push_back(temporaryFolder() + "\\__uninstall.exe");
        paths.push_back(temporaryFolder() + "\\__uninstall.bat");
        return paths;
    }();
    // A shortcut just written can be held open for a moment by whoever reads
    // it (the shell, the system's menu builder), and the copy in TEMP until
    // its batch file ends: delete again until everything is gone.
    std::vector<std::string> left;
    const bool cleared = waitUntil(
        [&] {
            // Emptied on each pass, so the failure message names just what the last pass could not
            // remove.
            left.clear();
            for (const std::string& path : traces)
                if (fileExists(path) && !DeleteFileA(path.c_str())) left.push_back(path);
            // FAQs lies inside the menu folder and has to go first. RemoveDirectoryA refuses a
            // folder that still holds something, so a stray file there shows up as a failure.
            for (const std::string& folder : {menu + "\\FAQs", menu})
                if (folderExists(folder) && !RemoveDirectoryA(folder.c_str())) left.push_back(folder);
            return left.empty();
        },
        20000);
    std::string named;
    for (const std::string& path : left) named += "\n  " + path;
    EXPECT_TRUE(cleared) << "an earlier installation's traces could not be removed:" << named;
}

}  // namespace e2e

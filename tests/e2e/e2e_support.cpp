/*
 * Prepares registry values and files for a case, starts programs with a changed environment, and
 * operates their windows from outside through window messages. Searches are repeated by waitUntil
 * until they find something or the time is over, so a null handle or an empty result means that
 * nothing turned up in time. Actions that can open or close a modal window are posted, while reads
 * are sent with a timeout so that a hung program cannot block the driver. Text comes back either
 * as bytes or, through the wide variants, as UTF-8.
 */
#include "tests/e2e/e2e_support.h"

#include "core/product.h"

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "ui/toolbar/toolbar_ids.h"

namespace e2e {

namespace {

// The limit for one sent message, not for a whole operation: listBoxLines sends two for each line,
// and each has this long.
constexpr DWORD kMessageTimeoutMs = 2000;
constexpr int kMessageBoxBodyId = 0xFFFF;
constexpr int kFileNameComboId = 0x47c;

// The folder comes without a backslash at its end: C:\t\driver.exe gives C:\t, and besideDriver
// adds the separator.
std::string driverFolder()
{
    char path[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    std::string folder = path;
    return folder.substr(0, folder.find_last_of('\\'));
}

// Gives 0 when the window does not answer in time, which a caller cannot tell from a real answer
// of 0. A window that Windows already considers hung ends the wait early.
LRESULT sendWithTimeout(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutA(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &result)) return 0;
    return static_cast<LRESULT>(result);
}

// The environment block of the driver with some variables replaced.
std::string environmentWith(const std::map<std::string, std::string>& changes)
{
    std::map<std::string, std::string> variables;
    char* block = GetEnvironmentStringsA();
    for (const char* entry = block; *entry; entry += std::strlen(entry) + 1) {
        const std::string line = entry;
        const std::size_t equals = line.find('=', 1);  // "=C:" entries start with '='
        if (equals == std::string::npos) continue;
        variables[line.substr(0, equals)] = line.substr(equals + 1);
    }
    FreeEnvironmentStringsA(block);
    // Windows ignores case in variable names but the map does not. Without the erasing, a change
    // of PATH would stand beside an inherited Path, and the program could get either value.
    for (const auto& [name, value] : changes) {
        for (auto it = variables.begin(); it != variables.end();) {
            it = _stricmp(it->first.c_str(), name.c_str()) == 0 ? variables.erase(it) : ++it;
        }
        variables[name] = value;
    }
    std::string result;
    // Each entry ends with a zero and one more zero ends the block, as CreateProcess requires.
    // std::string keeps these inner zeros.
    for (const auto& [name, value] : variables) result += name + "=" + value + '\0';
    result += '\0';
    return result;
}

// Travels through the LPARAM of EnumWindows. A null windowClass accepts windows of any class.
struct WindowSearch {
    DWORD processId;
    const char* windowClass;
    std::vector<HWND> found;
};

// Returns TRUE in every branch, because a FALSE would stop the enumeration before all matches are
// collected. Hidden windows are passed over, so a wait built on this ends only once the window is
// shown.
BOOL CALLBACK collectWindow(HWND window, LPARAM parameter)
{
    auto& search = *reinterpret_cast<WindowSearch*>(parameter);
    if (processOf(window) != search.processId || !IsWindowVisible(window)) return TRUE;
    if (search.windowClass && className(window) != search.windowClass) return TRUE;
    search.found.push_back(window);
    return TRUE;
}

struct DescendantSearch {
    int id;
    const char* windowClass;
    HWND found;
};

// Stops at the first child that fits by returning FALSE; when none fits, found stays null.
BOOL CALLBACK matchDescendant(HWND child, LPARAM parameter)
{
    auto& search = *reinterpret_cast<DescendantSearch*>(parameter);
    if (GetDlgCtrlID(child) != search.id) return TRUE;
    if (search.windowClass && className(child) != search.windowClass) return TRUE;
    search.found = child;
    return FALSE;
}

// EnumChildWindows also visits children of children, whereas GetDlgItem sees only direct children.
// The file name field can lie deeper in the file dialog.
HWND findDescendant(HWND parent, int id, const char* windowClass)
{
    DescendantSearch search{id, windowClass, nullptr};
    EnumChildWindows(parent, matchDescendant, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

// ---- the installed product ------------------------------------------------

std::string productFolder()
{
    return "C:\\Program Files\\Sublira";
}

std::string programPath()
{
    return productFolder() + "\\Sublira.exe";
}

std::string englishLanguageFile()
{
    return productFolder() + "\\languages\\ENGLISH_language.lan";
}

std::string besideDriver(const std::string& name)
{
    return driverFolder() + "\\" + name;
}

// Deletes the key first, so that values set by an earlier case do not survive. The window edges
// keep 50 pixels from the full-screen client size: a width of 1024 gives WINDOW_RIGHT 974. Numbers
// are stored as text too, since setProductValue writes only strings.
void writeInstallerValues()
{
    deleteProductKey();
    const std::string folder = productFolder();
    const int width = GetSystemMetrics(SM_CXFULLSCREEN);
    const int height = GetSystemMetrics(SM_CYFULLSCREEN);
    const std::pair<const char*, std::string> values[] = {
        {"UNINSTALL", "no"},
        {"VER", "2.9"},
        {"VERSION_TODISPLAY", "2.9"},
        {"PATH", folder},
        {"WINDOW_LEFT", "50"},
        {"WINDOW_TOP", "50"},
        {"WINDOW_RIGHT", std::to_string(width - 50)},
        {"WINDOW_BOTTOM", std::to_string(height - 50)},
        {"LANGUAGE", englishLanguageFile()},
        {"HELP_FILE_PATH", folder + "\\help.hlp"},
        {"SELECTED_LAN", "1"},
    };
    for (const auto& [name, value] : values) setProductValue(name, value);
}

// Has to come after writeInstallerValues when both are used, because that one deletes the whole
// key and these values with it.
void switchOffStartupExtras()
{
    for (const char* name : {"_CNF_ASK_8", "_CNF_ASK_11", "_CNF_ASK_12"}) setProductValue(name, "1");
}

// The result is not looked at, so a key that is already missing is no error. RegDeleteKeyA does
// not remove a key that has subkeys.
void deleteProductKey()
{
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, kProductKey);
}

// A key that cannot be opened for reading, for whatever reason, counts as missing.
bool productKeyExists()
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kProductKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

// Creates the key when it is missing. A failing ASSERT_EQ marks the case as failed but leaves only
// this function, so the caller goes on.
void setProductValue(const std::string& name, const std::string& value)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, kProductKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // Stored with the terminating zero, as the installer stores its values.
    RegSetValueExA(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                   static_cast<DWORD>(value.size() + 1));
    RegCloseKey(key);
}

// A missing key, a missing value and a value too long for the buffer all give an empty string. The
// stored size counts the terminating zero, which strnlen takes off again: "yes" is stored as 4
// bytes and returned as 3.
std::string productValue(const std::string& name)
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, kProductKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return std::string();
    char data[1024] = {};
    // One byte less than the buffer, so the data is followed by a zero even if the stored value
    // has none.
    DWORD size = sizeof data - 1;
    DWORD type = 0;
    const LONG status = RegQueryValueExA(key, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data), &size);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS) return std::string();
    return std::string(data, strnlen(data, size));
}

// A missing value or one that does not start with a number gives 0.
int productNumber(const std::string& name)
{
    return std::atoi(productValue(name).c_str());
}

// ---- files ----------------------------------------------------------------

std::string freshFolder(const std::string& name)
{
    char temp[MAX_PATH] = {};
    GetTempPathA(MAX_PATH, temp);
    // GetTempPathA returns the folder with its backslash at the end, so none is added here.
    std::string base = std::string(temp) + "sublira_e2e";
    CreateDirectoryA(base.c_str(), nullptr);
    // A parameterised case's name holds a '/'.
    std::string leaf = name;
    for (char& c : leaf)
        if (c == '/' || c == '\\') c = '_';
    const std::string folder = base + "\\" + leaf;
    // Fails without harm when the folder is left from an earlier run; the loop below then empties
    // it.
    CreateDirectoryA(folder.c_str(), nullptr);
    WIN32_FIND_DATAA entry;
    HANDLE search = FindFirstFileA((folder + "\\*").c_str(), &entry);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            // Passes over "." and ".." and also real subfolders, which stay with their contents.
            if (!(entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
                DeleteFileA((folder + "\\" + entry.cFileName).c_str());
        } while (FindNextFileA(search, &entry));
        FindClose(search);
    }
    return folder;
}

// True for a folder as well as for a file.
bool fileExists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void writeTextFile(const std::string& path, const std::string& text)
{
    // Binary mode keeps the line ends as given. Text mode would write every LF as CR LF and so
    // spoil the files that need lone LFs.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

// ---- processes ------------------------------------------------------------

Process::Process(const std::string& program, const std::map<std::string, std::string>& changes,
                 const std::string& parameters)
{
    std::string environment = environmentWith(changes);
    // The quotes keep a path with spaces, such as one under Program Files, together as the first
    // argument.
    std::string commandLine = "\"" + program + "\"";
    if (!parameters.empty()) commandLine += " " + parameters;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    // CreateProcessA may write into the command line, hence a string of its own instead of a
    // constant. The flags are 0, so the environment block is read as ANSI text, which is how
    // environmentWith builds it.
    const BOOL started = CreateProcessA(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0,
                                        environment.data(), nullptr, &startup, &info_);
    // EXPECT and not ASSERT, because ASSERT returns from the function and cannot be used in a
    // constructor. The other methods therefore test the process handle before they use it.
    EXPECT_TRUE(started) << "cannot start " << program << " (error " << GetLastError() << ")";
}

// Ends a program that a case left running, so that it does not disturb the next one.
// TerminateProcess returns before the process is really gone, hence the wait before the handles
// are closed.
Process::~Process()
{
    if (!info_.hProcess) return;
    if (running()) {
        TerminateProcess(info_.hProcess, 99);
        WaitForSingleObject(info_.hProcess, kDefaultTimeoutMs);
    }
    CloseHandle(info_.hThread);
    CloseHandle(info_.hProcess);
}

// A wait of 0 ms only asks for the state. The exit code would be no sure sign, since a program may
// itself exit with the code that means still active.
bool Process::running() const
{
    return info_.hProcess && WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT;
}

// Leaves exitCode untouched when it returns false.
bool Process::waitForExit(DWORD& exitCode, DWORD timeoutMs)
{
    if (!info_.hProcess) return false;
    if (WaitForSingleObject(info_.hProcess, timeoutMs) != WAIT_OBJECT_0) return false;
    GetExitCodeProcess(info_.hProcess, &exitCode);
    return true;
}

// ---- waiting and windows --------------------------------------------------

DWORD processOf(HWND window)
{
    // Stays 0 when the window no longer exists, and so matches no started program.
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    return processId;
}

std::string className(HWND window)
{
    char name[256] = {};
    GetClassNameA(window, name, sizeof name);
    return name;
}

// Sends WM_GETTEXT itself, because GetWindowText does not fetch the text of a control in another
// process. At most 2047 characters are returned, and an empty string when the window does not
// answer.
std::string windowText(HWND window)
{
    char text[2048] = {};
    sendWithTimeout(window, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text));
    return text;
}

std::vector<HWND> topLevelWindows(DWORD processId, const char* windowClass)
{
    WindowSearch search{processId, windowClass, {}};
    EnumWindows(collectWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// With several matches, takes the first that the enumeration reports.
HWND waitForWindow(DWORD processId, const char* windowClass, DWORD timeoutMs)
{
    HWND found = nullptr;
    waitUntil(
        [&] {
            const std::vector<HWND> windows = topLevelWindows(processId, windowClass);
            found = windows.empty() ? nullptr : windows.front();
            return found != nullptr;
        },
        timeoutMs);
    return found;
}

HWND waitForFrame(const Process& process, DWORD timeoutMs)
{
    return waitForWindow(process.id(), "MdiSL_Frame", timeoutMs);
}

// WM_NULL does nothing, so an answer only shows that the window's thread is handling messages
// again. False means a timeout, a hung thread or a window that is gone.
bool roundTrip(HWND window)
{
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(window, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kDefaultTimeoutMs, &result) != 0;
}

bool waitUntilGone(HWND window, DWORD timeoutMs)
{
    return waitUntil([&] { return !IsWindow(window); }, timeoutMs);
}

// ---- message boxes and dialogs ---------------------------------------------

std::vector<HWND> dialogs(DWORD processId)
{
    // The class of standard Windows dialogs, which message boxes and file dialogs share; the
    // callers tell them apart by their controls.
    return topLevelWindows(processId, "#32770");
}

HWND waitForToolbar(DWORD processId, DWORD timeoutMs)
{
    // The toolbar is a dialog inside the frame and not a top-level window, so dialogs() does not
    // list it. Each child dialog is tried in turn, and having both buttons identifies the right
    // one.
    HWND found = nullptr;
    waitUntil(
        [&] {
            for (HWND frame : topLevelWindows(processId, "MdiSL_Frame"))
                for (HWND child = FindWindowExA(frame, nullptr, "#32770", nullptr); child;
                     child = FindWindowExA(frame, child, "#32770", nullptr))
                    if (GetDlgItem(child, IDC_TOOLBAR_OPEN) && GetDlgItem(child, IDC_TOOLBAR_ADD_STAMP_LINE))
                        found = child;
            return found != nullptr;
        },
        timeoutMs);
    return found;
}

// A box counts only if its caption is equal to the given one and it has a body control, so other
// dialogs with the same caption are passed over. The body is read in the same pass, while the box
// is known to be open. After the timeout the result is returned unfilled.
MessageBoxSeen waitForMessageBox(DWORD processId, const std::string& caption, DWORD timeoutMs)
{
    MessageBoxSeen seen;
    waitUntil(
        [&] {
            for (HWND dialog : dialogs(processId)) {
                HWND body = GetDlgItem(dialog, kMessageBoxBodyId);
                if (!body || windowText(dialog) != caption) continue;
                seen.window = dialog;
                seen.caption = caption;
                seen.body = windowText(body);
                return true;
            }
            return false;
        },
        timeoutMs);
    return seen;
}

// Posts the message that the button itself would send to its dialog. A sent message would block
// here if the command opened another modal window. Pass false for closes when the dialog stays
// open after the press; otherwise the result also tells whether it went away.
bool pressButton(HWND dialog, int id, bool closes)
{
    HWND button = GetDlgItem(dialog, id);
    if (!button) return false;
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
    return !closes || waitUntilGone(dialog);
}

// Recognises the dialog by its file name field and not by its caption, which may differ from
// command to command.
HWND waitForFileDialog(DWORD processId, DWORD timeoutMs)
{
    HWND found = nullptr;
    waitUntil(
        [&] {
            for (HWND dialog : dialogs(processId)) {
                if (findDescendant(dialog, kFileNameComboId, "ComboBoxEx32")) {
                    found = dialog;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

// Goes down from the ComboBoxEx32 through its ComboBox to the edit field. Returns true only once
// the dialog has closed, so a dialog that rejects the path and stays open gives false after the
// wait.
bool chooseFile(HWND fileDialog, const std::string& path)
{
    HWND combo = findDescendant(fileDialog, kFileNameComboId, "ComboBoxEx32");
    if (!combo) return false;
    HWND edit = FindWindowExA(combo, nullptr, "ComboBox", nullptr);
    edit = edit ? FindWindowExA(edit, nullptr, "Edit", nullptr) : nullptr;
    if (!edit) {
        // Some versions place the edit field directly in the ComboBoxEx32.
        edit = findDescendant(combo, GetDlgCtrlID(combo), "Edit");
        if (!edit) edit = FindWindowExA(combo, nullptr, "Edit", nullptr);
    }
    if (!edit) return false;
    // Windows copies the text of WM_SETTEXT into the other process, so a pointer of the driver
    // will do. A full path selects folder and file in one step.
    sendWithTimeout(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(path.c_str()));
    HWND ok = GetDlgItem(fileDialog, IDOK);
    if (!ok) return false;
    PostMessageA(ok, BM_CLICK, 0, 0);
    return waitUntilGone(fileDialog);
}

// ---- controls of another process ------------------------------------------

namespace {

struct ClassSearch {
    const char* windowClass;
    HWND found;
};

BOOL CALLBACK matchClass(HWND child, LPARAM parameter)
{
    auto& search = *reinterpret_cast<ClassSearch*>(parameter);
    if (className(child) != search.windowClass) return TRUE;
    search.found = child;
    return FALSE;
}

}  // namespace

// Finds the first child of the class at any depth, or null.
HWND findChildOfClass(HWND parent, const char* windowClass)
{
    ClassSearch search{windowClass, nullptr};
    EnumChildWindows(parent, matchClass, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Uses the wide messages and converts the text itself, so the caller decides the code page of the
// returned bytes. A list that does not answer the count gives no lines.
std::vector<std::string> listBoxLines(HWND list, UINT codePage)
{
    std::vector<std::string> lines;
    DWORD_PTR count = 0;
    if (!SendMessageTimeoutW(list, LB_GETCOUNT, 0, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &count)) return lines;
    for (DWORD_PTR i = 0; i < count; ++i) {
        DWORD_PTR length = 0;
        SendMessageTimeoutW(list, LB_GETTEXTLEN, i, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &length);
        // One character more than the text, for the zero that LB_GETTEXT writes after it.
        std::wstring wide(length + 1, L'\0');
        DWORD_PTR copied = 0;
        SendMessageTimeoutW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(wide.data()), SMTO_ABORTIFHUNG,
                            kMessageTimeoutMs, &copied);
        // LB_ERR is -1, which as an unsigned size would be enormous, so it must be caught before
        // the resize.
        wide.resize(copied == static_cast<DWORD_PTR>(LB_ERR) ? 0 : copied);
        // Four bytes per UTF-16 unit are enough even for UTF-8, which needs at most three: 10
        // units get 41 bytes. The string is cut to the real length afterwards.
        std::string line(wide.size() * 4 + 1, '\0');
        const int bytes = WideCharToMultiByte(codePage, 0, wide.c_str(), static_cast<int>(wide.size()), line.data(),
                                              static_cast<int>(line.size()), nullptr, nullptr);
        line.resize(bytes > 0 ? bytes : 0);
        lines.push_back(line);
    }
    return lines;
}

bool clickListLine(HWND list, int index)
{
    RECT item{};
    if (sendWithTimeout(list, LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&item)) == LB_ERR) return false;
    // Client coordinates just inside the left edge, at half the height of the line: top 32 and
    // bottom 48 give y = 40.
    const LPARAM point = MAKELPARAM(item.left + 5, (item.top + item.bottom) / 2);
    PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, point);
    PostMessageA(list, WM_LBUTTONUP, 0, point);
    return roundTrip(list);
}

std::string statusBarText(HWND statusBar, int part)
{
    DWORD processId = processOf(statusBar);
    HANDLE process = OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (!process) return std::string();
    constexpr SIZE_T kBufferSize = 1024;
    // Status bar messages lie above WM_USER, so Windows does not carry their buffers between
    // processes. The text has to be written to memory of the status bar's own process and then
    // read from there.
    void* remote = VirtualAllocEx(process, nullptr, kBufferSize, MEM_COMMIT, PAGE_READWRITE);
    std::string text;
    if (remote) {
        const LRESULT length = sendWithTimeout(statusBar, SB_GETTEXTLENGTHA, part, 0);
        // The low word is the length and the high word the drawing style. A text of 1023
        // characters still fits with its zero; a longer one gives an empty result.
        if (LOWORD(length) < kBufferSize) {
            sendWithTimeout(statusBar, SB_GETTEXTA, part, reinterpret_cast<LPARAM>(remote));
            char local[kBufferSize] = {};
            SIZE_T read = 0;
            // Reads one byte less than the buffer, so local stays terminated. Fresh memory from
            // VirtualAllocEx is zeroed, so a message without an answer gives an empty text.
            ReadProcessMemory(process, remote, local, kBufferSize - 1, &read);
            text = local;
        }
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    CloseHandle(process);
    return text;
}

// Uses real key input, because a posted key message does not change the state of the Ctrl key.
// That input goes to the foreground window, hence the wait first. The key is a virtual-key code,
// so letters must be capitals: 's' is 0x73, which is F4.
bool pressControlShortcut(HWND window, char key)
{
    SetForegroundWindow(window);
    if (!waitUntil([&] { return GetForegroundWindow() == window; }, 2000)) return false;
    INPUT keys[4] = {};
    // Ctrl down, key down, key up, Ctrl up: the first two entries press and the last two release,
    // so Ctrl does not stay held.
    const WORD codes[4] = {VK_CONTROL, static_cast<WORD>(key), static_cast<WORD>(key), VK_CONTROL};
    for (int i = 0; i < 4; ++i) {
        keys[i].type = INPUT_KEYBOARD;
        keys[i].ki.wVk = codes[i];
        keys[i].ki.dwFlags = i < 2 ? 0 : KEYEVENTF_KEYUP;
    }
    return SendInput(4, keys, sizeof(INPUT)) == 4 && roundTrip(window);
}

// ---- commands -------------------------------------------------------------

void postCommand(HWND window, int id, LPARAM parameter)
{
    // A high word of 0 makes the command look like a menu choice. Posting lets the caller go on to
    // wait for the dialog that the command opens.
    PostMessageA(window, WM_COMMAND, MAKEWPARAM(id, 0), parameter);
}

}  // namespace e2e

namespace {

// The first conversion only measures and the second fills. The length is passed explicitly, so no
// terminating zero gets into the result. Empty input returns early because the conversion treats a
// length of 0 as an error.
std::string utf8FromWide(const std::wstring& wide)
{
    if (wide.empty()) return std::string();
    const int size = static_cast<int>(wide.size());
    const int length = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), size, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length > 0 ? length : 0), '\0');
    if (length > 0) WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), size, text.data(), length, nullptr, nullptr);
    return text;
}

}  // namespace

namespace e2e {

std::string wideWindowText(HWND window)
{
    wchar_t text[2048] = {};
    DWORD_PTR ignored = 0;
    // WM_GETTEXT counts characters and not bytes, hence 2048 and not the size of the array.
    SendMessageTimeoutW(window, WM_GETTEXT, 2048, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, kMessageTimeoutMs,
                        &ignored);
    return utf8FromWide(text);
}

// Works as statusBarText does, but lengths are in characters and the remote memory in bytes: 1024
// characters take 2048 bytes.
std::string wideStatusBarText(HWND statusBar, int part)
{
    HANDLE process =
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processOf(statusBar));
    if (!process) return std::string();
    constexpr SIZE_T kCharacters = 1024;
    void* remote = VirtualAllocEx(process, nullptr, kCharacters * sizeof(wchar_t), MEM_COMMIT, PAGE_READWRITE);
    std::string text;
    if (remote) {
        DWORD_PTR length = 0;
        SendMessageTimeoutW(statusBar, SB_GETTEXTLENGTHW, part, 0, SMTO_ABORTIFHUNG, kMessageTimeoutMs, &length);
        if (LOWORD(length) < kCharacters) {
            DWORD_PTR ignored = 0;
            SendMessageTimeoutW(statusBar, SB_GETTEXTW, part, reinterpret_cast<LPARAM>(remote), SMTO_ABORTIFHUNG,
                                kMessageTimeoutMs, &ignored);
            wchar_t local[kCharacters] = {};
            SIZE_T read = 0;
            ReadProcessMemory(process, remote, local, (kCharacters - 1) * sizeof(wchar_t), &read);
            text = utf8FromWide(local);
        }
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    CloseHandle(process);
    return text;
}

// Goes through UTF-16, since Windows has no direct conversion between two code pages.
std::string utf8FromCodePage(const std::string& bytes, UINT codePage)
{
    if (bytes.empty()) return std::string();
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
    if (length > 0) MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), length);
    return utf8FromWide(wide);
}

// Takes line number id, counted from 1, drops its first five characters and turns the written
// escapes into real characters. A missing file or a line of five characters or fewer gives an
// empty string.
std::string languageFileText(const std::string& path, int id, UINT codePage)
{
    std::ifstream in(path, std::ios::binary);
    std::string line;
    for (int number = 1; number <= id && std::getline(in, line); ++number) {
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line = line.size() > 5 ? line.substr(5) : std::string();
    // Each replacement is as long as the two characters it replaces, so the extra step of i moves
    // just past it. In "a\nb" the characters at 1 and 2 become CR LF and the search goes on at b.
    // Other backslashes stay as they are.
    for (std::size_t i = 0; i + 1 < line.size(); ++i) {
        if (line[i] != '\\') continue;
        if (line[i + 1] == 'n')
            line.replace(i, 2, "\r\n");
        else if (line[i + 1] == 't')
            line.replace(i, 2, " \t");
        else
            continue;
        ++i;
    }
    return utf8FromCodePage(line, codePage);
}

// Here the caption is compared as UTF-8, so characters outside the driver's ANSI code page can be
// matched too.
MessageBoxSeen waitForWideMessageBox(DWORD processId, const std::string& caption, DWORD timeoutMs)
{
    MessageBoxSeen seen;
    waitUntil(
        [&] {
            for (HWND dialog : dialogs(processId)) {
                HWND body = GetDlgItem(dialog, kMessageBoxBodyId);
                if (!body || wideWindowText(dialog) != caption) continue;
                seen.window = dialog;
                seen.caption = caption;
                seen.body = wideWindowText(body);
                return true;
            }
            return false;
        },
        timeoutMs);
    return seen;
}

}  // namespace e2e

namespace e2e {

// A visible top-level window of another process whose caption holds `part`.
HWND waitForWindowNaming(const std::string& part, DWORD exceptProcess, DWORD timeoutMs)
{
    HWND found = nullptr;
    waitUntil(
        [&] {
            // Walks the top-level windows from the top downwards without stopping at a match, so
            // of several the lowest one is taken.
            for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT))
                if (IsWindowVisible(window) && processOf(window) != exceptProcess &&
                    windowText(window).find(part) != std::string::npos)
                    found = window;
            return found != nullptr;
        },
        timeoutMs);
    return found;
}

void endProcessOf(HWND window)
{
    // SYNCHRONIZE is needed for the wait, PROCESS_TERMINATE for the ending. If the process cannot
    // be opened, nothing happens.
    if (HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processOf(window))) {
        TerminateProcess(process, 0);
        WaitForSingleObject(process, kDefaultTimeoutMs);
        CloseHandle(process);
    }
}

}  // namespace e2e
